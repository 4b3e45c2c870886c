/*
 * The single helpers add one widget component to the object and return it, so a caller can still
 * adjust it. Where a widget needs a rest pose or base scale, it is copied from the object's local
 * transform during the call. `ease_back` and `pulse_in_turn` are built from these helpers and
 * return nothing. Objects passed in must not be null.
 */
#include "content/widget_kit.h"

#include "widgets/_sprite.h"
#include "widgets/_sprite2.h"
#include "widgets/button_offseter.h"
#include "widgets/button_scale.h"
#include "widgets/font_alpha.h"
#include "widgets/rotator.h"
#include "widgets/ruller.h"

namespace content::widget_kit {

game::button_offseter* ease_back_position(gw::GameObject* button) {
  auto* w = button->add_component<game::button_offseter>();
  w->start_pos = button->transform().local_position();
  return w;
}

game::button_scale* ease_back_scale(gw::GameObject* button) {
  auto* w = button->add_component<game::button_scale>();
  w->start_scale = button->transform().local_scale();
  return w;
}

// Position and scale are held by separate widgets, so either easing can also be put on alone.
void ease_back(gw::GameObject* button) {
  ease_back_position(button);
  ease_back_scale(button);
}

game::font_alpha* pulse(gw::GameObject* label, float phase, bool once_per_show) {
  auto* w = label->add_component<game::font_alpha>();
  w->offset = phase;
  w->timer_on = once_per_show;
  // The base scale is taken again at the first run; set here too so a template copied before
  // any frame carries it.
  w->size = label->transform().local_scale();
  return w;
}

void pulse_in_turn(const std::vector<gw::GameObject*>& labels, float phase_step,
                   bool once_per_show) {
  float phase = 0;
  for (gw::GameObject* label : labels) {
    pulse(label, phase, once_per_show);
    // Counts down so that later labels lag: a step of 0.5 gives phases 0, -0.5, -1.
    phase -= phase_step;
  }
}

// No field is set here, so the rotator keeps its own defaults.
game::rotator* spin(gw::GameObject* icon) { return icon->add_component<game::rotator>(); }

game::ruller* follow_in_steps(gw::GameObject* strip, gw::GameObject* camera) {
  auto* w = strip->add_component<game::ruller>();
  w->CameraT = camera;
  return w;
}

game::_sprite* look_at_camera(gw::GameObject* sign) { return sign->add_component<game::_sprite>(); }

game::_sprite2* turn_with_camera(gw::GameObject* sign) {
  return sign->add_component<game::_sprite2>();
}

}  // namespace content::widget_kit
