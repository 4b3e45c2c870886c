// Rewards for watching a rewarded video: an extra life after a crash, a checkpoint, a mega bomb,
// a skin. No advert service yet, so no extra-life offer.
#include "core/game.h"

namespace game {

void GAME::visit_reward_fields(gw::FieldVisitor& v) {
  v.field("ADS", ADS);
  v.field("ads_timer", ads_timer);
  v.field("ads_source", ads_source);
}

bool GAME::life4late_ad_able() { return false; }
void GAME::REWARD_add4life() {}
void GAME::REWARD_checkpoint() {}
void GAME::REWARD_megabomb() {}
void GAME::REWARD_skin() {}

}  // namespace game
