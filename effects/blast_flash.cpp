/*
 * Restarts a set of explosion effects each time the object is enabled, then drives their scale and
 * alpha every frame from one clock, elapsed, which on_enabled sets back to zero. The particle
 * bursts, the view shake and the screen flash are fired once at activation. The flash, core and
 * scorch are switched off as each one finishes, so the next activation has to switch them on
 * again.
 */
#include "effects/blast_flash.h"

#include <algorithm>

#include "core/game_core.h"
#include "core/screen_flash.h"
#include "core/screen_shake.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace content {

namespace {
void burst(const gw::ObjRef& holder, int n) {
  if (!holder || n <= 0) return;
  if (auto* e = holder->get_component<gw::ParticleEmitter>()) e->emit(n);
}

// Sets the alpha of the renderer's tint, keeping its colour.
void fade_to(gw::GameObject& o, float alpha) {
  if (auto* r = o.get_component<gw::MeshRenderer>()) {
    gw::Color c = r->material().color("_TintColor");
    c.a = alpha;
    r->material().set_tint_color(c);
  }
}
}  // namespace

void blast_flash::visit_fields(gw::FieldVisitor& v) {
  v.field("sparks", sparks);
  v.field("count", count, {0, 1000});
  v.field("flash", flash);
  v.field("duration", duration, {0.01f, 10});
  v.field("max_scale", max_scale, {0, 100});
  v.field("core", core);
  v.field("core_scale", core_scale, {0, 100});
  v.field("ring", ring);
  v.field("ring_count", ring_count, {0, 1000});
  v.field("scorch", scorch);
  v.field("scorch_duration", scorch_duration, {0.01f, 10});
  v.field("scorch_scale", scorch_scale, {0, 100});
  v.field("shake", shake, {0, 1});
  v.field("shake_seconds", shake_seconds, {0, 5});
  v.field("shake_reach", shake_reach, {0, 1000});
  v.field("flash_reach", flash_reach, {0, 1000});
  v.field("view_flash", view_flash, {0, 1});
  v.field("view_flash_color", view_flash_color);
  v.field("elapsed", elapsed);
}

void blast_flash::on_enabled() {
  elapsed = 0;
  burst(sparks, count);
  burst(ring, ring_count);
  for (gw::ObjRef* part : {&flash, &core, &scorch})
    if (*part) (*part)->set_active(true);
  if (scorch) {
    // The last run left the scorch at alpha 0, so it is made opaque again here; on_frame changes
    // only its alpha, not its scale.
    scorch->transform().set_local_scale(scorch_scale);
    fade_to(*scorch, 1);
  }
  felt_by_player();
}

void blast_flash::felt_by_player() {
  game::GameCore* g = game::find_game_core(scene());
  if (!g || !g->player) return;
  gw::Vec3 d = g->player->transform().position() - transform().position();
  d.y = 0;
  const float away = d.length();
  // The jolt falls linearly to nothing: with the defaults, a blast 3 units away kicks with 0.4 *
  // (1 - 3/12) = 0.3. A reach of zero fails the test, so the division is never by zero.
  if (away < shake_reach)
    if (game::screen_shake* s = game::find_screen_shake(scene()))
      s->kick(shake * (1 - away / shake_reach), shake_seconds);
  // The light drops only to half at the edge of its reach: at 3.5 of 7 units, 0.45 becomes about
  // 0.34.
  if (away < flash_reach)
    if (game::screen_flash* f = game::find_screen_flash(scene()))
      f->flash(view_flash_color, view_flash * (1 - 0.5f * away / flash_reach), duration * 0.5f);
}

void blast_flash::on_frame() {
  elapsed += time().delta_time();
  const float k = std::min(elapsed / duration, 1.0f);
  if (flash && flash->active_self()) {
    flash->transform().set_local_scale(0.3f + (max_scale - 0.3f) * k);
    fade_to(*flash, 1 - k);
    if (k >= 1) flash->set_active(false);
  }
  // The core swells at once and burns out in the first part of the flash.
  if (core && core->active_self()) {
    // Reaches 1 at k = 0.625, which is 0.375 s into a 0.6 s flash.
    const float kc = std::min(k * 1.6f, 1.0f);
    // Starts at 55% of core_scale and is full size by k = 0.25.
    core->transform().set_local_scale(core_scale * (0.55f + 0.45f * std::min(k * 4, 1.0f)));
    fade_to(*core, 1 - kc * kc);
    if (kc >= 1) core->set_active(false);
  }
  if (scorch && scorch->active_self()) {
    // The scorch has its own duration, so it can outlast the flash.
    const float ks = std::min(elapsed / scorch_duration, 1.0f);
    fade_to(*scorch, 1 - ks * ks);
    if (ks >= 1) scorch->set_active(false);
  }
}

}  // namespace content
