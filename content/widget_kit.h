// Puts the widget animations on menu objects. Each helper takes the object as it already stands
// on its panel (placed, scaled, turned) and adds one widget whose rest pose or base scale is that
// pose, so a panel is laid out first and animated after.
#pragma once

#include <vector>

#include "platform/object.h"

namespace game {
class button_offseter;
class button_scale;
class font_alpha;
class rotator;
class ruller;
class _sprite;
class _sprite2;
}  // namespace game

namespace content::widget_kit {

// A button that slides back to where it stands now after the menu code pushes it aside.
game::button_offseter* ease_back_position(gw::GameObject* button);
// A button that grows back to its present scale after the menu code shrinks or hides it.
game::button_scale* ease_back_scale(gw::GameObject* button);
// Both easings: a button that returns to its present place and size whatever was done to it.
void ease_back(gw::GameObject* button);

// A label that breathes around its present scale, `phase` radians into the wave. With
// `once_per_show` it pulses for a second each time it is shown, else for as long as it is shown.
game::font_alpha* pulse(gw::GameObject* label, float phase = 0, bool once_per_show = false);
// Labels that pulse one after another: each is `phase_step` radians behind the one before it.
void pulse_in_turn(const std::vector<gw::GameObject*>& labels, float phase_step,
                   bool once_per_show = false);

// An icon that turns about the world's vertical axis.
game::rotator* spin(gw::GameObject* icon);
// A ground strip that follows `camera` along x in steps of 20 units.
game::ruller* follow_in_steps(gw::GameObject* strip, gw::GameObject* camera);
// A sign that turns its +z side toward the main camera's position: for a face made to look along
// +z (kit::quad_facing_z). A text mesh reads from its -z side: give it turn_with_camera.
game::_sprite* look_at_camera(gw::GameObject* sign);
// A sign that turns with the main camera, so it lies square to the screen.
game::_sprite2* turn_with_camera(gw::GameObject* sign);

}  // namespace content::widget_kit
