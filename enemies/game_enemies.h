// The controller up to the enemies: the ride (GameCore) and the boss fight, with the bomb the
// player carries. Its steps see the ride and the boss's state, nothing of the shop or the menus.
#pragma once

#include "core/game_core.h"
#include "enemies/boss_state.h"

namespace game {

class GameEnemies : public GameCore, public BossState {
 public:
  // The boss (boss.cpp): rides ahead of the player in a boss zone and drops its bombs.
  void control_boss();
  // A boss goes with its rider, even a rider thrown off the bike.
  void remove_boss();
  const gw::GameObject* boss_bike() const override { return boss.get(); }
  // Bombs carried by the player (carried_bomb.cpp): the timer of a carried bomb, run in the player
  // step, and the throw on a tap; the throw returns false when the tap is not taken.
  void control_player_bomb();
  bool player_throw_bomb();

 private:
  // The boss drops the next bomb of its series (boss.cpp).
  void drop_boss_bomb();
};

}  // namespace game
