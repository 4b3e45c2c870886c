// The leaderboard: whether the game service is used, and the board the scores go to. The steps
// are the controller's (leaderboard.cpp).
#pragma once

#include <string>

#include "platform/fields.h"

namespace game {

struct LeaderboardState {
  bool GC_on = true;
  std::string leaderboardName = "leaderboard01";
  std::string leaderboardID = "leaderboard01";

  void visit_leaderboard_fields(gw::FieldVisitor& v);
};

}  // namespace game
