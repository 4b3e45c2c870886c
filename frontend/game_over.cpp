// The game-over screen: the set-up in the first frame of a showing (statistics, scores, the
// card's start pose, the checkpoint offer) and the per-frame branch (card, rate-me prompt,
// checkpoint offer, panels sliding in).
#include "core/game.h"

namespace game {

void GAME::game_over_setup() {}
void GAME::control_game_over() {}
bool GAME::checkpoint_offer_applies() { return false; }

}  // namespace game
