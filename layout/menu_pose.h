// A group of a menu panel that is laid out twice: once for a tall phone (9:16), where the menus
// have height to spare, and once for a wide window (16:9), where they have only the safe box's
// height and some width. The group takes the pose that belongs to the window's shape, blended in
// between, so it can stand bigger and elsewhere on a phone than on a wide screen.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace content {

class menu_pose : public gw::Component {
  GW_COMPONENT(menu_pose)
 public:
  gw::Vec3 tall_position, wide_position;
  float tall_scale = 1, wide_scale = 1;
  // Off for an object whose place the menu code sets: then only its size follows the window.
  bool sets_position = true;

  void visit_fields(gw::FieldVisitor& v) override;
  void on_first_run() override { place(); }
  void on_frame() override { place(); }
  // How far a window of this width over height is from tall (0) to wide (1).
  static float wideness(float aspect);
  void place_for(float aspect);

 private:
  void place();
};

// Adds a pose to `group` and places it at once as on a phone.
menu_pose* pose(gw::GameObject* group, gw::Vec3 tall_position, float tall_scale,
                gw::Vec3 wide_position, float wide_scale);
// Only the size follows the window; the place stays the menu code's.
menu_pose* pose_size(gw::GameObject* group, float tall_scale, float wide_scale);

}  // namespace content
