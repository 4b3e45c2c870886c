/*
 * Emits once on the first run, then counts linger down by frame time and destroys its own object
 * when it drops below zero.
 */
#include "effects/burst.h"

#include "platform/render.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace content {

namespace {
constexpr gw::FieldRange<int> kCountRange{0, 1000};
}  // namespace

void burst::visit_fields(gw::FieldVisitor& v) {
  v.field("count", count, kCountRange);
  v.field("linger", linger);
}

void burst::on_first_run() {
  if (auto* e = get_component<gw::ParticleEmitter>()) e->emit(count);
}

void burst::on_frame() {
  linger -= time().delta_time();
  if (linger < 0) scene().destroy(&object());
}

}  // namespace content
