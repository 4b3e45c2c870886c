#include "shop/AdsInitializer.h"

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

bool AdsInitializer::isReady() { return rewarded_video().is_ready(kPlacement); }

void AdsInitializer::Show_add4life() { Show("add4life"); }
void AdsInitializer::Show_checkpoint() { Show("checkpoint"); }
void AdsInitializer::Show_megabomb() { Show("megabomb"); }
void AdsInitializer::Show_skin() { Show("skin"); }

void AdsInitializer::Show(const std::string& resultCallback) {
  using Handler = void (AdsInitializer::*)(gw::ShowResult);
  struct Named {
    const char* name;
    Handler handler;
  };
  static const Named handlers[] = {
      {"add4life", &AdsInitializer::HandleShowResult_add4life},
      {"checkpoint", &AdsInitializer::HandleShowResult_checkpoint},
      {"megabomb", &AdsInitializer::HandleShowResult_megabomb},
      {"skin", &AdsInitializer::HandleShowResult_skin},
  };
  gw::RewardedVideo::ResultCallback on_result;
  for (const Named& n : handlers) {
    if (resultCallback != n.name) continue;
    // The result comes in a later frame: by then this component may be gone.
    on_result = [self = gw::CompRef<AdsInitializer>(this), h = n.handler](gw::ShowResult r) {
      if (self) (self.get()->*h)(r);
    };
    break;
  }
  gw::RewardedVideo& ads = rewarded_video();
  gw::Log& log = app().log();
  log.info("rewarded video supported: " + yes_no(ads.supported()));
  log.info("rewarded video initialized: " + yes_no(ads.initialized()));
  bool ready = ads.is_ready(kPlacement);
  log.info(std::string("rewarded video ") + kPlacement + " ready: " + yes_no(ready));
  if (ready) ads.show(kPlacement, std::move(on_result));
}

void AdsInitializer::HandleShowResult_add4life(gw::ShowResult r) {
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
      if (GameShop* g = shop_game(G)) (g->*grant)();
      log.info("REWARD!");
      break;
  }
  clear_cache();
}

void AdsInitializer::clear_cache() {
  app().clear_cache();
  app().log().info("clear cache");
  app().collect_garbage();
}

}  // namespace game
