// The lava walls on both sides of the track. The frame step is GAME::control_lava(); the run
// restarts call reset_lava() to set the corridor back to its starting width at once.
#pragma once

namespace game {

class GAME;

// Width and target 4.2, walls and their glowing layers placed without easing.
void reset_lava(GAME& g);

}  // namespace game
