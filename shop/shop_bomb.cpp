/*
 * Computes the icon's pose each frame from the position and scale recorded on the first run, never
 * from the previous frame, so neither the bob nor the swelling accumulates, and the recording has
 * to come first.
 */
#include "shop/shop_bomb.h"

#include <cmath>

#include "platform/object.h"
#include "platform/render.h"
#include "platform/time.h"

namespace game {

void shop_bomb::visit_fields(gw::FieldVisitor& v) {
  v.field("sc", sc);
  v.field("extra", extra);
  v.field("start_pos", start_pos);
}

void shop_bomb::on_first_run() {
  start_pos = transform().local_position();
  sc = transform().local_scale().x;
}

void shop_bomb::on_frame() {
  // The waves are taken in double: the game clock keeps growing.
  const double t = time().time_since_start();
  const float bob = static_cast<float>(std::sin(kBobSpeed * t + kBobPhase)) * kBob;
  transform().set_local_position(start_pos + gw::Vec3{0, bob, 0});
  auto* r = get_component<gw::Renderer>();
  if (extra) {
    transform().set_local_scale(sc * 1.1f + 0.1f * static_cast<float>(std::sin(8 * t - 120)));
    const float a = static_cast<float>(std::fabs(std::sin(4 * t)));
    const float b = static_cast<float>(std::fabs(std::sin(5 * t)));
    // With a and b at 1 the tint is (0.75, 0.25, 0.25), with both at 0 plain grey; red never drops
    // below green or blue.
    if (r) r->material().set_tint_color({0.5f + 0.25f * a, 0.5f - 0.25f * b, 0.5f - 0.25f * a, 1});
  } else {
    transform().set_local_scale(sc);
    if (r) r->material().set_tint_color({0.5f, 0.5f, 0.5f, 1});
  }
}

}  // namespace game
