// The extra-life offer after a crash with no spare life: a rewarded video for one more go. The
// offer holds the menu back while the video plays; the hold always ends, so a player whose video
// is skipped, fails or never answers reaches the game-over screen instead of waiting for good.
#include "frontend/game_frontend.h"
#include "frontend/menu_objects.h"

namespace game {

namespace {
constexpr float kOfferShows = 0.5f;  // seconds after the crash
constexpr float kOfferTakesTaps = 1.0f;
constexpr float kVideoHold = 20;  // the longest the menu waits for the video's answer
const gw::Vec3 kOfferSlideIn{2, 0, 0};
}  // namespace

void GameFrontend::control_life_offer() {
  if (life4late_ad_able()) {
    // The content's easing widgets bring the offer's parts back from these start offsets.
    if (restart > kOfferShows && life4late_GO && !life4late_GO->active_self()) {
      life4late_GO->set_active(true);
      if (life4late_GO->child_count() > 0) {
        gw::Transform& t = life4late_GO->child(0)->transform();
        t.set_local_position(t.local_position() + kOfferSlideIn);
      }
      if (life4late_GO->child_count() > 1) life4late_GO->child(1)->transform().set_local_scale(0);
    }
    if (tapped() && adv_hold == 0 && restart > kOfferTakesTaps) {
      gw::GameObject* take = child_of(life4late_GO, 0);
      if (take && act(take)) {
        adv_hold = kVideoHold;
        if (ADS) ADS->Show_add4life();
        return;  // the hold starts counting in the next frame
      }
      if (!busy) {  // a tap beside the offer declines it for this run
        life4late_ad = -1;
        busy = true;
      }
    }
  } else if (adv_hold == 0) {
    deactivate(life4late_GO);
  }
  // The hold counts down whether or not a video stays ready. A hold that runs out heard no
  // answer: the offer counts as declined, and the game-over screen follows.
  if (adv_hold > 0) {
    adv_hold -= time().delta_time();
    if (adv_hold <= 0) end_life_offer_hold();
  }
}

void GameFrontend::life_offer_video_unfinished() {
  if (adv_hold > 0) end_life_offer_hold();
}

bool GameFrontend::life_offer_stands() {
  // Once the hold is over, or the bike rides again, or the life is used up for this run, a late
  // answer must not bring a bike back from the game-over screen or from the next run.
  return adv_hold > 0 && life4late_ad == 0 && _moto && !_moto->rides && !attract_demo;
}

void GameFrontend::close_life_offer() {
  adv_hold = 0;
  deactivate(life4late_GO);
}

void GameFrontend::end_life_offer_hold() {
  adv_hold = 0;
  if (life4late_ad == 0) life4late_ad = -1;
}

}  // namespace game
