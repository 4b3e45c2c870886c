/*
 * Hands the player's part of the game state to a field visitor by name, with the two bought
 * specials flattened into "Spe." entries.
 */
#include "core/player.h"

namespace game {

void PlayerState::visit_player_fields(gw::FieldVisitor& v) {
  v.field("player", player);
  v.field("_moto", _moto);
  v.field("god_on", god_on);
  v.field("player_hearts", player_hearts);
  v.field("cam_hearts", cam_hearts);
  v.field("hearts_trail", hearts_trail);
  v.field("Spe.megabomb", Spe.megabomb);
  v.field("Spe.lifes", Spe.lifes);
  v.field("player_take_bomb", player_take_bomb);
  v.field("bomb_arrow", bomb_arrow);
}

}  // namespace game
