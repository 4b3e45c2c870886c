// The rewarded-video advertising service: a video is shown for a placement, and the player earns
// a reward only when the service reports that it was watched to the end.
#pragma once

#include <functional>
#include <string>

namespace gw {

// How a show ended; reported exactly once per show that started.
enum class ShowResult { Failed, Skipped, Finished };

const char* show_result_name(ShowResult r);

class RewardedVideo {
 public:
  using ResultCallback = std::function<void(ShowResult)>;
  virtual ~RewardedVideo() = default;

  virtual bool supported() const = 0;
  virtual bool initialized() const = 0;
  // `game_id` is the game's account with the service; test mode shows test videos only.
  virtual void initialize(const std::string& game_id, bool test_mode) = 0;
  virtual bool is_ready(const std::string& placement) const = 0;
  // Shows a video when one is ready; the result comes between frames, never inside this call.
  // When none is ready nothing is shown and no result ever comes.
  virtual void show(const std::string& placement, ResultCallback on_result) = 0;
};

}  // namespace gw
