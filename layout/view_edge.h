// Keeps an object at a set place against a window edge, whatever the window's shape.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace content {

// Its object's local position is `rest` plus (`edge_x`, `edge_y`) times the half extents of what
// the window shows (edge_y 1 puts `rest` relative to the top edge, -1 to the bottom, 0 leaves it
// where it is), so it keeps its distance from that edge on any window. The half extents are
// taken where the object stands:
// - inside the menus' holder (an object with a menu_fit above it), the menus' view in menu units
//   (menu_fit.h), the same for every group of a panel whatever its depth;
// - elsewhere, on an object of the camera's own frame (a child of an unscaled, unturned object
//   before the camera, such as the ride's display), the camera's view at the object's depth.
class view_edge : public gw::Component {
  GW_COMPONENT(view_edge)
 public:
  gw::Vec3 rest;
  float edge_x = 0, edge_y = 0;

  void visit_fields(gw::FieldVisitor& v) override;
  void on_first_run() override { place(); }
  void on_frame() override { place(); }
  // Where a group of a menu panel stands on a window of this width over height.
  gw::Vec3 position_for(float aspect) const;

 private:
  bool in_menu_holder() const;
  void place();
};

// Adds a view edge to `group`, a group of a menu panel, placed at once as on a 9:16 window.
view_edge* anchor(gw::GameObject* group, gw::Vec3 rest, float edge_x, float edge_y);

}  // namespace content
