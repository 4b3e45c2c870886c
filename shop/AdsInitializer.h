// The rewarded-video wrapper: starts the advert service, tells whether a video is ready, shows
// one for a reward and hands a video watched to the end to the controller's grant. One video
// placement serves every reward; the result comes back later, between frames.
//
// Each video shown is a request for the offer on screen when it was asked for (the controller's
// reward_offer). The request ends when its answer comes, or when its offer leaves the screen
// first: an answer that comes after that, even a finished one, pays nothing.
#pragma once

#include <cstdint>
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
  // Ends the requests whose offer has left the screen.
  void on_frame() override;

  bool isReady();
  // Each asks for a video whose result goes to its own reward.
  void Show_add4life();
  void Show_checkpoint();
  void Show_megabomb();
  void Show_skin();
  void clear_cache();

  // The reward of the latest request still waiting for its answer, or the empty text.
  std::string waiting_reward() const;

 private:
  static constexpr int kRewards = 4;  // add4life, checkpoint, megabomb, skin
  struct Request {
    uint64_t serial = 0;  // 0: none waits
    int offer = 0;        // the offer it pays for (GameShop::reward_offer)
  };

  // Shows a video when one is ready; the result handler is picked by the reward's name, and an
  // unknown name shows the video with no handler. Nothing happens without a ready video.
  void Show(const std::string& resultCallback);
  void HandleShowResult_add4life(gw::ShowResult result);
  void HandleShowResult_checkpoint(gw::ShowResult result);
  void HandleShowResult_megabomb(gw::ShowResult result);
  void HandleShowResult_skin(gw::ShowResult result);
  // Only a finished video grants; every result clears the cache. Without a grant (the offer has
  // ended) the result is only logged.
  void handle_result(gw::ShowResult result, void (GameShop::*grant)());

  // The answer to request `serial` for reward `reward`: its handler when the request still waits
  // and its offer stands, else the result is only logged.
  void answer(int reward, uint64_t serial, gw::ShowResult result);
  bool offer_stands(int reward) const;

  Request requests_[kRewards];
  uint64_t last_serial_ = 0;
};

}  // namespace game
