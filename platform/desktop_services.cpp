#include "platform/desktop_services.h"

#include <algorithm>
#include <vector>

namespace gw {

void DesktopRewardedVideo::initialize(const std::string& game_id, bool test_mode) {
  initialized_ = true;
  log_->info("rewarded video: stand-in for " + game_id + (test_mode ? " (test mode)" : ""));
}

bool DesktopRewardedVideo::is_ready(const std::string& /*placement*/) const {
  return initialized_ && ready_;
}

void DesktopRewardedVideo::show(const std::string& placement, ResultCallback on_result) {
  if (!is_ready(placement)) return;
  if (playing_) {
    queue_->post([cb = std::move(on_result)] {
      if (cb) cb(ShowResult::Failed);
    });
    return;
  }
  playing_ = true;
  skipped_ = false;
  placement_ = placement;
  on_result_ = std::move(on_result);
  started_ = clock_();
  const uint64_t show = ++show_serial_;
  log_->info("rewarded video: playing " + placement);
  queue_->post_at(started_ + kVideoSeconds, [this, show] {
    if (!skipped_) end(show, ShowResult::Finished);
  });
}

double DesktopRewardedVideo::elapsed() const {
  if (!playing_) return 0;
  const double seen = (skipped_ ? skipped_at_ : clock_()) - started_;
  return seen < 0 ? 0 : seen > kVideoSeconds ? kVideoSeconds : seen;
}

bool DesktopRewardedVideo::skip() {
  if (!playing_ || skipped_) return false;
  skipped_ = true;
  skipped_at_ = clock_();
  log_->info("rewarded video: skipped " + placement_);
  queue_->post([this, show = show_serial_] { end(show, ShowResult::Skipped); });
  return true;
}

void DesktopRewardedVideo::end(uint64_t show, ShowResult result) {
  if (show != show_serial_ || !playing_) return;  // a result for a show that has ended already
  playing_ = false;
  ResultCallback cb = std::move(on_result_);
  on_result_ = nullptr;
  if (cb) cb(result);
}

void LocalGameService::authenticate(DoneCallback on_done) {
  queue_->post([this, cb = std::move(on_done)] {
    signed_in_ = true;
    if (cb) cb(true);
  });
}

void LocalGameService::load_scores(const std::string& leaderboard_id, ScoresCallback on_scores) {
  std::vector<ScoreEntry> entries;
  auto it = boards_.find(leaderboard_id);
  if (it != boards_.end()) {
    std::vector<std::pair<std::string, int64_t>> rows(it->second.begin(), it->second.end());
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [user, score] : rows) entries.push_back({user, std::to_string(score)});
  }
  queue_->post([cb = std::move(on_scores), entries = std::move(entries)] {
    if (cb) cb(entries);
  });
}

void LocalGameService::report_score(int64_t score, const std::string& leaderboard_id,
                                    DoneCallback on_done) {
  bool ok = signed_in_;
  if (ok) {
    auto& best = boards_[leaderboard_id];
    auto [it, fresh] = best.emplace(kLocalUser, score);
    if (!fresh) it->second = std::max(it->second, score);
  }
  queue_->post([cb = std::move(on_done), ok] {
    if (cb) cb(ok);
  });
}

void LocalGameService::show_leaderboard() {
  if (boards_.empty()) log_->info("leaderboard: no scores yet");
  for (const auto& [board, users] : boards_)
    for (const auto& [user, score] : users)
      log_->info("leaderboard " + board + ": " + user + " " + std::to_string(score));
}

}  // namespace gw
