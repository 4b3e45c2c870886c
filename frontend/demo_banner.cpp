/*
 * Each frame the controller's attract_demo flag decides whether the first child is active, and a
 * sine of the time scales it.
 */
#include "frontend/demo_banner.h"

#include <cmath>

#include "core/game_core.h"
#include "platform/object.h"
#include "platform/time.h"

namespace game {

void demo_banner::visit_fields(gw::FieldVisitor& v) {
  v.field("pulse_rate", pulse_rate);
  v.field("pulse_amount", pulse_amount);
  v.field("_GM", controller);
}

void demo_banner::on_first_run() {
  // A controller already set is kept; with none found, the banner stays hidden.
  if (!controller) controller = find_game_core(scene());
}

void demo_banner::on_frame() {
  if (object().child_count() == 0) return;
  gw::GameObject* banner = object().child(0);
  const bool demo = controller && controller->attract_demo;
  if (banner->active_self() != demo) banner->set_active(demo);
  if (!demo) return;
  // Unscaled time: the demo may run under a slowed clock, the banner breathes evenly.
  const double t = time().unscaled_time();
  // Replaces the scale outright, so nothing accumulates: by default 0.96 to 1.04, a breath lasting
  // about 2.5 seconds.
  banner->transform().set_local_scale(1 +
                                      pulse_amount * static_cast<float>(std::sin(pulse_rate * t)));
}

}  // namespace game
