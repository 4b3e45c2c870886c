/*
 * Decides without acting: nothing is stored or sent here, and the caller carries out what the
 * result asks for. An entry moves the best only after its text has passed the strict reader.
 */
#include "frontend/leaderboard_reconcile.h"

#include <cstdint>

#include "core/stored_settings.h"

namespace game {

bool read_board_score(const std::string& text, int* out) {
  // Ten digits at most also keep the sum below well inside 64 bits.
  if (text.empty() || text.size() > 10) return false;  // more digits than any kept score
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  if (value > stored::kMaxReachableScore) return false;
  *out = static_cast<int>(value);
  return true;
}

ScoreReconciliation reconcile_scores(const std::vector<gw::ScoreEntry>& entries,
                                     const std::string& local_user, int local_best) {
  ScoreReconciliation r;
  r.best = local_best;
  if (local_user.empty()) return r;
  bool own_entry = false;
  for (const gw::ScoreEntry& e : entries) {
    if (e.user_id != local_user) continue;
    int score = 0;
    if (!read_board_score(e.formatted_score, &score)) {
      r.ignored.push_back(e.formatted_score);
      continue;
    }
    own_entry = true;
    if (r.best < score) {
      r.best = score;
      r.adopt = true;
    }
    // With a local best of 50 and entries 40 then 70, the first asks for a report and the second
    // is adopted, so both flags end up set.
    if (score < r.best) r.report = true;
  }
  if (!own_entry && local_best > 0) r.report = true;
  return r;
}

}  // namespace game
