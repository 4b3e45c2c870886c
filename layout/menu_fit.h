// Keeps the menus the same size on every window shape. The menus are laid out in "menu units" on
// one plane; the holder that carries them stands in front of the camera and is scaled every frame
// so that a square safe box of menu units fills the window's shorter side. View edges
// (view_edge.h) place groups of a panel against the window's edges, so a tall phone uses its
// height and a wide window its width; slots (panel_slot.h) hide the panels that wait beside the
// one in view, however wide the window.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace gw {
class Camera;
}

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
// The width over height of the window `camera` draws to (a phone's for none or an empty window).
float window_aspect(const gw::Camera* camera);
// The phone shape the menus are first laid out on, before any window is known.
constexpr float kFramedAspect = 9.0f / 16;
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

}  // namespace content
