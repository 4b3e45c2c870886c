// The rewarded-video wrapper: starts the advert service, tells whether a video is ready, shows
// one for a reward and hands a video watched to the end to the controller's grant. One video
// placement serves every reward; the result comes back later, between frames.
#pragma once

#include <string>

#include "core/game_ref.h"
#include "platform/component.h"
#include "platform/rewarded_video.h"

namespace game {

class GameShop;

class AdsInitializer : public gw::Component {
  GW_COMPONENT(AdsInitializer)
 public:
  static constexpr const char* kPlacement = "newRewardedVideo";

  GameRef G;  // the controller whose grants a finished video calls

  void visit_fields(gw::FieldVisitor& v) override;
  // Clears the cache and starts the service unless it already runs.
  void on_first_run() override;

  bool isReady();
  // Each asks for a video whose result goes to its own reward.
  void Show_add4life();
  void Show_checkpoint();
  void Show_megabomb();
  void Show_skin();
  void clear_cache();

 private:
  // Shows a video when one is ready; the result handler is picked by the reward's name, and an
  // unknown name shows the video with no handler. Nothing happens without a ready video.
  void Show(const std::string& resultCallback);
  void HandleShowResult_add4life(gw::ShowResult result);
  void HandleShowResult_checkpoint(gw::ShowResult result);
  void HandleShowResult_megabomb(gw::ShowResult result);
  void HandleShowResult_skin(gw::ShowResult result);
  // Only a finished video grants; every result clears the cache.
  void handle_result(gw::ShowResult result, void (GameShop::*grant)());
};

}  // namespace game
