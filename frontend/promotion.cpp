// The promotion overlay for the sequel: once the splash screen is gone its picture grows in, with
// a button to the sequel's store page and one that closes it. While it shows, its frame step takes
// the place of the menus and the player step, effects are muted and the device keys and the pause
// screen are left alone. It shows on a few launches of each version: every launch on which a
// button closes it counts one off the version's stored limit.
#include "core/stored_settings.h"
#include "frontend/game_frontend.h"
#include "frontend/menu_objects.h"
#include "platform/animation.h"
#include "platform/app.h"
#include "platform/settings.h"

namespace game {

namespace {
constexpr float kSplashWaitCap = 6;     // the wait counter stops here
constexpr float kSplashWaitLimit = 5;   // after this much, the picture grows in regardless
constexpr float kWaitStepMax = 0.02f;   // a long frame counts no more than this toward the wait
constexpr float kGrowStepMax = 0.025f;  // nor toward the growth
constexpr float kGrowRate = 2;          // growth parameter per second
constexpr float kGrowMin = -0.5f, kGrowMax = 1;
constexpr float kGrownEnough = 0.99f;  // the buttons take taps only beyond this

float clamped(float v, float lo, float hi) { return v < lo ? lo : v > hi ? hi : v; }
}  // namespace

void PromotionState::visit_promotion_fields(gw::FieldVisitor& v) {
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
  v.field("promo_show_limit", promo_show_limit, {0, stored::kMaxPromoShowings});
}

void GameFrontend::count_promo_showing() {
  promo_show_limit -= 1;
  stored::write_promo_limit(settings(), app().version(), promo_show_limit);
  // Saved at once: a launch whose showing was counted must not show it again after a crash.
  settings().save();
}

void GameFrontend::restore_sound_after_promo() {
  if (!stored::switch_on(settings(), stored::kSound)) {
    sound_on = false;
  } else {
    sound_on = true;
    deactivate(btns.btn_nosound);
    set_active(btns.btn_sound, true);
  }
  click();  // the effect volume is still 0 in this frame: silent
}

void GameFrontend::control_promo() {
  const float dt = time().delta_time();
  // Effects are muted while the overlay shows; the stored switch stays as the player left it.
  deactivate(gr_number);
  sound_on = false;
  set_active(btns.btn_nosound, true);
  deactivate(btns.btn_sound);
  // Wait for the splash screen to go, for five seconds at most, then grow the picture in.
  if (promo_waiting_timer < kSplashWaitCap) promo_waiting_timer += clamped(dt, 0, kWaitStepMax);
  if (!app().splash_showing() || promo_waiting_timer > kSplashWaitLimit) {
    promo_scale =
        clamped(promo_scale + kGrowRate * clamped(dt, 0, kGrowStepMax), kGrowMin, kGrowMax);
    deactivate(btn_gw2_loading);
    set_active(btn_gw2_promo_content, true);
  }
  if (btn_gw2_promo_content)
    btn_gw2_promo_content->transform().set_local_scale(promo_show.evaluate(promo_scale));
  // The buttons answer only once the picture has grown in.
  if (tapped() && promo_scale > kGrownEnough) {
    if (act(btns.btn_gw2_promo_close)) {
      deactivate(btn_gw2_promo);
      set_active(gr_number, true);
      count_promo_showing();
      restore_sound_after_promo();
    }
    if (act(btns.btn_gw2_promo_game)) {
      set_active(gr_number, true);
      count_promo_showing();
      if (WEBLINKS)
        if (const web_link* promoted = WEBLINKS->current_promo()) WEBLINKS->open_link(*promoted);
      deactivate(btn_gw2_promo);
      restore_sound_after_promo();
    }
  }
  // The music switch as it stands; the music keeps playing under the overlay.
  if (auto* player = get_component<gw::AudioSource>()) player->volume = music_on ? 1.0f : 0.0f;
  set_active(btns.btn_noadv, music_on);
  set_active(btns.btn_story, !music_on);
  // Nothing of the ride or the title shows behind it.
  if (gw::GameObject* display = ride_display()) display->set_active(false);
  deactivate(menu3);
  play_state(btns.btn_rateme, "none");
}

std::shared_ptr<gw::Texture> GameFrontend::current_promo_picture() {
  const web_link* promoted = WEBLINKS ? WEBLINKS->current_promo() : nullptr;
  return promoted ? promoted->tex2D : nullptr;
}

}  // namespace game
