#include "shop/shop_counter_rotate.h"

#include "core/game_util.h"
#include "platform/object.h"
#include "platform/time.h"

namespace game {

void shop_counter_rotate::visit_fields(gw::FieldVisitor& v) {
  v.field("timer", timer);
  v.field("Y", Y);
}

void shop_counter_rotate::on_frame() {
  const float dt = time().delta_time();
  timer -= dt;
  if (timer < 0) {
    timer = kInterval;
    Y -= 360;  // one turn to make up, eased away below
  }
  Y += (kRestYaw - Y) * line_cof(dt, kEase);
  transform().set_local_euler_angles({0, Y, 0});
}

}  // namespace game
