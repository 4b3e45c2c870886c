// What the scores loaded at sign-in mean for the best score kept on this device. Kept apart from
// the controller so that the decision can be checked case by case.
#pragma once

#include <string>
#include <vector>

#include "platform/game_service.h"

namespace game {

struct ScoreReconciliation {
  bool adopt = false;   // the board holds a higher best of this player: it becomes the local one
  int best = 0;         // the best score once reconciled
  bool report = false;  // the board lacks the local best: it is reported after a new sign-in
  // The formatted scores of this player's entries that were no score the game keeps.
  std::vector<std::string> ignored;
};

// A board's formatted score as the game keeps it: decimal digits only (no sign, blank, grouping
// or fraction; scores are never negative) of a value from 0 to the most a ride can score, which
// fits in 32 bits. False for anything else.
bool read_board_score(const std::string& text, int* out);

// Goes through the entries in order. Each entry of `local_user` with a readable score raises the
// best to it when higher, and asks for a report when lower than the best so far. When no entry of
// the player is readable (none at all, an empty board) while the local best is above 0, the local
// best is reported too, so that a player reaches the board. An empty `local_user` (no sign-in)
// changes nothing.
ScoreReconciliation reconcile_scores(const std::vector<gw::ScoreEntry>& entries,
                                     const std::string& local_user, int local_best);

}  // namespace game
