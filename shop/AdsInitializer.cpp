/*
 * Shows rewarded videos for four named rewards and pays for a finished one only while the offer it
 * was asked for still stands. Each Show_ method passes its name to Show, which stores a serial and
 * the current offer in requests_ and hands the service a callback. on_frame drops requests whose
 * offer has gone; the callback enters answer, which checks serial and offer before a handler
 * passes its GameShop grant to handle_result.
 */
#include "shop/AdsInitializer.h"

#include <iterator>

#include "platform/app.h"
#include "shop/game_shop.h"

namespace game {

namespace {

// The game's account with the advert service, a build setting.
constexpr const char* kGameId = GW_ADS_GAME_ID;

// Test videos exactly in a debug build.
#ifdef NDEBUG
constexpr bool kTestMode = false;
#else
constexpr bool kTestMode = true;
#endif

std::string yes_no(bool b) { return b ? "true" : "false"; }

// The rewards by their names, in the order of the requests kept.
using Handler = void (AdsInitializer::*)(gw::ShowResult);
// The position here is also the index into requests_ and into kHandlers in answer, so all three
// must keep one order and kRewards entries.
constexpr const char* kRewardNames[] = {"add4life", "checkpoint", "megabomb", "skin"};

int reward_index(const std::string& name) {
  for (int i = 0; i < static_cast<int>(std::size(kRewardNames)); ++i)
    if (name == kRewardNames[i]) return i;
  return -1;
}

}  // namespace

void AdsInitializer::visit_fields(gw::FieldVisitor& v) { v.field("G", G); }

void AdsInitializer::on_first_run() {
  clear_cache();
  gw::RewardedVideo& ads = rewarded_video();
  app().log().info("rewarded video supported: " + yes_no(ads.supported()));
  if (ads.initialized()) return;
  app().log().info("Initialize Android");
  ads.initialize(kGameId, kTestMode);
}

void AdsInitializer::on_frame() {
  for (int i = 0; i < kRewards; ++i) {
    if (requests_[i].serial == 0 || offer_stands(i)) continue;
    // Back to serial 0, so the video's later answer no longer matches and goes to handle_result
    // without a grant.
    requests_[i] = {};
    app().log().info(std::string("rewarded video: the ") + kRewardNames[i] +
                     " offer has ended; its video pays nothing");
  }
}

bool AdsInitializer::isReady() { return rewarded_video().is_ready(kPlacement); }

void AdsInitializer::Show_add4life() { Show("add4life"); }
void AdsInitializer::Show_checkpoint() { Show("checkpoint"); }
void AdsInitializer::Show_megabomb() { Show("megabomb"); }
void AdsInitializer::Show_skin() { Show("skin"); }

// Serials only grow, so the highest one is the latest request: serials 3, 0, 5, 0 give "megabomb".
// RewardedVideoScreen reads this as it opens to choose its captions.
std::string AdsInitializer::waiting_reward() const {
  int latest = -1;
  for (int i = 0; i < kRewards; ++i)
    if (requests_[i].serial != 0 && (latest < 0 || requests_[i].serial > requests_[latest].serial))
      latest = i;
  return latest < 0 ? "" : kRewardNames[latest];
}

void AdsInitializer::Show(const std::string& resultCallback) {
  gw::RewardedVideo& ads = rewarded_video();
  gw::Log& log = app().log();
  log.info("rewarded video supported: " + yes_no(ads.supported()));
  log.info("rewarded video initialized: " + yes_no(ads.initialized()));
  bool ready = ads.is_ready(kPlacement);
  log.info(std::string("rewarded video ") + kPlacement + " ready: " + yes_no(ready));
  if (!ready) return;
  const int reward = reward_index(resultCallback);
  gw::RewardedVideo::ResultCallback on_result;
  if (reward >= 0) {
    // A new request for the offer on screen now; an older one for the same reward is over.
    GameShop* g = shop_game(G);
    // Without a controller the request is still stored, but offer_stands refuses it, so it pays
    // nothing.
    const int offer = g ? g->reward_offer(resultCallback) : GameShop::kNoRewardOffer;
    // Incremented before use: the first serial is 1, and 0 stays free to mean an empty slot.
    const uint64_t serial = ++last_serial_;
    requests_[reward] = {serial, offer};
    // The result comes in a later frame: by then this component may be gone.
    on_result = [self = gw::CompRef<AdsInitializer>(this), reward, serial](gw::ShowResult r) {
      if (self) self->answer(reward, serial, r);
    };
  }
  ads.show(kPlacement, std::move(on_result));
}

bool AdsInitializer::offer_stands(int reward) const {
  const Request& r = requests_[reward];
  GameShop* g = shop_game(G);
  // kNoRewardOffer must be ruled out first: an offer absent both then and now would otherwise
  // compare equal and pay.
  if (!g || r.serial == 0 || r.offer == GameShop::kNoRewardOffer) return false;
  // A video asked for with skin 2 previewed stops paying once skin 3 is previewed, and pays again
  // if the player returns to 2 before on_frame drops the request.
  return g->reward_offer(kRewardNames[reward]) == r.offer;
}

void AdsInitializer::answer(int reward, uint64_t serial, gw::ShowResult result) {
  // If request 7 has replaced request 5, the answer to 5 fails here and leaves 7 waiting.
  const bool waiting = requests_[reward].serial == serial;
  // Worked out before the slot is cleared, since offer_stands reads the stored request.
  const bool pays = waiting && offer_stands(reward);
  if (waiting) requests_[reward] = {};
  if (!pays) {
    handle_result(result, nullptr);
    return;
  }
  static constexpr Handler kHandlers[] = {
      &AdsInitializer::HandleShowResult_add4life,
      &AdsInitializer::HandleShowResult_checkpoint,
      &AdsInitializer::HandleShowResult_megabomb,
      &AdsInitializer::HandleShowResult_skin,
  };
  (this->*kHandlers[reward])(result);
}

void AdsInitializer::HandleShowResult_add4life(gw::ShowResult r) {
  // Only an answer whose offer still stands gets here, so a stale one never reaches
  // life_offer_video_unfinished.
  handle_result(r, &GameShop::REWARD_add4life);
  // The crashed player waits for this answer: without a reward the run goes on to game over.
  if (r != gw::ShowResult::Finished)
    if (GameShop* g = shop_game(G)) g->life_offer_video_unfinished();
}
void AdsInitializer::HandleShowResult_checkpoint(gw::ShowResult r) {
  handle_result(r, &GameShop::REWARD_checkpoint);
}
void AdsInitializer::HandleShowResult_megabomb(gw::ShowResult r) {
  handle_result(r, &GameShop::REWARD_megabomb);
}
void AdsInitializer::HandleShowResult_skin(gw::ShowResult r) {
  handle_result(r, &GameShop::REWARD_skin);
}

void AdsInitializer::handle_result(gw::ShowResult result, void (GameShop::*grant)()) {
  gw::Log& log = app().log();
  switch (result) {
    case gw::ShowResult::Failed:
      log.error("Video failed to show");
      break;
    case gw::ShowResult::Skipped:
      log.warning("The player skipped the video - DO NOT REWARD!");
      break;
    case gw::ShowResult::Finished:
      if (!grant) {  // watched, but for an offer that has left the screen
        log.warning("The video's offer has ended - NO REWARD");
        break;
      }
      if (GameShop* g = shop_game(G)) (g->*grant)();
      log.info("REWARD!");
      break;
  }
  // After the switch, so a grant has already run when the cache is cleared.
  clear_cache();
}

void AdsInitializer::clear_cache() {
  app().clear_cache();
  app().log().info("clear cache");
  app().collect_garbage();
}

}  // namespace game
