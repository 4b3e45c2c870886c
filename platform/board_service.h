// The desktop's game service: the leaderboards of a board store on this computer, and of a
// shared server when one is set. The player of this computer is signed in at once under the
// identity the local store keeps; sign-in puts them on the board with score 0, as a phone
// platform's service knows every signed-in player.
//
// The local store answers on the frame thread, so a run without a server repeats exactly: every
// answer comes at the next point between frames. The shared store is called on a worker thread
// of its own, one call at a time in the order asked, and its answers come back through the
// service queue. When a call to it fails (the server unreachable at start, or gone), the
// service says so once in the log, answers from the local board from then on and shows that in
// the page; the next launch tries the server again. Every score is written to the local board
// too, so it stays whole without the server.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/board_store.h"
#include "platform/game_service.h"
#include "platform/log.h"
#include "platform/service_queue.h"

namespace gw {

// The settings key that holds the shared board's address ("redis://HOST:PORT/DB"); none: the
// local board.
inline constexpr const char* kLeaderboardServerKey = "leaderboard_server";

class BoardGameService : public GameService, public DrawnBoard {
 public:
  // The board a sign-in enters the player on, and the one the screen shows until a load names
  // another.
  static constexpr const char* kDefaultBoard = "leaderboard01";
  static constexpr const char* kUnreachable = "Shared board unreachable: local scores shown";
  static constexpr const char* kUnreadable = "Scores could not be read";

  // Starts on a board in memory with a fixed player.
  BoardGameService(ServiceQueue& queue, Log& log);
  ~BoardGameService() override;
  BoardGameService(const BoardGameService&) = delete;
  BoardGameService& operator=(const BoardGameService&) = delete;

  // Before the first request: the board kept on this computer, and how a player is made for it
  // when it has none yet.
  void set_local_store(std::unique_ptr<BoardStore> store, const IdentityMaker& make);
  // How the shared board is called: on a thread of its own, so that no frame waits for the
  // server; or at once on the frame thread, so that a run without a player (headless, one
  // screenshot) sees every answer at the same frame each time, as with the local board.
  enum class SharedCalls { kOnAThread, kBetweenFrames };
  // Before the first request: a shared board on a server.
  void set_shared_store(std::unique_ptr<BoardStore> store,
                        SharedCalls calls = SharedCalls::kOnAThread);
  // A shared board is set and no call to it has failed.
  bool shared_in_use() const { return shared_live_; }

  void activate() override {}
  void authenticate(DoneCallback on_done) override;
  std::string local_user_id() const override { return signed_in_ ? me_.user_id : ""; }
  void load_scores(const std::string& leaderboard_id, ScoresCallback on_scores) override;
  // Refused (false) before a sign-in answered. A score kept while the screen is open loads
  // its page again.
  void report_score(int64_t score, const std::string& leaderboard_id,
                    DoneCallback on_done) override;
  // Opens the drawn screen and loads its page.
  void show_leaderboard() override;
  DrawnBoard* drawn_board() override { return this; }
  void set_player_skin(const std::string& skin) override { skin_ = skin; }

  bool showing() const override { return showing_; }
  void close() override;
  bool loading() const override { return loading_; }
  const BoardPage& page() const override { return page_; }
  std::string player_name() const override { return me_.name; }
  // Writes the name to both boards and reloads the page when the screen is open.
  bool rename_player(const std::string& name) override;

 private:
  class Worker;
  using Alive = std::weak_ptr<bool>;
  // Runs `job` on the shared store on the worker thread; `done` gets its success on the frame
  // thread, after a failure has been taken in (the shared board is then out of use).
  void on_shared(std::function<bool(BoardStore&)> job, std::function<void(bool ok)> done);
  void shared_failed(const std::string& why);
  void local_failed(const char* what);
  void log_notes(const std::vector<std::string>& notes);
  void request_page();
  void show_page(const BoardPage& rows, bool from_shared, bool read);
  std::string label() const { return shared_label_.empty() ? "local" : shared_label_; }

  ServiceQueue* queue_;
  Log* log_;
  // Closures waiting in the queue check this, so none runs after the service is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::unique_ptr<BoardStore> local_;
  PlayerIdentity me_;
  std::unique_ptr<Worker> worker_;
  std::string shared_label_;  // empty without a shared board
  bool shared_live_ = false;
  bool local_warned_ = false;
  bool signed_in_ = false;
  std::string skin_;
  std::string board_ = kDefaultBoard;
  bool showing_ = false, loading_ = false;
  uint64_t page_serial_ = 0;  // tells the page asked last from earlier ones still on their way
  BoardPage page_;
};

}  // namespace gw
