// The leaderboard: whether the game service is used, the board the scores go to, and the screen
// the game draws for the service. The steps are the controller's (leaderboard.cpp); the screen is
// a component of its own (leaderboard_screen.h).
#pragma once

#include <string>

#include "platform/fields.h"
#include "platform/ref.h"

namespace game {

struct LeaderboardState {
  bool GC_on = true;
  std::string leaderboardName = "leaderboard01";
  std::string leaderboardID = "leaderboard01";
  // The object of the screen the game draws for a service whose leaderboard lives in the game's
  // window (its LeaderboardScreen); built by the content only for such a service.
  gw::ObjRef board_screen;

  void visit_leaderboard_fields(gw::FieldVisitor& v);
};

}  // namespace game
