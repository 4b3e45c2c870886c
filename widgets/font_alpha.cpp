#include "widgets/font_alpha.h"

#include <algorithm>
#include <cmath>

#include "platform/time.h"

namespace game {

void font_alpha::visit_fields(gw::FieldVisitor& v) {
  v.field("offset", offset);
  v.field("size", size);
  v.field("timer_on", timer_on);
  v.field("timer", timer, {0, kMaxTimer});
}

void font_alpha::on_enabled() { timer = kEnabledTimer; }

void font_alpha::on_first_run() { size = transform().local_scale(); }

void font_alpha::on_frame() {
  if (timer_on) timer = std::clamp(timer - time().delta_time(), 0.0f, kMaxTimer);
  if (timer <= 0) return;
  // The wave is taken in double: the game clock keeps growing, and a float product of it would
  // move the pulse in visible steps after a long session.
  double phase = kAngularSpeed * time().time_since_start() + offset;
  float swell = 1 + kAmplitude * static_cast<float>(std::sin(phase));
  transform().set_local_scale(size * swell);
}

}  // namespace game
