/*
 * Polls the input each frame and requests the other scene on Escape or on a press whose camera ray
 * meets the button; the ray is cast only in the frame of a press.
 */
#include "frontend/scene_exit.h"

#include "platform/app.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace game {

namespace {
constexpr float kTapReach = 100;  // farther than anything before the camera stands
}  // namespace

void scene_exit::visit_fields(gw::FieldVisitor& v) {
  v.field("button", button);
  v.field("to_scene", to_scene);
}

bool scene_exit::pointer_on_button() const {
  if (!button || !button->active_in_hierarchy()) return false;
  auto* collider = button->get_component<gw::Collider>();
  gw::Camera* camera = gw::main_camera(scene());
  if (!collider || !camera) return false;
  gw::Ray ray = camera->screen_point_to_ray(input().pointer_position());
  // Tests this one collider alone, so an object standing in front of the button does not block the
  // tap.
  return physics().raycast_collider(*collider, ray, kTapReach, nullptr);
}

void scene_exit::on_frame() {
  const gw::Input& in = input();
  const bool back = in.key_down(gw::keys::kEscape);
  if (back || (in.button_down(0) && pointer_on_button())) app().request_scene(to_scene);
}

}  // namespace game
