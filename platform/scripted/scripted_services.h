// Scripted stand-ins for the outside services, used by headless runs and tests. Every call is
// recorded; every answer is whatever the input script or the test says, and reaches the caller
// through the engine's service queue, between frames. A request answers nothing by itself: it
// waits for its answer (as a real service that never answers grants nothing), and an answer
// given before any request waits for the next one.
// Only the program and the tests link them: the engine gets them from its caller, through
// EngineConfig::make_services, and knows them only as services.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/game_service.h"
#include "platform/links.h"
#include "platform/outside_services.h"
#include "platform/rewarded_video.h"
#include "platform/service_queue.h"
#include "platform/share_sheet.h"

namespace gw {

// Pairs requests with answers in arrival order and posts each pair's callback to the queue.
template <class Answer>
class AnswerQueue {
 public:
  using Callback = std::function<void(const Answer&)>;
  explicit AnswerQueue(ServiceQueue& queue) : queue_(&queue) {}
  ServiceQueue& queue() const { return *queue_; }
  void request(Callback on_answer) {
    requests_.push_back(std::move(on_answer));
    pair_up();
  }
  void answer(Answer a) {
    answers_.push_back(std::move(a));
    pair_up();
  }
  size_t waiting_requests() const { return requests_.size(); }
  size_t waiting_answers() const { return answers_.size(); }

 private:
  void pair_up() {
    while (!requests_.empty() && !answers_.empty()) {
      Callback cb = std::move(requests_.front());
      Answer a = std::move(answers_.front());
      requests_.pop_front();
      answers_.pop_front();
      if (cb) queue_->post([cb = std::move(cb), a = std::move(a)] { cb(a); });
    }
  }
  ServiceQueue* queue_;
  std::deque<Callback> requests_;
  std::deque<Answer> answers_;
};

class ScriptedRewardedVideo : public RewardedVideo {
 public:
  explicit ScriptedRewardedVideo(ServiceQueue& queue) : results_(queue) {}
  bool supported() const override { return supported_; }
  bool initialized() const override { return initialized_; }
  // Recorded; the service counts as initialised at once.
  void initialize(const std::string& game_id, bool test_mode) override;
  bool is_ready(const std::string& placement) const override;
  // Recorded when a video is ready; the show then waits for a scripted result.
  void show(const std::string& placement, ResultCallback on_result) override;

  // --- what the script says ---
  void set_supported(bool s) { supported_ = s; }
  void set_ready(bool r) { ready_ = r; }
  // Ends the oldest show that is waiting, or the next one to start.
  void answer(ShowResult r) { results_.answer(r); }

  // --- what the game asked ---
  struct Initialization {
    std::string game_id;
    bool test_mode;
  };
  std::vector<Initialization> initializations;
  std::vector<std::string> shows;  // placements, in order
  size_t shows_waiting() const { return results_.waiting_requests(); }

 private:
  bool supported_ = true, initialized_ = false, ready_ = false;
  AnswerQueue<ShowResult> results_;
};

class ScriptedGameService : public GameService {
 public:
  // The identifier the signed-in player gets; scripted score lines without a user are theirs.
  static constexpr const char* kLocalUser = "local";

  explicit ScriptedGameService(ServiceQueue& queue)
      : queue_(&queue), sign_ins_(queue), reports_(queue) {}
  void activate() override { ++activations; }
  void authenticate(DoneCallback on_done) override;
  std::string local_user_id() const override { return signed_in_ ? kLocalUser : ""; }
  void load_scores(const std::string& leaderboard_id, ScoresCallback on_scores) override;
  void report_score(int64_t score, const std::string& leaderboard_id,
                    DoneCallback on_done) override;
  void show_leaderboard() override { ++leaderboard_screens; }

  // --- what the script says ---
  void answer_sign_in(bool ok) { sign_ins_.answer(ok); }
  // Entries with an empty user belong to the signed-in player.
  void answer_scores(const std::string& leaderboard_id, std::vector<ScoreEntry> entries);
  void answer_report(bool ok) { reports_.answer(ok); }

  // --- what the game asked ---
  struct Report {
    int64_t score;
    std::string leaderboard_id;
  };
  int activations = 0;
  int sign_in_requests = 0;
  int leaderboard_screens = 0;
  std::vector<std::string> score_loads;  // leaderboard identifiers, in order
  std::vector<Report> reports;

 private:
  AnswerQueue<std::vector<ScoreEntry>>& board(const std::string& id);
  ServiceQueue* queue_;
  bool signed_in_ = false;
  AnswerQueue<bool> sign_ins_;
  AnswerQueue<bool> reports_;
  std::map<std::string, std::unique_ptr<AnswerQueue<std::vector<ScoreEntry>>>> boards_;
};

class ScriptedShareSheet : public ShareSheet {
 public:
  explicit ScriptedShareSheet(ServiceQueue& queue) : closes_(queue) {}
  void share(const std::string& file, const std::string& subject, const std::string& text,
             DoneCallback on_done) override;
  // Closes the oldest open sheet (or the next): shared or cancelled.
  void answer(bool shared) { closes_.answer(shared); }

  struct Request {
    std::string file, subject, text;
  };
  std::vector<Request> requests;

 private:
  AnswerQueue<bool> closes_;
};

class RecordingLinks : public Links {
 public:
  bool open_address(const std::string& address) override {
    opened.push_back(address);
    return opens_succeed;
  }
  std::vector<std::string> opened;
  bool opens_succeed = true;
};

// The four together, as a scripted run hands them to its engine.
struct ScriptedServices {
  explicit ScriptedServices(ServiceQueue& queue) : video(queue), game(queue), share(queue) {}
  ScriptedRewardedVideo video;
  ScriptedGameService game;
  ScriptedShareSheet share;
  RecordingLinks links;
};

// Builds scripted services for an engine (EngineConfig::make_services). The engine owns them;
// `*handle`, when given, points at them from the engine's construction for as long as it lives,
// for the answers and for what the game asked.
ServiceMaker scripted_service_maker(ScriptedServices** handle = nullptr);

// Default engine settings with scripted services: a game that asks for anything gets only the
// answers its caller gives, as in a headless run.
EngineConfig scripted_config(ScriptedServices** handle = nullptr);

}  // namespace gw
