// Desktop stand-ins for the outside services, for a player at a computer: a rewarded video that
// plays for a few seconds in the game's window (the game draws it, see DrawnVideo) and counts as
// watched unless the player skips it, the leaderboard service over the player's database or a
// shared Redis server (platform/board_service.h), a share sheet that copies the picture into the
// pictures folder (platform/pictures_share.h), and links opened by the desktop's opener. None of
// them blocks.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/app.h"
#include "platform/board_service.h"
#include "platform/game_service.h"
#include "platform/links.h"
#include "platform/outside_services.h"
#include "platform/pictures_share.h"
#include "platform/rewarded_video.h"
#include "platform/service_queue.h"
#include "platform/share_sheet.h"

namespace gw {

class DesktopRewardedVideo : public RewardedVideo, public DrawnVideo {
 public:
  static constexpr double kVideoSeconds = 9.0;
  DesktopRewardedVideo(ServiceQueue& queue, Log& log, ServiceClock clock)
      : queue_(&queue), log_(&log), clock_(std::move(clock)) {}
  bool supported() const override { return true; }
  bool initialized() const override { return initialized_; }
  void initialize(const std::string& game_id, bool test_mode) override;
  bool is_ready(const std::string& placement) const override;
  // Plays for kVideoSeconds of the engine's unscaled clock and then finishes, unless skipped
  // first; a second show while one plays fails at once.
  void show(const std::string& placement, ResultCallback on_result) override;
  DrawnVideo* drawn_video() override { return this; }
  // Ready from the start; tell it otherwise to see the game without videos.
  void set_ready(bool r) { ready_ = r; }

  bool playing() const override { return playing_; }
  const std::string& placement() const override { return placement_; }
  double length() const override { return kVideoSeconds; }
  double elapsed() const override;
  bool skip() override;

 private:
  // The show's one result: the video leaves the screen as its result is handed on.
  void end(uint64_t show, ShowResult result);
  ServiceQueue* queue_;
  Log* log_;
  ServiceClock clock_;
  bool initialized_ = false, ready_ = true;
  bool playing_ = false, skipped_ = false;
  uint64_t show_serial_ = 0;  // tells a skipped show's timed end from a later show's
  double started_ = 0, skipped_at_ = 0;
  std::string placement_;
  ResultCallback on_result_;
};

class OpenerLinks : public Links {
 public:
  explicit OpenerLinks(AppServices& app) : app_(&app) {}
  bool open_address(const std::string& address) override { return app_->open_url(address); }

 private:
  AppServices* app_;
};

struct DesktopServices {
  DesktopServices(ServiceQueue& queue, AppServices& app, ServiceClock clock)
      : video(queue, app.log(), std::move(clock)),
        game(queue, app.log()),
        share(queue, app),
        links(app) {}
  DesktopRewardedVideo video;
  BoardGameService game;  // keeps the leaderboards between launches: see board_service.h
  PicturesShareSheet share;
  OpenerLinks links;
};

}  // namespace gw
