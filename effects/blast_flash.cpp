#include "effects/blast_flash.h"

#include <algorithm>

#include "platform/render.h"
#include "platform/time.h"

namespace content {

void blast_flash::visit_fields(gw::FieldVisitor& v) {
  v.field("sparks", sparks);
  v.field("count", count, {0, 1000});
  v.field("flash", flash);
  v.field("duration", duration, {0.01f, 10});
  v.field("max_scale", max_scale, {0, 100});
  v.field("elapsed", elapsed);
}

void blast_flash::on_enabled() {
  elapsed = 0;
  if (sparks)
    if (auto* e = sparks->get_component<gw::ParticleEmitter>()) e->emit(count);
  if (flash) flash->set_active(true);
}

void blast_flash::on_frame() {
  if (!flash || !flash->active_self()) return;
  elapsed += time().delta_time();
  float k = std::min(elapsed / duration, 1.0f);
  flash->transform().set_local_scale(0.3f + (max_scale - 0.3f) * k);
  if (auto* r = flash->get_component<gw::MeshRenderer>()) {
    gw::Color c = r->material().color("_TintColor");
    c.a = 1 - k;
    r->material().set_tint_color(c);
  }
  if (k >= 1) flash->set_active(false);
}

}  // namespace content
