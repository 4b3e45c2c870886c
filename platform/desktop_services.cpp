/*
 * Plays one pretend video at a time on the service clock. Starting a show queues a timed finish,
 * skipping queues an early one, and both reach end through the service queue. The show's serial
 * and the playing flag let only the first deliver a result.
 */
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
  // Returns without ever calling on_result, so a caller that needs an answer must check is_ready
  // first.
  if (!is_ready(placement)) return;
  // The answer goes to the scene that asked, or nowhere once it has been unloaded.
  on_result = queue_->guard(std::move(on_result));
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
  // Show 1 skipped at 3 s, show 2 begun at 5 s: the timer of show 1 fires at 9 s, finds serial 2
  // and stops here.
  if (show != show_serial_ || !playing_) return;  // a result for a show that has ended already
  playing_ = false;
  // Moved out before the call, so a callback that starts another show does not lose its new
  // callback.
  ResultCallback cb = std::move(on_result_);
  on_result_ = nullptr;
  if (cb) cb(result);
}

}  // namespace gw
