/*
 * Wakes on the player's approach, lowers the rock and scales the marker by its height, then calls
 * `land` in each frame that finds the rock at or below height 0. `active` latches the wake, and
 * the explosion object's own active flag tells the first landing frame from later ones.
 */
#include "hazards/meteorit.h"

#include "core/game_core.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace game {

void meteorit::visit_fields(gw::FieldVisitor& v) {
  v.field("bullet", bullet);
  v.field("bang", bang);
  v.field("point", point);
  v.field("active", active);
  v.field("_GM", controller);
}

void meteorit::on_first_run() {
  controller = find_game_core(scene());
  deactivate(bullet);
  deactivate(bang);
  deactivate(point);
}

void meteorit::on_frame() {
  gw::GameObject* player = controller ? controller->player.get() : nullptr;
  if (player && transform().position().x - player->transform().position().x < kWakeDistance)
    active = true;
  else if (!active)
    return;
  if (!bullet) return;

  set_active(bullet, true);
  gw::Transform& rock = bullet->transform();
  if (rock.position().y > 0) rock.translate({0, -kFallSpeed * time().delta_time(), 0});
  float height = rock.position().y;
  set_active(point, true);
  // At height 20 the scale is 0, at 10 it is 1.125 and at 0 it is 2.25.
  if (point) point->transform().set_local_scale((1 - height / kFallHeight) * kMarkerSize);
  if (height <= 0) land();
}

// Runs in every frame from the impact on; the sound and the crashes only in the first.
void meteorit::land() {
  if (auto* r = bullet->get_component<gw::MeshRenderer>()) r->set_enabled(false);
  if (auto* e = emitter_of(bullet->find_child("meteor_prts"))) e->emission_rate = 0;
  if (auto* e = emitter_of(bullet->find_child("meteor_smock"))) e->emission_rate = 0;
  // This test must come before `bang` is switched on below; in the other order the sound and the
  // crashes would never happen.
  if (bang && !bang->active_self()) {
    if (controller) controller->s_play(controller->snd.s_meteorit);
    gw::Vec3 impact = transform().position();
    for (gw::GameObject* bike : scene().find_all_with_tag("bike")) {
      gw::Vec3 b = bike->transform().position();
      if ((impact - b).length() >= kCatchReach) continue;
      if (auto* moto = bike->get_component<RideBike>()) moto->kill(impact - b);
    }
  }
  set_active(bang, true);
  deactivate(point);
}

}  // namespace game
