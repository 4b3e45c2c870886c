// Rewards for watching a rewarded video: an extra life after a crash, a checkpoint, a mega bomb,
// a skin. The extra life and the checkpoint are granted here; the shop's two grants come with the
// shop.
#include "shop/game_shop.h"

namespace game {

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
void GameShop::REWARD_megabomb() {}
void GameShop::REWARD_skin() {}

}  // namespace game
