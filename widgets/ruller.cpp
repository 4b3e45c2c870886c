#include "widgets/ruller.h"

#include <cmath>

namespace game {

float ruller::snap(float x) {
  double steps = static_cast<double>(x) / kGrid;
  double below = std::floor(steps);
  double rest = steps - below;
  double q = below;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0)) q = below + 1;
  return static_cast<float>(q * kGrid);
}

void ruller::visit_fields(gw::FieldVisitor& v) { v.field("CameraT", CameraT); }

void ruller::on_frame() {
  // A strip whose camera is gone keeps its last place.
  if (!CameraT) return;
  transform().set_position({snap(CameraT->transform().position().x), 0, 0});
}

}  // namespace game
