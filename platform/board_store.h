// Where the leaderboards are kept: on this computer (in memory, or in the player's database) or
// on a shared server. A store answers at once and may block (a server's store is called from a
// worker thread); the game service above it turns its answers into callbacks between frames.
// Every row read back is treated as hostile: names are cleaned, ids and scores checked, and a
// row that cannot be shown is left out with a note for the log.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/game_service.h"

namespace gw {

// The player of this computer on every board.
struct PlayerIdentity {
  std::string user_id;
  std::string name;
};
using IdentityMaker = std::function<PlayerIdentity()>;

// An identity drawn from `seed`: "rider-" and 16 hex digits, named "Rider " and four digits.
PlayerIdentity identity_from_seed(uint64_t seed);

inline constexpr size_t kMaxNameChars = 20;
inline constexpr size_t kMaxUserIdBytes = 64;
// How many rows a score listing for the sign-in's comparison holds at most (the player's own row
// is added when it lies further down).
inline constexpr int kMaxListedEntries = 100;
inline constexpr int kPageRows = 10;

// A name the player may choose: 1 to kMaxNameChars characters of valid UTF-8, none of them a
// control or formatting character, not blank. Blanks around it are dropped into *clean.
bool valid_player_name(const std::string& name, std::string* clean);
// A name read from a store, made showable: invalid bytes and control or formatting characters
// dropped, blanks around it trimmed, cut to kMaxNameChars characters; `fallback` when nothing is
// left.
std::string clean_player_name(const std::string& raw, const std::string& fallback = "Rider");
// A user id as stores keep it: 1 to kMaxUserIdBytes printable ASCII characters.
bool valid_user_id(const std::string& id);
// A score as text: a whole number within int64 ("15", "1e3", "-4.0"); not "1.5", "nan", "inf".
bool parse_whole_score(const std::string& text, int64_t* out);

class BoardStore {
 public:
  virtual ~BoardStore() = default;
  // Which board this is, for the screen and the log: "local" or the server's address.
  virtual std::string label() const = 0;
  // The player of this computer, made with `make` at the first call ever and kept from then on.
  // False when the store keeps no local player (a shared server) or cannot read or write it.
  virtual bool local_player(const IdentityMaker& make, PlayerIdentity* out) {
    (void)make;
    (void)out;
    return false;
  }
  // Every call below returns false when the store could not be read or written (error() says
  // why); what it leaves in its outputs then is not to be used.
  // Puts the player on the board with score 0 unless they have a row there, and keeps their
  // name (a rename made while a shared board could not be reached reaches it here).
  virtual bool enter_player(const std::string& board, const PlayerIdentity& player) = 0;
  // Keeps the better of the stored score and `score`; the skin goes with the score it came with.
  virtual bool report_score(const std::string& board, const std::string& user_id, int64_t score,
                            const std::string& skin) = 0;
  // The board's best rows, best first, up to kMaxListedEntries, and `user_id`'s own row after
  // them when it lies further down.
  virtual bool load_entries(const std::string& board, const std::string& user_id,
                            std::vector<ScoreEntry>* out) = 0;
  // The best kPageRows rows with names and skins, and `user_id`'s row wherever it lies. Fills
  // rows, ranks and has_own; the label and reachability are the service's.
  virtual bool load_page(const std::string& board, const std::string& user_id, BoardPage* out) = 0;
  // The name must be valid already (valid_player_name).
  virtual bool rename_player(const std::string& user_id, const std::string& name) = 0;

  const std::string& error() const { return error_; }
  // What the last reads left out and why, one line each, for the log; cleared by the call.
  std::vector<std::string> take_notes() {
    std::vector<std::string> n;
    n.swap(notes_);
    return n;
  }

 protected:
  bool fail(const std::string& why) {
    error_ = why;
    return false;
  }
  void note(const std::string& line) {
    if (notes_.size() < 20) notes_.push_back(line);
  }
  std::string error_;
  std::vector<std::string> notes_;
};

// A board in memory for one session: headless runs without a data folder and the fallback when
// the database cannot be opened. Ties between equal scores rank the greater user id first, as
// the other stores do.
class MemoryBoardStore : public BoardStore {
 public:
  std::string label() const override { return "local"; }
  bool local_player(const IdentityMaker& make, PlayerIdentity* out) override;
  bool enter_player(const std::string& board, const PlayerIdentity& player) override;
  bool report_score(const std::string& board, const std::string& user_id, int64_t score,
                    const std::string& skin) override;
  bool load_entries(const std::string& board, const std::string& user_id,
                    std::vector<ScoreEntry>* out) override;
  bool load_page(const std::string& board, const std::string& user_id, BoardPage* out) override;
  bool rename_player(const std::string& user_id, const std::string& name) override;

 private:
  struct Row {
    int64_t score = 0;
    std::string skin;
  };
  // One board's rows in rank order.
  std::vector<std::pair<std::string, Row>> ranked(const std::string& board) const;
  bool have_local_ = false;
  PlayerIdentity local_;
  std::map<std::string, std::string> names_;
  std::map<std::string, std::map<std::string, Row>> boards_;
};

}  // namespace gw
