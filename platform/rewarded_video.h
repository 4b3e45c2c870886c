// The rewarded-video advertising service: a video is shown for a placement, and the player earns
// a reward only when the service reports that it was watched to the end.
#pragma once

#include <functional>
#include <string>

namespace gw {

// How a show ended; reported exactly once per show that started.
enum class ShowResult { Failed, Skipped, Finished };

const char* show_result_name(ShowResult r);

// A video that plays inside the game's own window, so the game draws it: the desktop stand-in's.
// A real service draws its videos over the game by itself and has none of these.
class DrawnVideo {
 public:
  virtual ~DrawnVideo() = default;
  // From the show until its result has been delivered: the video has the screen, and every tap
  // and key of those frames is the video's.
  virtual bool playing() const = 0;
  virtual const std::string& placement() const = 0;
  // Seconds: how long the video runs, and how far it has run (up to its length; a skipped video
  // stops where it was skipped).
  virtual double length() const = 0;
  virtual double elapsed() const = 0;
  // The player skips the video: the show ends as skipped, its result between frames. False when
  // no video plays or the one playing is already ending.
  virtual bool skip() = 0;
};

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
  // The video the game must draw, for a service whose videos play in the game's window; none for
  // a service that draws its own.
  virtual DrawnVideo* drawn_video() { return nullptr; }
};

}  // namespace gw
