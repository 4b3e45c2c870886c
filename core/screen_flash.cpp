/*
 * Plays one flash at a time: flash() stores tint, strength and length, on_late_frame() advances
 * the clock, and show() puts the resulting opacity on the quad's material or disables its renderer
 * at zero. crash_feedback() starts the camera's shake and this flash together, skipping whichever
 * is absent.
 */
#include "core/screen_flash.h"

#include <algorithm>

#include "core/screen_shake.h"
#include "core/stored_settings.h"
#include "platform/object.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace game {

namespace {
float fade(float elapsed, float seconds) {
  // Also keeps the division below from meeting the zero length held before the first flash.
  if (seconds <= 0 || elapsed >= seconds) return 0;
  return 1 - elapsed / seconds;
}
}  // namespace

void screen_flash::visit_fields(gw::FieldVisitor& v) {
  v.field("peak", peak, {0, 1});
  v.field("longest", longest, {0, 5});
  v.field("reduced_share", reduced_share, {0, 1});
  v.field("crash_color", crash_color);
  v.field("crash_strength", crash_strength, {0, 1});
  v.field("crash_seconds", crash_seconds, {0, 5});
  v.field("color", color);
  v.field("strength", strength);
  v.field("seconds", seconds);
  v.field("elapsed", elapsed);
}

void screen_flash::on_first_run() { show(); }

void screen_flash::flash(gw::Color tint, float flash_strength, float duration) {
  float s = std::clamp(flash_strength, 0.0f, 1.0f);
  if (!stored::screen_shake_on(settings())) s *= reduced_share;
  float d = std::clamp(duration, 0.0f, longest);
  if (s <= 0 || d <= 0) return;
  // Dividing by peak turns the opacity back into the strength still showing; the floor avoids
  // dividing by zero. A flash of 0.8 halfway through shows 0.4, so a new one of 0.5 replaces it
  // and one of 0.3 is dropped.
  if (s <= opacity() / std::max(peak, 1e-6f)) return;
  color = tint;
  strength = s;
  seconds = d;
  elapsed = 0;
  show();
}

float screen_flash::opacity() const { return peak * strength * fade(elapsed, seconds); }

void screen_flash::on_late_frame() {
  if (strength > 0) {
    // Unscaled time, so the fade keeps its length when game time is slowed.
    elapsed += time().unscaled_delta_time();
    if (elapsed >= seconds) strength = 0;
  }
  show();
}

void screen_flash::show() {
  auto* r = get_component<gw::MeshRenderer>();
  if (!r) return;
  float a = opacity();
  r->set_enabled(a > 0);
  if (a > 0) r->material().set_tint_color({color.r, color.g, color.b, a});
}

screen_flash* find_screen_flash(gw::Scene& scene) {
  gw::GameObject* camera = scene.find_with_tag("MainCamera");
  gw::GameObject* quad = camera ? camera->find_child("screen_flash") : nullptr;
  return quad ? quad->get_component<screen_flash>() : nullptr;
}

void crash_feedback(gw::Scene& scene) {
  if (screen_shake* s = find_screen_shake(scene)) s->kick(s->crash_strength, s->crash_seconds);
  if (screen_flash* f = find_screen_flash(scene))
    f->flash(f->crash_color, f->crash_strength, f->crash_seconds);
}

}  // namespace game
