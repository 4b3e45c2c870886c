#include "widgets/rotator.h"

#include "platform/time.h"

namespace game {

void rotator::on_frame() {
  // Not even rewritten in a pause: a round trip through Euler angles could drift a tilted icon.
  float dt = time().delta_time();
  if (dt <= 0) return;
  gw::Transform& t = transform();
  t.set_euler_angles(t.euler_angles() + gw::Vec3(0, kDegreesPerSecond * dt, 0));
}

}  // namespace game
