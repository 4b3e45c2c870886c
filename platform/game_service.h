// The platform's game service: the local player's sign-in and the leaderboards.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace gw {

// One line of a leaderboard: whose it is and the score as the service formats it.
struct ScoreEntry {
  std::string user_id;
  std::string formatted_score;
  bool operator==(const ScoreEntry& o) const {
    return user_id == o.user_id && formatted_score == o.formatted_score;
  }
};

class GameService {
 public:
  using DoneCallback = std::function<void(bool success)>;
  using ScoresCallback = std::function<void(const std::vector<ScoreEntry>&)>;
  virtual ~GameService() = default;

  // Binds the service; the first thing at start-up.
  virtual void activate() = 0;
  // Every callback below runs between frames, never inside the call that asked for it.
  virtual void authenticate(DoneCallback on_done) = 0;
  // The signed-in player's identifier; empty before a sign-in succeeded.
  virtual std::string local_user_id() const = 0;
  virtual void load_scores(const std::string& leaderboard_id, ScoresCallback on_scores) = 0;
  virtual void report_score(int64_t score, const std::string& leaderboard_id,
                            DoneCallback on_done) = 0;
  // The service's own leaderboard screen.
  virtual void show_leaderboard() = 0;
};

}  // namespace gw
