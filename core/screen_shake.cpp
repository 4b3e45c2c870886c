#include "core/screen_shake.h"

#include <algorithm>
#include <cmath>

#include "core/stored_settings.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/settings.h"
#include "platform/time.h"

namespace game {

namespace {
// Falls from 1 at the kick to exactly 0 at its end, steeply at first so it reads as a knock.
float envelope(float elapsed, float seconds) {
  if (seconds <= 0 || elapsed >= seconds) return 0;
  float left = 1 - elapsed / seconds;
  return left * left;
}
}  // namespace

void screen_shake::visit_fields(gw::FieldVisitor& v) {
  v.field("max_offset", max_offset, {0, 5});
  v.field("longest", longest, {0, 5});
  v.field("reduced_share", reduced_share, {0, 1});
  v.field("rate", rate, {0, 200});
  v.field("crash_strength", crash_strength, {0, 1});
  v.field("crash_seconds", crash_seconds, {0, 5});
  v.field("strength", strength);
  v.field("seconds", seconds);
  v.field("elapsed", elapsed);
}

void screen_shake::kick(float kick_strength, float duration) {
  float s = std::clamp(kick_strength, 0.0f, 1.0f);
  if (!stored::screen_shake_on(settings())) s *= reduced_share;
  float d = std::clamp(duration, 0.0f, longest);
  if (s <= 0 || d <= 0) return;
  // A weaker kick during a stronger one would cut the stronger one short.
  if (s <= strength * envelope(elapsed, seconds)) return;
  strength = s;
  seconds = d;
  elapsed = 0;
}

gw::Vec3 screen_shake::offset() const {
  float a = max_offset * strength * envelope(elapsed, seconds);
  if (a <= 0) return {};
  // Two sines a side at unrelated rates, weighted to a sum of at most 1: a rattle, not a sway.
  const double t = elapsed * 2 * gw::kPi;
  float x = static_cast<float>(0.65 * std::sin(t * rate) + 0.35 * std::sin(t * rate * 2.3 + 1.1));
  float y = static_cast<float>(0.65 * std::sin(t * rate * 1.3 + 2.0) +
                               0.35 * std::sin(t * rate * 2.9 + 0.4));
  return {a * x, a * y, 0};
}

// After every frame step, when the camera's fit has placed it for this frame. The fit sets the
// local position each frame; should nothing have moved it since the last nudge, the nudge is
// taken back first, so the camera never wanders off.
void screen_shake::on_late_frame() {
  gw::Transform& t = transform();
  gw::Vec3 base = t.local_position();
  if (wrote_ && base == written_) base = written_ - applied_;
  if (strength > 0) {
    elapsed += time().unscaled_delta_time();
    if (elapsed >= seconds) strength = 0;
  }
  applied_ = t.local_rotation() * offset();
  written_ = base + applied_;
  wrote_ = true;
  t.set_local_position(written_);
}

screen_shake* find_screen_shake(gw::Scene& scene) {
  gw::GameObject* camera = scene.find_with_tag("MainCamera");
  return camera ? camera->get_component<screen_shake>() : nullptr;
}

}  // namespace game
