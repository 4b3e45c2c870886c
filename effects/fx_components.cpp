#include "effects/fx_components.h"

#include <algorithm>
#include <cmath>

#include "bike/biker.h"
#include "bike/motobike.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace content {

void lava_flow::visit_fields(gw::FieldVisitor& v) {
  v.field("flow_speed", flow_speed);
  v.field("glow_base", glow_base);
  v.field("glow_swing", glow_swing);
  v.field("breath_rate", breath_rate);
}

void lava_flow::on_first_run() {
  // The walls share materials; collect each one once so it scrolls at one speed.
  for (auto* r : object().get_components_in_children<gw::MeshRenderer>(true)) {
    auto m = r->shared_material;
    if (!m || std::find(materials_.begin(), materials_.end(), m) != materials_.end()) continue;
    materials_.push_back(m);
    base_emission_.push_back(m->emission);
  }
}

void lava_flow::on_frame() {
  float dt = time().delta_time();
  double t = time().time_since_start();
  float breath = 0.5f + 0.5f * static_cast<float>(std::sin(t * breath_rate));
  for (size_t i = 0; i < materials_.size(); ++i) {
    auto& m = *materials_[i];
    // Only tiling pictures flow; a gradient that must stay where it is (a glow fading into the
    // corridor) only breathes. Directions alternate a little per layer, so the molten crust and
    // its sheen slide past each other.
    if (m.main_texture && m.main_texture->repeat) {
      float dir = (i % 2 == 0) ? 1.0f : -0.6f;
      m.texture_offset.x = std::fmod(m.texture_offset.x + flow_speed.x * dir * dt, 1.0f);
      m.texture_offset.y = std::fmod(m.texture_offset.y + flow_speed.y * dt, 1.0f);
    }
    if (base_emission_[i] > 0)
      m.emission = base_emission_[i] * glow_base + glow_swing * breath * base_emission_[i];
  }
}

void trail_fade::visit_fields(gw::FieldVisitor& v) { v.field("max_linger", max_linger); }

void trail_fade::on_frame() {
  if (object().parent()) return;  // still carried by the bike's trail holder
  auto* em = get_component<gw::ParticleEmitter>();
  if (em) em->emission_rate = 0;
  lingered_ += time().delta_time();
  if (lingered_ > max_linger || (em && em->alive_count() == 0 && lingered_ > 0.05f))
    scene().destroy(&object());
}

void pulse::visit_fields(gw::FieldVisitor& v) {
  v.field("amplitude", amplitude);
  v.field("rate", rate);
}

void pulse::on_first_run() { base_scale_ = transform().local_scale(); }

void pulse::on_frame() {
  float k = 1.0f + amplitude * static_cast<float>(std::sin(time().time_since_start() * rate));
  transform().set_local_scale(base_scale_ * k);
}

void crash_burst::visit_fields(gw::FieldVisitor& v) {
  v.field("sparks", sparks);
  v.field("count", count);
  v.field("dust", dust);
  v.field("dust_count", dust_count, {0, 1000});
}

void crash_burst::on_frame() {
  bool riding = true;
  if (auto* bike = get_component<game::motobike>())
    riding = bike->rides;
  else if (auto* free_ride = get_component<game::biker>())
    riding = free_ride->bang == 0;
  else
    return;
  if (was_riding_ && !riding) {
    if (sparks)
      if (auto* em = sparks->get_component<gw::ParticleEmitter>()) em->emit(count);
    if (dust && dust_count > 0)
      if (auto* em = dust->get_component<gw::ParticleEmitter>()) em->emit(dust_count);
  }
  was_riding_ = riding;
}

}  // namespace content
