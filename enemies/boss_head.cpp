/*
 * Wobbles its object on sine waves of the running time, pitch from -10.5 to -3.5 degrees, yaw up
 * to 10.5 either way.
 */
#include "enemies/boss_head.h"

#include <cmath>

#include "platform/object.h"
#include "platform/time.h"

namespace game {

void boss_head::on_frame() {
  const float t = static_cast<float>(time().time_since_start());
  transform().set_local_euler_angles(
      gw::Vec3{std::sin(15 * t) * 0.5f - 1, std::cos(20 * t) * 1.5f, 0} * 7);
}

}  // namespace game
