// The device's own keys (back, menu): the first step of the frame, and the one that can start
// quitting the game. Its body comes with the menus it opens and closes.
#include "core/game.h"

namespace game {

void GAME::control_android() {}

}  // namespace game
