/*
 * Sets the icon's position each frame as the recorded start plus a sine offset, so the bob cannot
 * drift, provided the first run has recorded the start.
 */
#include "shop/shop_life.h"

#include <cmath>

#include "platform/object.h"
#include "platform/time.h"

namespace game {

void shop_life::visit_fields(gw::FieldVisitor& v) { v.field("start_pos", start_pos); }

void shop_life::on_first_run() { start_pos = transform().local_position(); }

void shop_life::on_frame() {
  const double t = time().time_since_start();  // in double: the game clock keeps growing
  const float bob = static_cast<float>(std::sin(kBobSpeed * t)) * kBob;
  transform().set_local_position(start_pos + gw::Vec3{0, bob, 0});
}

}  // namespace game
