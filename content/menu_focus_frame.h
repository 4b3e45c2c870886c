// The highlight that shows which menu button the keyboard or gamepad would press.
#pragma once

#include "platform/scene.h"

namespace game {
class GAME;
}

namespace content {

// Builds the highlight under `camera` (inactive until a button is highlighted) and puts the
// menu focus on the controller's template `controller`, wired to it and to the labels of `g`'s
// menus that ask for a tap anywhere. Call after the menus are built.
void build_menu_focus(gw::Scene& scene, gw::GameObject* camera, gw::GameObject* controller,
                      const game::GAME& g);

}  // namespace content
