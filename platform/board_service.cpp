#include "platform/board_service.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace gw {

// One thread that owns the shared store and runs its calls in order. After a call failed, the
// ones still waiting fail at once instead of waiting out the server's time-out each. Without a
// thread it runs each call at once on the caller's thread, in the same order.
class BoardGameService::Worker {
 public:
  using Job = std::function<bool(BoardStore&)>;
  using Handback = std::function<void(bool ok, std::string why, std::vector<std::string> notes)>;

  Worker(std::unique_ptr<BoardStore> store, bool threaded) : store_(std::move(store)) {
    if (threaded) thread_ = std::thread([this] { loop(); });
  }
  // Finishes the calls already asked (a report on its way still lands), then ends the thread.
  ~Worker() {
    if (!thread_.joinable()) return;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  void run(Job job, Handback handback) {
    if (!thread_.joinable()) {
      call(job, handback);
      return;
    }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      jobs_.emplace_back(std::move(job), std::move(handback));
    }
    wake_.notify_one();
  }

 private:
  void loop() {
    for (;;) {
      std::pair<Job, Handback> next;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;
        next = std::move(jobs_.front());
        jobs_.pop_front();
      }
      call(next.first, next.second);
    }
  }
  void call(const Job& job, const Handback& handback) {
    const bool ok = !failed_ && job(*store_);
    std::string why = failed_ ? "an earlier call failed" : store_->error();
    if (!ok) failed_ = true;
    handback(ok, std::move(why), store_->take_notes());
  }
  std::unique_ptr<BoardStore> store_;
  bool failed_ = false;  // the thread's own (or the caller's, without one)
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::pair<Job, Handback>> jobs_;
  bool stopping_ = false;
  std::thread thread_;  // last: starts once everything above exists; none runs calls at once
};

BoardGameService::BoardGameService(ServiceQueue& queue, Log& log)
    : queue_(&queue), log_(&log), local_(std::make_unique<MemoryBoardStore>()) {
  local_->local_player([] { return identity_from_seed(0); }, &me_);
}

BoardGameService::~BoardGameService() {
  *alive_ = false;
  worker_.reset();  // its last handbacks find the service gone
}

void BoardGameService::set_local_store(std::unique_ptr<BoardStore> store,
                                       const IdentityMaker& make) {
  local_ = std::move(store);
  if (!local_->local_player(make, &me_)) {
    // A player for this launch only: the next one tries the store again.
    local_failed("the player");
    me_ = make();
  }
}

void BoardGameService::set_shared_store(std::unique_ptr<BoardStore> store, SharedCalls calls) {
  shared_label_ = store->label();
  shared_live_ = true;
  worker_ = std::make_unique<Worker>(std::move(store), calls == SharedCalls::kOnAThread);
}

void BoardGameService::on_shared(std::function<bool(BoardStore&)> job,
                                 std::function<void(bool ok)> done) {
  Alive alive = alive_;
  worker_->run(std::move(job), [this, alive, done = std::move(done)](
                                   bool ok, std::string why, std::vector<std::string> notes) {
    queue_->post_from_any_thread(
        [this, alive, done, ok, why = std::move(why), notes = std::move(notes)] {
          auto still = alive.lock();
          if (!still || !*still) return;
          log_notes(notes);
          if (!ok) shared_failed(why);
          done(ok);
        });
  });
}

void BoardGameService::shared_failed(const std::string& why) {
  if (!shared_live_) return;
  shared_live_ = false;
  log_->warning("leaderboard: " + shared_label_ + " unreachable (" + why +
                "); local scores are shown until the next launch");
}

void BoardGameService::local_failed(const char* what) {
  if (local_warned_) return;
  local_warned_ = true;
  log_->warning(std::string("leaderboard: the local board could not keep ") + what + ": " +
                local_->error());
}

void BoardGameService::log_notes(const std::vector<std::string>& notes) {
  for (const std::string& n : notes) log_->warning("leaderboard: " + n);
}

// The callbacks come from the scene's components: guarded, so that an answer arriving after
// its scene was unloaded reaches no one, while the service's own bookkeeping still runs.
void BoardGameService::authenticate(DoneCallback on_done) {
  on_done = queue_->guard(std::move(on_done));
  if (!local_->enter_player(kDefaultBoard, me_)) local_failed("the player's row");
  log_notes(local_->take_notes());
  Alive alive = alive_;
  auto answer = [this, alive, cb = std::move(on_done)](bool) {
    auto still = alive.lock();
    if (!still || !*still) return;
    signed_in_ = true;
    if (cb) cb(true);
  };
  if (!shared_live_) {
    queue_->post([answer] { answer(true); });
    return;
  }
  on_shared([player = me_](BoardStore& s) { return s.enter_player(kDefaultBoard, player); },
            answer);
}

void BoardGameService::load_scores(const std::string& leaderboard_id, ScoresCallback on_scores) {
  on_scores = queue_->guard(std::move(on_scores));
  board_ = leaderboard_id;
  auto entries = std::make_shared<std::vector<ScoreEntry>>();
  auto from_local = [this, leaderboard_id, entries] {
    if (!local_->load_entries(leaderboard_id, me_.user_id, entries.get())) {
      local_failed("its scores");
      entries->clear();
    }
    log_notes(local_->take_notes());
  };
  if (!shared_live_) {
    Alive alive = alive_;
    queue_->post([alive, from_local, entries, cb = std::move(on_scores)] {
      auto still = alive.lock();
      if (!still || !*still) return;
      from_local();
      if (cb) cb(*entries);
    });
    return;
  }
  on_shared([leaderboard_id, id = me_.user_id,
             entries](BoardStore& s) { return s.load_entries(leaderboard_id, id, entries.get()); },
            [from_local, entries, cb = std::move(on_scores)](bool ok) {
              if (!ok) from_local();
              if (cb) cb(*entries);
            });
}

void BoardGameService::report_score(int64_t score, const std::string& leaderboard_id,
                                    DoneCallback on_done) {
  on_done = queue_->guard(std::move(on_done));
  bool local_ok = signed_in_ && local_->report_score(leaderboard_id, me_.user_id, score, skin_);
  if (signed_in_ && !local_ok) local_failed("a score");
  if (!signed_in_ || !shared_live_) {
    if (local_ok && showing_) request_page();
    queue_->post([cb = std::move(on_done), local_ok] {
      if (cb) cb(local_ok);
    });
    return;
  }
  // A page asked before the score landed (the screen opened while the sign-in's report was on
  // its way) comes again with it.
  on_shared([leaderboard_id, id = me_.user_id, score, skin = skin_](
                BoardStore& s) { return s.report_score(leaderboard_id, id, score, skin); },
            [this, local_ok, cb = std::move(on_done)](bool ok) {
              if ((ok || local_ok) && showing_) request_page();
              if (cb) cb(ok || local_ok);
            });
}

void BoardGameService::show_leaderboard() {
  showing_ = true;
  request_page();
}

void BoardGameService::close() {
  showing_ = false;
  loading_ = false;
  ++page_serial_;  // a page still on its way is dropped
}

bool BoardGameService::rename_player(const std::string& name) {
  std::string clean;
  if (!valid_player_name(name, &clean)) return false;
  if (!local_->rename_player(me_.user_id, clean)) {
    local_failed("the name");
    return false;
  }
  me_.name = clean;
  if (shared_live_)
    on_shared([id = me_.user_id, clean](BoardStore& s) { return s.rename_player(id, clean); },
              [](bool) {});
  if (showing_) request_page();
  return true;
}

void BoardGameService::request_page() {
  loading_ = true;
  const uint64_t serial = ++page_serial_;
  page_.board_label = label();
  if (!shared_live_) {
    Alive alive = alive_;
    queue_->post([this, alive, serial] {
      auto still = alive.lock();
      if (!still || !*still || serial != page_serial_) return;
      show_page(BoardPage{}, false, false);
    });
    return;
  }
  auto rows = std::make_shared<BoardPage>();
  on_shared([board = board_, id = me_.user_id,
             rows](BoardStore& s) { return s.load_page(board, id, rows.get()); },
            [this, serial, rows](bool ok) {
              if (serial == page_serial_) show_page(*rows, true, ok);
            });
}

// The page from the shared board when it was read, else from the local one.
void BoardGameService::show_page(const BoardPage& rows, bool from_shared, bool read) {
  BoardPage page;
  bool readable = true;
  if (from_shared && read) {
    page = rows;
  } else {
    readable = local_->load_page(board_, me_.user_id, &page);
    if (!readable) {
      local_failed("its scores");
      page = BoardPage{};
    }
    log_notes(local_->take_notes());
  }
  page.board_label = label();
  page.reachable = shared_label_.empty() || (from_shared && read);
  page.problem = !page.reachable ? kUnreachable : !readable ? kUnreadable : "";
  page_ = std::move(page);
  loading_ = false;
}

}  // namespace gw
