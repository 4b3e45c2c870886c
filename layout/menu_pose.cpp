/*
 * Blends a group's scale, and its position where sets_position is on, between two poses by one
 * factor taken from the height the menus get. The two helpers fill in the poses and apply the tall
 * one at once; from its first run on, the component recomputes the blend from the window's size
 * every frame.
 */
#include "layout/menu_pose.h"

#include <algorithm>
#include <cmath>

#include "layout/menu_fit.h"
#include "platform/input.h"

namespace content {

namespace {
constexpr float kTallAspect = 9.0f / 16;
}  // namespace

void menu_pose::visit_fields(gw::FieldVisitor& v) {
  v.field("tall_position", tall_position);
  v.field("tall_scale", tall_scale);
  v.field("wide_position", wide_position);
  v.field("wide_scale", wide_scale);
  v.field("sets_position", sets_position);
}

float menu_pose::wideness(float aspect) {
  // Measured by the height the menus get: a phone's view is the tallest, a 16:9 window's is
  // the safe box's own.
  float tall = menu_view(kTallAspect).half_height;
  float wide = menu_frame::kSafeHalfSide;
  // At aspect 0.75 the half height is 10.67, so t = (14.22 - 10.67) / 6.22, about 0.57. A square
  // window already gives 1, so the wide pose holds from there on.
  float t = (tall - menu_view(aspect).half_height) / (tall - wide);
  // A window taller than 9:16 gives a negative t, which the clamp holds at the tall pose.
  return std::isfinite(t) ? std::clamp(t, 0.0f, 1.0f) : 0.0f;
}

void menu_pose::place_for(float aspect) {
  float t = wideness(aspect);
  if (sets_position) transform().set_local_position(gw::lerp(tall_position, wide_position, t));
  transform().set_local_scale(tall_scale + (wide_scale - tall_scale) * t);
}

void menu_pose::place() {
  // The window's shape, as the main camera sees it.
  const gw::Input& in = input();
  int w = in.screen_width(), h = in.screen_height();
  // A window with no width or height counts as the phone, which also avoids dividing by zero.
  place_for(w > 0 && h > 0 ? static_cast<float>(w) / static_cast<float>(h) : kTallAspect);
}

menu_pose* pose(gw::GameObject* group, gw::Vec3 tall_position, float tall_scale,
                gw::Vec3 wide_position, float wide_scale) {
  auto* p = group->add_component<menu_pose>();
  p->tall_position = tall_position;
  p->tall_scale = tall_scale;
  p->wide_position = wide_position;
  p->wide_scale = wide_scale;
  p->place_for(kTallAspect);
  return p;
}

menu_pose* pose_size(gw::GameObject* group, float tall_scale, float wide_scale) {
  auto* p = group->add_component<menu_pose>();
  // Must be cleared before place_for runs, or the group would be moved to a tall_position that is
  // not set here.
  p->sets_position = false;
  p->tall_scale = tall_scale;
  p->wide_scale = wide_scale;
  p->place_for(kTallAspect);
  return p;
}

}  // namespace content
