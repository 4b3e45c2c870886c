// The extra-life offer after a crash with no spare life: a rewarded video for one more go.
#include "core/game.h"

namespace game {

void GAME::control_life_offer() {}

}  // namespace game
