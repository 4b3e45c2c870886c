// The tap test shared by every button of the menus, the pause screen, the quit dialog and the
// promotion: a ray from the main camera through the pointer against one button's own collider.
// Testing each button alone means a panel or label in front of it never blocks it, and the
// order in which the callers test their buttons decides which of two overlapping ones acts.
#include "core/game_core.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/scene.h"

namespace game {

namespace {
constexpr float kTapReach = 100;  // farther than any menu panel stands from the camera
}  // namespace

bool GameCore::tapped() const { return input().button_down(0); }

bool GameCore::hit(const gw::ObjRef& button) const {
  if (!button || !button->active_in_hierarchy()) return false;
  auto* collider = button->get_component<gw::Collider>();
  if (!collider) return false;
  gw::Camera* camera = gw::main_camera(scene());
  if (!camera) return false;
  gw::Ray ray = camera->screen_point_to_ray(input().pointer_position());
  return physics().raycast_collider(*collider, ray, kTapReach, nullptr);
}

bool GameCore::act(const gw::ObjRef& button) {
  if (busy || !hit(button)) return false;
  busy = true;
  return true;
}

}  // namespace game
