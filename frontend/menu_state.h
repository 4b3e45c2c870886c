// The menus: the title and game-over menu's objects and buttons, its slide and size, and the
// pause screen and quit dialog. The steps are the controller's (menus.cpp, menu_title.cpp,
// pause.cpp, device_keys.cpp).
#pragma once

#include "platform/fields.h"
#include "platform/ref.h"

namespace game {

struct MenuState {
  // The menu buttons.
  struct Menu_btns {
    gw::ObjRef btn_rateme, btn_checkpoint, btn_help, btn_noadv, btn_sound, btn_nosound, btn_rating,
        btn_awards, btn_story, btn_reset_score, btn_play_checkpoint, btn_P_sound, btn_P_nosound,
        btn_P_music, btn_P_nomusic, btn_P_menu, btn_grimwheel2_link, btn_tolvex_site_link,
        btn_gw2_promo_game, btn_gw2_promo_close;
  };
  gw::ObjRef menu, menu1, menu2, menu3;
  float menu3_offs = 0;
  float menu_size = 1;
  Menu_btns btns;
  gw::ObjRef _pause, restart_from_start, Queting;

  void visit_menu_fields(gw::FieldVisitor& v);
  void visit_pause_fields(gw::FieldVisitor& v);
};

}  // namespace game
