// The controller's fields by name: what a copy of the controller carries, what the state dump
// prints and what --set can change. Nested records are listed as "record.field"; lists of
// records and of component references, which the visitor has no kind for, as a count
// ("shop.skin.count") followed by one entry per element ("shop.skin[0].name"). A feature with
// a file of its own lists its fields there (visit_*_fields), called here in the listing order.
#include "core/field_lists.h"
#include "core/game.h"

namespace game {

namespace {

// What the zone and timing counters can hold; values set by hand outside are refused, since the
// counters step by one from there and would overflow or index past the zone colours.
constexpr gw::FieldRange<int> kZoneIndex{0, 4};         // one of the five zone colours
constexpr gw::FieldRange<int> kZoneLength{1, 1000};     // planes per zone
constexpr gw::FieldRange<int> kZonePart{0, 1000};       // planes into the zone, below its length
constexpr gw::FieldRange<int> kZonesApart{1, 1000000};  // zones between bosses, between hearts
constexpr gw::FieldRange<int> kPoolIndex{0, kMaxListLength};

void visit_sounds(gw::FieldVisitor& v, GAME::Sounds& s) {
  v.field("snd.GOsound", s.GOsound);
#define GW_VISIT_SOUND(name, maker) v.field("snd." #name, s.name);
  GW_EFFECT_SOUNDS(GW_VISIT_SOUND)
#undef GW_VISIT_SOUND
}

}  // namespace

void GAME::visit_fields(gw::FieldVisitor& v) {
  // Run flow.
  v.field("busy", busy);
  v.field("restart", restart);
  v.field("pause", pause);
  v.field("isExiting", isExiting);
  v.field("fon", fon);
  v.field("fon_timer", fon_timer);
  v.field("checkpoint_zone", checkpoint_zone, kZoneCount);
  v.field("checkpoint_type", checkpoint_type);
  v.field("start_from_start_mode", start_from_start_mode);
  v.field("started_zone", started_zone, kZoneCount);
  v.field("rfst", rfst);
  v.field("life4late_ad", life4late_ad);
  v.field("attract_demo", attract_demo);
  v.field("DeltaCMP", DeltaCMP);
  v.field("OldCMP", OldCMP);
  // Zones and ground.
  v.field("gr_planes", gr_planes);
  v.field("zone_color", zone_color);
  v.field("zone_length", zone_length, kZoneLength);
  v.field("_cur_zone", _cur_zone, kZoneIndex);
  v.field("_old_zone", _old_zone, kZoneIndex);
  v.field("_next_zone", _next_zone, kZoneIndex);
  v.field("_cur_zone_part", _cur_zone_part, kZonePart);
  v.field("to_boss", to_boss, kCountdown);
  v.field("boss_dist", boss_dist, kZonesApart);
  v.field("to_heart", to_heart, kZoneCount);
  v.field("heart_dist", heart_dist, kZonesApart);
  v.field("gr_number", gr_number);
  v.field("GO_obj", GO_obj);
  v.field("GO_timer", GO_timer, kFrameCount);
  // Path.
  v.field("path", path);
  v.field("paths", paths);
  v.field("path_cur", path_cur, {0, kPathPieces - 1});
  v.field("path_z", path_z);
  v.field("path_minus", path_minus);
  v.field("path_minus_go", path_minus_go);
  // Track content.
  visit_decor_fields(v);
  visit_oil_fields(v);
  visit_skeleton_fields(v);
  visit_heart_fields(v);
  // The switches of those population steps, listed after all of their templates.
  v.field("decor_on", decor_on);
  v.field("universal_decor_on", universal_decor_on);
  v.field("oil_on", oil_on);
  v.field("skelet_on", skelet_on);
  // Lava.
  v.field("gr_lava", gr_lava);
  v.field("Set_lava_border", Set_lava_border);
  v.field("lava_border", lava_border);
  v.field("lava_timer", lava_timer);
  // Camera.
  v.field("cam", cam);
  v.field("cam2ang", cam2ang);
  v.field("cam_ang", cam_ang);
  v.field("cam_ang_go", cam_ang_go);
  v.field("turn_cam_on", turn_cam_on);
  v.field("turn_timer", turn_timer);
  v.field("sign_left", sign_left);
  v.field("sign_right", sign_right);
  v.field("sign_alarm", sign_alarm);
  v.field("start_guide", start_guide);
  // Player, lives, bombs.
  v.field("player", player);
  v.field("_moto", _moto);
  v.field("god_on", god_on);
  v.field("player_hearts", player_hearts);
  v.field("cam_hearts", cam_hearts);
  v.field("hearts_trail", hearts_trail);
  v.field("Spe.megabomb", Spe.megabomb);
  v.field("Spe.lifes", Spe.lifes);
  v.field("player_take_bomb", player_take_bomb);
  v.field("bomb_arrow", bomb_arrow);
  // Score.
  v.field("stat_cur_score", stat_cur_score, kScoreCount);
  v.field("stat_cur_skeletons", stat_cur_skeletons, kScoreCount);
  v.field("stat_cur_combo", stat_cur_combo, kScoreCount);
  v.field("stat_cur_zones", stat_cur_zones, kZoneCount);
  v.field("stat_cur_boss", stat_cur_boss, kZoneCount);
  v.field("stat_max_score", stat_max_score);
  v.field("sc_kill_timet", sc_kill_timet);
  v.field("kill_combo", kill_combo, kStreakKills);
  v.field("skelet_counter", skelet_counter);
  v.field("boss_score", boss_score);
  visit_boss_fields(v);
  visit_menu_fields(v);
  visit_pause_fields(v);
  // Game-over screen.
  v.field("stat_go_stat", stat_go_stat);
  v.field("stat_go_max_score", stat_go_max_score);
  v.field("stat_go_max_score2", stat_go_max_score2);
  v.field("stat_go_score", stat_go_score);
  v.field("stat_go_new_score", stat_go_new_score);
  v.field("stat_go_old_score", stat_go_old_score);
  v.field("show_game_rate", show_game_rate, kCountdown);
  v.field("game_rated4", game_rated4);
  v.field("life4late_GO", life4late_GO);
  v.field("adv_hold", adv_hold);
  // Audio.
  visit_sounds(v, snd);
  visit_count(v, "audio_src", audio_src_count_, audio_src);
  for (size_t i = 0; i < audio_src.size(); ++i) v.field(list_item("audio_src", i), audio_src[i]);
  v.field("cur_audio_src", cur_audio_src, kPoolIndex);
  visit_music_fields(v);
  v.field("volume", volume);
  v.field("sound_on", sound_on);
  v.field("music_on", music_on);
  visit_leaderboard_fields(v);
  visit_photo_fields(v);
  visit_promotion_fields(v);
  visit_shop_fields(v);
  visit_reward_fields(v);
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
