/*
 * Runs one dirt emitter that is shared by moving it. Creation zeroes the steady rate of the listed
 * emitters, the first run finds the controller, and each frame eases the colour that later bursts
 * from add_dirt will use.
 */
#include "core/effects.h"

#include "core/game_core.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace game {

F* find_effects(gw::Scene& scene) {
  gw::GameObject* o = scene.find(kEffectsObject);
  return o ? o->get_component<F>() : nullptr;
}

void F::visit_fields(gw::FieldVisitor& v) {
  v.field("GAME", GAME);
  v.field("allFX", allFX);
  v.field("dirt", dirt);
  v.field("dirt_color", dirt_color);
  v.field("dirtTR", dirtTR);
}

void F::copy_extra_from(const gw::Component& src) {
  // dirtMAT is not among the visited fields, so it is copied here.
  if (auto* f = dynamic_cast<const F*>(&src)) dirtMAT = f->dirtMAT;
}

void F::on_created() {
  if (object().is_template()) return;
  for (auto& o : allFX)
    if (auto* e = emitter_of(o)) e->emission_rate = 0;
}

void F::on_first_run() {
  if (!GAME) GAME = find_game_core(scene());
  if (GAME && !GAME->zone_color.empty()) dirt_color = GAME->zone_color[0];
}

void F::on_frame() {
  if (!GAME) return;
  const auto& colors = GAME->zone_color;
  // On the first plane of a new zone the dirt keeps the old zone's colour.
  int z = GAME->_cur_zone_part != 0 ? GAME->_cur_zone : GAME->_old_zone;
  if (z >= 0 && z < static_cast<int>(colors.size())) {
    // A frame of 0.02 s moves the colour 14% of the way; the clamp stops frames longer than 1/7 s
    // from overshooting.
    float w = gw::clampf(time().delta_time() * 7, 0, 1);
    dirt_color = gw::lerp(dirt_color, colors[z], w);
  }
  if (auto* e = emitter_of(dirt)) e->start_color = dirt_color;
}

void F::add_dirt(gw::Vec3 POS, int count) {
  // The move comes before the emit, so the burst starts at POS.
  gw::GameObject* holder = dirtTR ? dirtTR.get() : dirt.get();
  if (holder) holder->transform().set_position(POS);
  if (auto* e = emitter_of(dirt)) e->emit(count);
}

}  // namespace game
