/*
 * Turns the scene clock into a bike position and a logo brightness through two stateless
 * functions, so a long frame loses nothing, while the fire climbs by frame steps and keeps its
 * progress in its own transform.
 */
#include "intro/cutscene.h"

#include <algorithm>

#include "platform/object.h"
#include "platform/render.h"
#include "platform/time.h"

namespace game {

gw::Vec3 cutscene::player_position(double t) {
  return {static_cast<float>(kRideSpeed * t) + kRideStartX, 0, 0};
}

float cutscene::logo_level(double t) {
  // Black until 0.85 / 0.35, about 2.43 s, and full at 1.85 / 0.35, about 5.29 s.
  return static_cast<float>(std::clamp(t * kLogoRate - kLogoDelay, 0.0, 1.0));
}

void cutscene::visit_fields(gw::FieldVisitor& v) {
  v.field("player", player);
  v.field("fire", fire);
  v.field("logo", logo);
}

void cutscene::on_first_run() {
  if (player) player->transform().set_position(player_position(0));
  set_time_scale(kSlowScale);
}

void cutscene::on_frame() {
  const double t = time().scene_time();
  if (t > kSlowUntil) set_time_scale(kFastScale);
  if (player) player->transform().set_position(player_position(t));
  if (fire) {
    gw::Transform& f = fire->transform();
    f.translate({0, kFireRise * time().delta_time(), 0});
    // The rest height equals the limit, so each later rise passes 1.57 and is put back here.
    if (f.local_position().y > kFireTop) f.set_local_position(kFireRest);
  }
  if (logo)
    if (auto* r = logo->get_component<gw::Renderer>()) {
      const float v = logo_level(t);
      r->material().set_tint_color({v, v, v, 1});
    }
}

}  // namespace game
