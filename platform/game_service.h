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

// One row of a board as the game's own leaderboard screen shows it. Names come cleaned by the
// service: 1 to 20 printable characters.
struct BoardRow {
  int rank = 0;  // 1 for the best score
  std::string user_id;
  std::string name;
  int64_t score = 0;
  std::string skin;  // the rider the player used when the score was reported; may be empty
};

// What the leaderboard screen shows of one board.
struct BoardPage {
  std::string board_label;    // which board: "local", or the shared server's address
  bool reachable = true;      // false: the shared board could not be reached (rows are local)
  std::string problem;        // one short line for the screen when something went wrong
  std::vector<BoardRow> top;  // the best ten, best first
  bool has_own = false;       // the local player has a row on the board
  BoardRow own;               // that row, also when it lies outside the top ten
};

// A leaderboard screen the service cannot draw itself (it lives inside the game's window): the
// service keeps the page and the player's name, the game draws them and passes the player's
// asks back. Opened by GameService::show_leaderboard().
class DrawnBoard {
 public:
  virtual ~DrawnBoard() = default;
  virtual bool showing() const = 0;
  virtual void close() = 0;
  // A page is on its way (the first one after opening, or a reload after a rename).
  virtual bool loading() const = 0;
  virtual const BoardPage& page() const = 0;
  virtual std::string player_name() const = 0;
  // Renames the local player: 1 to 20 printable characters, else false and nothing changes.
  virtual bool rename_player(const std::string& name) = 0;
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
  // The screen the game draws for show_leaderboard(), when the service has one.
  virtual DrawnBoard* drawn_board() { return nullptr; }
  // The rider shown beside the player's scores reported from now on.
  virtual void set_player_skin(const std::string& /*skin*/) {}
};

}  // namespace gw
