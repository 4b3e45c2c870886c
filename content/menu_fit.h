// Keeps the menus the same size on every window shape. The menus are laid out in "menu units" on
// one plane; the holder that carries them stands in front of the camera and is scaled every frame
// so that a square safe box of menu units fills the window's shorter side. Anchors place groups
// of a panel against the window's edges, so a tall phone uses its height and a wide window its
// width; slots hide the panels that wait beside the one in view, however wide the window.
#pragma once

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace content {

// What a window shows of the menus, in menu units on the panels' plane at zoom 1, either way from
// the middle.
struct MenuView {
  float half_width = 0;
  float half_height = 0;
};

namespace menu_frame {
constexpr float kSafeHalfSide = 8.0f;    // always in view, either way from the middle
constexpr float kSlotReach = 19.5f;      // a panel shows while nearer the middle than this
constexpr float kPanelPlane = 2.0f;      // menu-local z of the panels
constexpr float kHolderDistance = 6.0f;  // the holder in front of the camera
}  // namespace menu_frame

// The view of the menus on a window of this width over height.
MenuView menu_view(float aspect);
// The holder's uniform scale in the camera's frame that gives that view, for a camera of this
// vertical field of view and a holder `distance` in front of it.
float menu_holder_scale(float aspect, float fov_degrees,
                        float distance = menu_frame::kHolderDistance);

// On the holder: stands it `distance` in front of the camera (its parent) and scales it.
class menu_fit : public gw::Component {
  GW_COMPONENT(menu_fit)
 public:
  float distance = menu_frame::kHolderDistance;

  void visit_fields(gw::FieldVisitor& v) override;
  void on_first_run() override { place(); }
  void on_frame() override { place(); }

 private:
  void place();
};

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

// On a panel of the row that slides sideways (title, help, shop, 20 or more apart): shows its
// `content` only while the panel stands less than `reach` across from the middle of `frame` (the
// holder), so the panels resting beside the one in view stay hidden on a wide window, and both
// show while one slides in and the other out.
class panel_slot : public gw::Component {
  GW_COMPONENT(panel_slot)
 public:
  gw::ObjRef content;
  gw::ObjRef frame;
  float reach = menu_frame::kSlotReach;

  void visit_fields(gw::FieldVisitor& v) override;
  void on_first_run() override { show(); }
  // Late, after the controller's frame step has slid the panels.
  void on_late_frame() override { show(); }

 private:
  void show();
};

// Gives `panel` a slot in `frame` and returns its content group, a new child.
gw::GameObject* slot_content(gw::Scene& scene, gw::GameObject* panel, gw::GameObject* frame);

// On an object of the camera's own frame (a child of an unscaled, unturned object before the
// camera, such as the ride's display): its local position is `rest` plus (`edge_x`, `edge_y`)
// times the half extents of the camera's view at the object's depth, so that it keeps its place
// against a window edge.
class view_edge : public gw::Component {
  GW_COMPONENT(view_edge)
 public:
  gw::Vec3 rest;
  float edge_x = 0, edge_y = 0;

  void visit_fields(gw::FieldVisitor& v) override;
  void on_first_run() override { place(); }
  void on_frame() override { place(); }

 private:
  void place();
};

// Adds an anchor to `group`, placed at once as on a 9:16 window.
menu_anchor* anchor(gw::GameObject* group, gw::Vec3 rest, float edge_x, float edge_y);

}  // namespace content
