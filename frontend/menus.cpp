// The menus: the main menu's pages and buttons. The frame step runs before the player step, so a
// tap a button takes never steers the bike; its body comes with the menus themselves.
#include "core/game.h"

namespace game {

namespace {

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

void GAME::visit_menu_fields(gw::FieldVisitor& v) {
  v.field("menu", menu);
  v.field("menu1", menu1);
  v.field("menu2", menu2);
  v.field("menu3", menu3);
  v.field("menu3_offs", menu3_offs);
  v.field("menu_size", menu_size);
  visit_btns(v, btns);
}

void GAME::control_menu() {}
void GAME::control_restart_label() {}
bool GAME::menu_hidden() { return true; }

}  // namespace game
