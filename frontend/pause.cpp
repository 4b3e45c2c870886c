// The pause screen: the ride display's pause button freezes game time and shows the run's score
// and best score with the sound, music, shake and intro switches; a tap that hits no switch
// resumes.
// Losing the window's focus in the middle of a ride opens it too, as desktop players expect.
#include <string>

#include "core/stored_settings.h"
#include "frontend/game_frontend.h"
#include "frontend/menu_objects.h"
#include "platform/app.h"
#include "platform/render.h"

namespace game {

void MenuState::visit_pause_fields(gw::FieldVisitor& v) {
  v.field("_pause", _pause);
  v.field("restart_from_start", restart_from_start);
  v.field("Queting", Queting);
}

gw::GameObject* GameFrontend::ride_display() const {
  return skelet_counter ? skelet_counter->parent() : nullptr;
}

gw::GameObject* GameFrontend::pause_button() const { return child_of(ride_display(), 1); }

gw::GameObject* GameFrontend::pause_shake_switch(bool full) const {
  return _pause ? _pause->find_child(full ? kPauseShakeOn : kPauseShakeOff) : nullptr;
}

void GameFrontend::show_pause_switches() {
  show_switches(btns.btn_P_sound, btns.btn_P_nosound, btns.btn_P_music, btns.btn_P_nomusic);
  show_intro_switch();
  const bool full = stored::screen_shake_on(settings());
  if (gw::GameObject* on = pause_shake_switch(true)) on->set_active(full);
  if (gw::GameObject* reduced = pause_shake_switch(false)) reduced->set_active(!full);
}

void GameFrontend::open_pause() {
  // The score line is written once, as it stands when the game stops.
  if (auto* text = text_on(child_of(_pause, 0)))
    text->text =
        "SCORE: " + std::to_string(stat_cur_score) + "\nBEST: " + std::to_string(stat_max_score);
  pause = true;
  show_pause_switches();
}

void GameFrontend::control_pause() {
  // A focus lost while the ride display was still hidden pauses as soon as it shows.
  if (window_unfocused_) pause_for_focus_loss();
  if (tapped()) {
    if (pause) {
      // The switches keep the game paused; every other tap resumes it.
      if (act(btns.btn_P_sound)) switch_sound(false);
      if (act(btns.btn_P_nosound)) switch_sound(true);
      if (act(btns.btn_P_music)) switch_music(false);
      if (act(btns.btn_P_nomusic)) switch_music(true);
      if (act(btn_P_intro)) switch_intro(false);
      if (act(btn_P_nointro)) switch_intro(true);
      // The player's "reduce screen shake": stored and saved at once, as the other switches.
      for (bool full : {true, false})
        if (act(pause_shake_switch(full))) {
          stored::save_switch(settings(), stored::kScreenShake, !full);
          click();
        }
      show_pause_switches();
      if (!busy) {
        s_play(snd.s_start_game);
        busy = true;
        pause = false;
        set_time_scale(1);
        deactivate(_pause);
        return;
      }
    } else if (_moto && _moto->rides && act(pause_button())) {
      open_pause();
      click();
    }
  }
  if (pause) {
    show_pause_switches();  // as the options panel over it may have changed them
    if (gw::GameObject* display = ride_display()) display->set_active(false);
    set_time_scale(0);
    set_active(_pause, true);
  } else {
    set_time_scale(1);
    deactivate(_pause);
  }
}

void GameFrontend::on_focus(bool focused) {
  window_unfocused_ = !focused;
  if (!focused) pause_for_focus_loss();
}

void GameFrontend::pause_for_focus_loss() {
  // Only a ride in progress stops: the title menu, the game-over screen, an open pause screen or
  // quit dialog and the promotion stay as they are, and so does the title menu's attract demo.
  if (pause || isExiting || attract_demo) return;
  if (!_moto || !_moto->rides || _moto->stay) return;
  if (btn_gw2_promo && btn_gw2_promo->active_in_hierarchy()) return;
  gw::GameObject* button = pause_button();
  if (!button || !button->active_in_hierarchy()) return;  // no pause screen to show yet
  if (!stored::pause_on_focus_loss(settings(), &app().log())) return;
  window_unfocused_ = false;  // answered: a resume while the window is still away stays resumed
  open_pause();
  // Frozen at once: the frames until the window is back must not move the ride on.
  if (gw::GameObject* display = ride_display()) display->set_active(false);
  set_time_scale(0);
  set_active(_pause, true);
}

}  // namespace game
