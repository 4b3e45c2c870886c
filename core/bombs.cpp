// Bombs the player carries: the timer of a carried bomb, run in the player step, and the throw on
// a tap. Until bombs exist nothing is carried and no tap is taken.
#include "core/game.h"

namespace game {

void GAME::control_player_bomb() {}
bool GAME::player_throw_bomb() { return false; }

}  // namespace game
