// Places a group of a menu panel against the window's edges: see menu_fit.h for the menus' view.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace content {

// On a group inside a panel: its local position is `rest` plus (`edge_x`, `edge_y`) times the
// view's half extents (edge_y 1 puts `rest` relative to the top edge, -1 to the bottom, 0 leaves
// it where it is), so it keeps its distance from that edge on any window.
class menu_anchor : public gw::Component {
  GW_COMPONENT(menu_anchor)
 public:
  gw::Vec3 rest;
  float edge_x = 0, edge_y = 0;

  void visit_fields(gw::FieldVisitor& v) override;
  void on_first_run() override { place(); }
  void on_frame() override { place(); }
  // Where the group stands on a window of this width over height.
  gw::Vec3 position_for(float aspect) const;

 private:
  void place();
};

// Adds an anchor to `group`, placed at once as on a 9:16 window.
menu_anchor* anchor(gw::GameObject* group, gw::Vec3 rest, float edge_x, float edge_y);

}  // namespace content
