// Rewards for watching a rewarded video: an extra life after a crash, a checkpoint, a special
// (one more heart slot or the mega bomb), a skin. Each grant pays for the offer on screen; which
// offer that is, and whether it still stands when the video's answer comes, is reward_offer.
#include <algorithm>

#include "core/stored_settings.h"
#include "platform/app.h"
#include "platform/rewarded_video.h"
#include "platform/scene.h"
#include "shop/game_shop.h"

namespace game {

namespace {
constexpr float kRewardPitch = 1.25f;  // the pick-up sound of a reward granted

// The shop is open from load_shop until unload_shop, exactly while its list of buttons shows.
bool shop_open(const ShopState& s) {
  return s.shop.button_place && s.shop.button_place->active_self();
}
}  // namespace

void ShopState::visit_reward_fields(gw::FieldVisitor& v) {
  v.field("ADS", ADS);
  v.field("ads_timer", ads_timer);
  v.field("ads_source", ads_source);
}

bool GameShop::life4late_ad_able() {
  if (attract_demo) return false;  // the demo's crash offers nothing
  // Once per run, after a crash, only while a video is ready and no spare life is left.
  if (life4late_ad != 0 || !_moto || _moto->rides) return false;
  if (!ADS || !ADS->isReady()) return false;
  if (!player_hearts.empty()) return false;
  // A score worth saving: above 50, or above half the best.
  return stat_cur_score > 50 || static_cast<float>(stat_max_score) * 0.5f < stat_cur_score;
}

void GameShop::REWARD_add4life() {
  life4late_ad = 1;  // the offer is used up for this run
  revive_bike();
  close_life_offer();
}

void GameShop::REWARD_checkpoint() { save_reached_zone_as_checkpoint(); }

void GameShop::REWARD_megabomb() {
  // The upgrade the shop computed for the selected special. A grant never takes away what the
  // player owns, whatever those two hold.
  Spe.megabomb = Spe.megabomb || tbool;
  Spe.lifes = std::max(Spe.lifes, std::min(Spelifes, stored::kMaxHeartSlots));
  shop.cur_spe = -1;
  stored::save_specials(settings(), Spe.lifes, Spe.megabomb);
  deactivate(shop.get_new_upgrade);
  s_play_pitch(snd.take_bomb, kRewardPitch);
}

void GameShop::REWARD_skin() {
  const int i = shop.cur_shop_player;
  if (i < 0 || i >= static_cast<int>(shop.skin.size())) {
    app().log().warning("REWARD_skin: no skin " + std::to_string(i));
    return;
  }
  _skin& s = shop.skin[i];
  app().log().info("REWARD_skin " + s.name);
  s.enable = true;
  shop.cur_player = i;
  stored::save_skin_reward(settings(), i);  // owned, then in use; saved after both
  load_player();
  deactivate(player);  // the shop's preview stands in for the new bike while the shop is open
  s_play_pitch(snd.take_bomb, kRewardPitch);
}

int GameShop::reward_offer(const std::string& reward) {
  if (reward == "add4life") return life_offer_stands() ? 0 : kNoRewardOffer;
  if (reward == "checkpoint") return checkpoint_offer_stands() ? 0 : kNoRewardOffer;
  if (!shop_open(*this)) return kNoRewardOffer;
  if (reward == "skin") {
    const int i = shop.cur_shop_player;
    const bool locked = i >= 0 && i < static_cast<int>(shop.skin.size()) && !shop.skin[i].enable;
    return locked ? i : kNoRewardOffer;
  }
  if (reward == "megabomb") return shop.cur_spe >= 0 ? shop.cur_spe : kNoRewardOffer;
  return kNoRewardOffer;
}

bool GameShop::video_on_screen() {
  const gw::DrawnVideo* video = rewarded_video().drawn_video();
  return video && video->playing();
}

}  // namespace game
