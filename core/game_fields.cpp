// The controller's fields by name: what a copy of the controller carries, what the state dump
// prints and what --set can change. Nested records are listed as "record.field"; lists of
// records and of component references, which the visitor has no kind for, as a count
// ("shop.skin.count") followed by one entry per element ("shop.skin[0].name").
#include <algorithm>
#include <string>

#include "core/game.h"

namespace game {

namespace {

constexpr int kMaxListLength = 4096;  // a count set by hand beyond this is cut back

std::string item(const char* list, size_t i, const char* field = nullptr) {
  std::string s = std::string(list) + "[" + std::to_string(i) + "]";
  if (field) s += std::string(".") + field;
  return s;
}

// The count is a member so that a copy can read it after the visit of its source has ended.
template <class T>
void visit_count(gw::FieldVisitor& v, const char* name, int& count, std::vector<T>& list) {
  count = static_cast<int>(list.size());
  v.field(std::string(name) + ".count", count);
  count = std::clamp(count, 0, kMaxListLength);
  list.resize(static_cast<size_t>(count));
}

void visit_sounds(gw::FieldVisitor& v, GAME::Sounds& s) {
  v.field("snd.GOsound", s.GOsound);
#define GW_VISIT_SOUND(name, maker) v.field("snd." #name, s.name);
  GW_EFFECT_SOUNDS(GW_VISIT_SOUND)
#undef GW_VISIT_SOUND
}

void visit_btns(gw::FieldVisitor& v, GAME::Menu_btns& b) {
  v.field("btns.btn_rateme", b.btn_rateme);
  v.field("btns.btn_checkpoint", b.btn_checkpoint);
  v.field("btns.btn_help", b.btn_help);
  v.field("btns.btn_noadv", b.btn_noadv);
  v.field("btns.btn_sound", b.btn_sound);
  v.field("btns.btn_nosound", b.btn_nosound);
  v.field("btns.btn_rating", b.btn_rating);
  v.field("btns.btn_awards", b.btn_awards);
  v.field("btns.btn_story", b.btn_story);
  v.field("btns.btn_reset_score", b.btn_reset_score);
  v.field("btns.btn_play_checkpoint", b.btn_play_checkpoint);
  v.field("btns.btn_P_sound", b.btn_P_sound);
  v.field("btns.btn_P_nosound", b.btn_P_nosound);
  v.field("btns.btn_P_music", b.btn_P_music);
  v.field("btns.btn_P_nomusic", b.btn_P_nomusic);
  v.field("btns.btn_P_menu", b.btn_P_menu);
  v.field("btns.btn_grimwheel2_link", b.btn_grimwheel2_link);
  v.field("btns.btn_tolvex_site_link", b.btn_tolvex_site_link);
  v.field("btns.btn_gw2_promo_game", b.btn_gw2_promo_game);
  v.field("btns.btn_gw2_promo_close", b.btn_gw2_promo_close);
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
  v.field("checkpoint_zone", checkpoint_zone);
  v.field("checkpoint_type", checkpoint_type);
  v.field("start_from_start_mode", start_from_start_mode);
  v.field("started_zone", started_zone);
  v.field("rfst", rfst);
  v.field("life4late_ad", life4late_ad);
  v.field("DeltaCMP", DeltaCMP);
  v.field("OldCMP", OldCMP);
  // Zones and ground.
  v.field("gr_planes", gr_planes);
  v.field("zone_color", zone_color);
  v.field("zone_length", zone_length);
  v.field("_cur_zone", _cur_zone);
  v.field("_old_zone", _old_zone);
  v.field("_next_zone", _next_zone);
  v.field("_cur_zone_part", _cur_zone_part);
  v.field("to_boss", to_boss);
  v.field("boss_dist", boss_dist);
  v.field("to_heart", to_heart);
  v.field("heart_dist", heart_dist);
  v.field("gr_number", gr_number);
  v.field("GO_obj", GO_obj);
  v.field("GO_timer", GO_timer);
  // Path.
  v.field("path", path);
  v.field("paths", paths);
  v.field("path_cur", path_cur);
  v.field("path_z", path_z);
  v.field("path_minus", path_minus);
  v.field("path_minus_go", path_minus_go);
  // Track content.
  visit_count(v, "zone", zone_count_, zone);
  for (size_t i = 0; i < zone.size(); ++i) v.field(item("zone", i, "decor"), zone[i].decor);
  v.field("universal_decor", universal_decor);
  v.field("OIL", OIL);
  v.field("skelet", skelet);
  v.field("skelet_prts", skelet_prts);
  v.field("skelet_prts2", skelet_prts2);
  v.field("player_heart_src", player_heart_src);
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
  v.field("stat_cur_score", stat_cur_score);
  v.field("stat_cur_skeletons", stat_cur_skeletons);
  v.field("stat_cur_combo", stat_cur_combo);
  v.field("stat_cur_zones", stat_cur_zones);
  v.field("stat_cur_boss", stat_cur_boss);
  v.field("stat_max_score", stat_max_score);
  v.field("sc_kill_timet", sc_kill_timet);
  v.field("kill_combo", kill_combo);
  v.field("skelet_counter", skelet_counter);
  v.field("boss_score", boss_score);
  // Boss.
  v.field("boss", boss);
  v.field("boss_source", boss_source);
  v.field("bomb_source", bomb_source);
  v.field("boss_b_timer", boss_b_timer);
  v.field("boss_b_count", boss_b_count);
  v.field("boss_flag", boss_flag);
  v.field("test_boss_mode", test_boss_mode);
  // Menus and pause.
  v.field("menu", menu);
  v.field("menu1", menu1);
  v.field("menu2", menu2);
  v.field("menu3", menu3);
  v.field("menu3_offs", menu3_offs);
  v.field("menu_size", menu_size);
  visit_btns(v, btns);
  v.field("_pause", _pause);
  v.field("restart_from_start", restart_from_start);
  v.field("Queting", Queting);
  // Game-over screen.
  v.field("stat_go_stat", stat_go_stat);
  v.field("stat_go_max_score", stat_go_max_score);
  v.field("stat_go_max_score2", stat_go_max_score2);
  v.field("stat_go_score", stat_go_score);
  v.field("stat_go_new_score", stat_go_new_score);
  v.field("stat_go_old_score", stat_go_old_score);
  v.field("show_game_rate", show_game_rate);
  v.field("game_rated4", game_rated4);
  v.field("life4late_GO", life4late_GO);
  v.field("adv_hold", adv_hold);
  // Audio.
  visit_sounds(v, snd);
  visit_count(v, "audio_src", audio_src_count_, audio_src);
  for (size_t i = 0; i < audio_src.size(); ++i) v.field(item("audio_src", i), audio_src[i]);
  v.field("cur_audio_src", cur_audio_src);
  v.field("music", music);
  v.field("cur_music", cur_music);
  v.field("volume", volume);
  v.field("sound_on", sound_on);
  v.field("music_on", music_on);
  // Leaderboard.
  v.field("GC_on", GC_on);
  v.field("leaderboardName", leaderboardName);
  v.field("leaderboardID", leaderboardID);
  // Photo and share.
  v.field("_FB", _FB);
  v.field("FB_shot", FB_shot);
  v.field("FB_share", FB_share);
  v.field("FB_watch_shot", FB_watch_shot);
  // Promotion and links.
  v.field("WEBLINKS", WEBLINKS);
  {
    // The visitor has no kind for materials: the dump shows the material by its name, and a
    // value set by hand renames the material in place (with none, it goes nowhere).
    std::string none;
    v.field("promoMAT", promoMAT ? promoMAT->name : none);
  }
  v.field("promo_show", promo_show);
  v.field("btn_gw2_promo", btn_gw2_promo);
  v.field("btn_gw2_loading", btn_gw2_loading);
  v.field("btn_gw2_promo_content", btn_gw2_promo_content);
  v.field("promo_scale", promo_scale);
  v.field("promo_waiting_timer", promo_waiting_timer);
  v.field("promo_show_limit", promo_show_limit);
  // Shop.
  v.field("shop.cur_spe", shop.cur_spe);
  v.field("shop.cur_player", shop.cur_player);
  v.field("shop.cur_shop_player", shop.cur_shop_player);
  visit_count(v, "shop.skin", skin_count_, shop.skin);
  for (size_t i = 0; i < shop.skin.size(); ++i) {
    auto& s = shop.skin[i];
    v.field(item("shop.skin", i, "name"), s.name);
    v.field(item("shop.skin", i, "go"), s.go);
    v.field(item("shop.skin", i, "enable"), s.enable);
    v.field(item("shop.skin", i, "zone_offset"), s.zone_offset);
  }
  v.field("shop.player_place", shop.player_place);
  v.field("shop.button_place", shop.button_place);
  v.field("shop.player_model", shop.player_model);
  v.field("shop.button", shop.button);
  v.field("shop.buttons", shop.buttons);
  v.field("shop.spec_buttons", shop.spec_buttons);
  v.field("shop.twist", shop.twist);
  v.field("shop.no_ad", shop.no_ad);
  v.field("shop.no_zone", shop.no_zone);
  v.field("shop.get_new_hero", shop.get_new_hero);
  v.field("shop.get_new_upgrade", shop.get_new_upgrade);
  v.field("shop.start_twist", shop.start_twist);
  v.field("shop.start_offset", shop.start_offset);
  v.field("shop.shop_offset", shop.shop_offset);
  v.field("shop.shop_offset_old", shop.shop_offset_old);
  v.field("shop.shop_press_tresshold", shop.shop_press_tresshold);
  v.field("shop.shop_tresshold_scrool", shop.shop_tresshold_scrool);
  v.field("shop.shop_offset_max", shop.shop_offset_max);
  v.field("shop.shop_offset_min", shop.shop_offset_min);
  v.field("shop.special", shop.special);
  v.field("tbool", tbool);
  v.field("Spelifes", Spelifes);
  // Rewards.
  v.field("ADS", ADS);
  v.field("ads_timer", ads_timer);
  v.field("ads_source", ads_source);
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
