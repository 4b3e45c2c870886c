// The game-over screen: its score lines, the rate-me countdown, and the extra-life offer with its
// hold. The steps are the controller's (game_over.cpp, life_offer.cpp).
#pragma once

#include "platform/fields.h"
#include "platform/ref.h"

namespace game {

struct GameOverState {
  gw::ObjRef stat_go_stat, stat_go_max_score, stat_go_max_score2, stat_go_score, stat_go_new_score,
      stat_go_old_score;
  int show_game_rate = 4;
  bool game_rated4 = false;
  gw::ObjRef life4late_GO;
  float adv_hold = 0;

  void visit_game_over_fields(gw::FieldVisitor& v);
};

}  // namespace game
