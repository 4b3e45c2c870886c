// The controller's fields by name: what a copy of the controller carries, what the state dump
// prints and what --set can change. Nested records are listed as "record.field"; lists of
// records and of component references, which the visitor has no kind for, as a count
// ("shop.skin.count") followed by one entry per element ("shop.skin[0].name"). Each feature's
// state lists its own fields in its feature's file (visit_*_fields); this is their order.
#include "controller/game.h"

namespace game {

void GAME::visit_fields(gw::FieldVisitor& v) {
  visit_run_fields(v);
  visit_zone_fields(v);
  visit_path_fields(v);
  visit_decor_fields(v);
  visit_oil_fields(v);
  visit_skeleton_fields(v);
  visit_heart_fields(v);
  visit_track_switches(v);
  visit_lava_fields(v);
  visit_camera_fields(v);
  visit_player_fields(v);
  visit_score_fields(v);
  visit_boss_fields(v);
  visit_menu_fields(v);
  visit_pause_fields(v);
  visit_game_over_fields(v);
  visit_audio_fields(v);
  visit_leaderboard_fields(v);
  visit_photo_fields(v);
  visit_promotion_fields(v);
  visit_shop_fields(v);
  visit_reward_fields(v);
  visit_intro_switch_fields(v);
  // Kept, never read.
  v.field("AD_on", AD_on);
  v.field("need_ads", need_ads);
  v.field("isLoggingIn", isLoggingIn);
  v.field("loggedIn", loggedIn);
  v.field("ads", ads);
  v.field("stat_cur_lives", stat_cur_lives);
  v.field("skelet_counter_F", skelet_counter_F);
  v.field("part_oil", part_oil);
  v.field("mcam_off", mcam_off);
  v.field("m_Leaderboard", m_Leaderboard);
}

void GAME::copy_extra_from(const gw::Component& src) {
  promoMAT = static_cast<const GAME&>(src).promoMAT;
}

}  // namespace game
