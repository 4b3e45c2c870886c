// Hearts: the spare lives laid on the track for the player to pick up. The steps are called from
// the frame and the population scheduler; their bodies come with the hearts themselves.
#include "core/game.h"

namespace game {

void GAME::visit_heart_fields(gw::FieldVisitor& v) {
  v.field("player_heart_src", player_heart_src);
}

void GAME::update_heart(gw::GameObject& /*Gr_plane*/) {}
void GAME::control_heart() {}

}  // namespace game
