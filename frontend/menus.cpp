// The menu's frame: the restart label, the extra-life offer, which form the menu takes this frame
// (none, the title menu, the game-over screen or the transition to the next run) and the zoom and
// position of the menu root that every form shares. The menu has no state of its own: its form
// follows from the run. It runs before the player step, so a tap a button takes never steers the
// bike.
#include "bike/motobike.h"
#include "frontend/game_frontend.h"
#include "platform/render.h"

namespace game {

namespace {

void visit_btns(gw::FieldVisitor& v, GameFrontend::Menu_btns& b) {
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

void MenuState::visit_menu_fields(gw::FieldVisitor& v) {
  v.field("menu", menu);
  v.field("menu1", menu1);
  v.field("menu2", menu2);
  v.field("menu3", menu3);
  v.field("menu3_offs", menu3_offs);
  v.field("menu_size", menu_size);
  visit_btns(v, btns);
}

namespace {

constexpr float kMenuZoomOut = 8;  // menu_size lost per second on the way back to 1

bool rides(const gw::CompRef<RideBike>& m) { return m && m->rides; }

}  // namespace

void GameFrontend::control_menu() {
  const float dt = time().delta_time();
  control_restart_label();
  control_life_offer();  // in every frame, whether or not a menu shows
  gw::GameObject* ride_display = skelet_counter ? skelet_counter->parent() : nullptr;
  if (menu_hidden()) {
    deactivate(menu);
    deactivate(menu1);
    deactivate(menu2);
    deactivate(menu3);
    if (ride_display && !pause) ride_display->set_active(true);
    last_menu_form_ = MenuForm::Hidden;
    return;
  }
  if (ride_display) ride_display->set_active(false);
  deactivate(sign_left);
  deactivate(sign_right);
  deactivate(sign_alarm);
  // A new showing (at launch and at every game over) sets the game-over screen up; the title
  // menu hides its panels again at once.
  const bool new_showing = menu ? !menu->active_self() : last_menu_form_ == MenuForm::Hidden;
  if (new_showing) game_over_setup();
  set_active(menu, true);
  set_active(menu1, true);
  set_active(menu2, true);
  if (rides(_moto)) {
    deactivate(menu1);
    deactivate(menu2);
  }
  // The title branch also covers the fade rising after a game over, which slides the panels away.
  const bool fade_rising = fon && fon->transform().local_position().y < 0;
  if (fade_rising || rides(_moto)) {
    control_title_menu();
    last_menu_form_ = MenuForm::Title;
  } else {
    // A bike killed while the title menu still shows (at the start line, or in the frame its
    // ride starts) moves into the game-over form without a new showing: set it up here as a new
    // showing would, title panel off, or the screen shows the previous run's statistics over the
    // title buttons and never counts down.
    if (!new_showing && last_menu_form_ == MenuForm::Title) {
      deactivate(menu3);
      game_over_setup();
    }
    control_game_over();
    last_menu_form_ = MenuForm::GameOver;
  }
  // Shared end: the zoom, and the root following the title panel toward the shop but not toward
  // the help panel.
  if (menu) {
    menu->transform().set_local_scale({menu_size, menu_size, 1});
    float x = menu3 ? menu3->transform().local_position().x : 0;
    if (x < 0) x = 0;
    menu->transform().set_local_position({x, 0, 0});
  }
  // The zoom waits out the first frames after a crash.
  if (restart < 0 && !rides(_moto)) return;
  if (menu_size > 1) {
    menu_size -= kMenuZoomOut * dt;
    if (menu_size < 1) menu_size = 1;
  }
}

// The label that flashes when a run restarts from the first zone: its tint fades with the time
// left.
void GameFrontend::control_restart_label() {
  if (rfst > 0) {
    set_active(restart_from_start, true);
    auto* r = restart_from_start ? restart_from_start->get_component<gw::Renderer>() : nullptr;
    if (r) r->material().set_tint_color({1.1f * rfst, 1.25f * rfst, rfst, 1});
    rfst -= time().delta_time();
    if (rfst < 0) rfst = 0;
  } else {
    deactivate(restart_from_start);
  }
}

// Hidden while a ride is under way, while a crashed bike has a spare life, while the extra-life
// offer applies and while its advert holds the screen; shown at the start line and at game over.
bool GameFrontend::menu_hidden() {
  const bool riding = rides(_moto);
  if (riding && !_moto->stay) return true;
  if (!riding && !player_hearts.empty()) return true;
  if (life4late_ad_able()) return true;
  return adv_hold > 0;
}

}  // namespace game
