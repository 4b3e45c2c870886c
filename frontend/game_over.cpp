// The game-over screen: the set-up in the first frame of a showing (statistics, scores, the
// card's start pose, the checkpoint offer) and the per-frame branch (card, rate-me prompt,
// checkpoint offer, panels sliding in).
#include <string>

#include "core/field_lists.h"
#include "core/stored_settings.h"
#include "frontend/game_frontend.h"
#include "frontend/menu_objects.h"
#include "platform/animation.h"
#include "platform/links.h"
#include "platform/scene.h"

namespace game {

namespace {

// The game's page in the app store, kept by the engine's link service under this name.
constexpr const char* kStorePage = "store_page";
constexpr int kBigScore = 1000;      // from here on the score texts use the smaller fonts
constexpr int kRatePromptEvery = 4;  // showings between two rate-me pop-ups
constexpr int kRatePromptMinScore = 11;
// A tap on these buttons this soon after the crash is taken but does nothing, so a tap meant
// for the ride does not open the store or spend a video.
constexpr float kRateMeDelay = 1.5f;
constexpr float kCheckpointDelay = 1.3f;
constexpr float kCardDelay = 0.75f;
constexpr float kSlideSpeed = 80;            // game-over panels, units per second
constexpr float kCheckpointSlideSpeed = 60;  // the checkpoint offer
constexpr float kCheckpointRestX = 4.8f;
constexpr float kCheckpointSwishX = 6;
const gw::Vec3 kCheckpointRest{kCheckpointRestX, 0.9f, 0.46f};
const gw::Vec3 kRateMeAside{100, 0, 0};  // the rate-me button leaves the screen by this much
constexpr float kClickPitch = 1.5f;

gw::Vec3 ease(gw::Vec3 v, gw::Vec3 target, float k) { return v + (target - v) * k; }

// The card eases to its place (small) or to the middle of the screen (enlarged).
struct CardPose {
  gw::Vec3 position;
  float position_rate;
  float scale;
  float scale_rate;
  gw::Vec3 euler;
  float euler_rate;
};
const CardPose kCardSmall{{-4.54f, 0.2f, -0.64f}, 15, 5.5f, 10, {0, 180, 15}, 7.5f};
const CardPose kCardEnlarged{{-1, 0, -1.64f}, 25, 15, 25, {0, 180, 0}, 25};

}  // namespace

void GameFrontend::game_over_setup() {
  // The bosses of this run: a run from a checkpoint starts counting at one boss per three zones
  // before it. It is the zone the run started from that counts, not the checkpoint saved since.
  const int bosses = stat_cur_boss - started_zone / 3;
  set_text(text_on(stat_go_stat),
           "Achieved\n<b>ZONE " + std::to_string(stat_cur_zones) +
               "</b>\n<size=14>\n</size><size=30>skeletons: " + std::to_string(stat_cur_skeletons) +
               "\ncombo: " + std::to_string(stat_cur_combo) +
               "\nbosses: " + std::to_string(bosses) + "</size>");

  // The card starts large and turned away, and the game-over branch eases it to its place.
  if (FB_shot) {
    gw::Transform& t = FB_shot->transform();
    t.set_local_position(t.local_position() + gw::Vec3{-10, 0.2f, -0.64f});
    t.set_local_scale({6.5f, 6.5f, 6.5f});
    t.set_local_euler_angles({90, 180, 170});
  }
  // The showings of the attract demo bring no player's prompt nearer.
  if (!attract_demo) show_game_rate -= 1;

  // Only a score above the best is a new best; a ride of the attract demo is never kept. Set up
  // again in the same run, the screen shows the run's new best as before, without the fanfare.
  if (stat_max_score < stat_cur_score && !attract_demo) {
    stat_max_score = stat_cur_score;
    new_best_this_run_ = true;
    s_play(snd.s_new_score);
    stored::save_max_score(settings(), stat_max_score);
  }
  set_active(stat_go_new_score, new_best_this_run_);
  set_active(stat_go_old_score, !new_best_this_run_);
  set_text(text_on(stat_go_score), std::to_string(stat_cur_score),
           stat_cur_score < kBigScore ? 180 : 130);
  const std::string best = std::to_string(stat_max_score);
  set_text(text_on(stat_go_max_score), best, stat_max_score < kBigScore ? 150 : 110);
  set_text(text_on(stat_go_max_score2), best);

  // The menu zooms in and the panels slide in from above and below.
  menu_size = 5;
  if (menu1) menu1->transform().set_local_position({0, 55, 3});
  if (menu2) menu2->transform().set_local_position({0, -60, 3});

  deactivate(btns.btn_checkpoint);
  if (checkpoint_offer_applies()) {
    gw::TextMesh* title = text_on(child_of(btns.btn_checkpoint, 1));
    gw::TextMesh* detail = text_on(child_of(btns.btn_checkpoint, 2));
    if (checkpoint_zone >= stat_cur_zones) {  // the saved checkpoint lies beyond the zone reached
      set_text(title, "Overwrite \n<b>CHECKPOINT</b>");
      set_text(detail, "<color=#ffffff>at zone " + std::to_string(checkpoint_zone) + "?</color>");
    } else {
      set_text(title, "Make a \n<b>CHECKPOINT?</b>");
      set_text(detail, "watch an ad");
    }
    set_active(btns.btn_checkpoint, true);
  }
}

bool GameFrontend::checkpoint_offer_applies() {
  if (attract_demo) return false;
  // Only a run that got beyond where it began, and not exactly to the saved checkpoint.
  if (started_zone >= stat_cur_zones || stat_cur_zones == checkpoint_zone) return false;
  // Moving the checkpoint back is free; moving it on costs a video.
  return checkpoint_zone >= stat_cur_zones || (ADS && ADS->isReady());
}

bool GameFrontend::checkpoint_offer_stands() {
  // The screen stands from the crash until the player's tap starts the fade to the next run.
  const bool moved_on = fon && fon->transform().local_position().y < 0;
  return last_menu_form_ == MenuForm::GameOver && _moto && !_moto->rides && !moved_on &&
         !attract_demo;
}

void GameFrontend::control_game_over() {
  const float dt = time().delta_time();
  if (restart > kCardDelay && FB_shot) {
    const CardPose& to = FB_watch_shot ? kCardEnlarged : kCardSmall;
    gw::Transform& t = FB_shot->transform();
    t.set_local_position(ease(t.local_position(), to.position, line_cof(to.position_rate)));
    t.set_local_scale(
        ease(t.local_scale(), {to.scale, to.scale, to.scale}, line_cof(to.scale_rate)));
    t.set_local_euler_angles(ease(t.local_euler_angles(), to.euler, line_cof(to.euler_rate)));
  }
  if (tapped()) game_over_taps();

  // The checkpoint offer slides in from where the title menu parked it, with a swish.
  if (gw::GameObject* offer = btns.btn_checkpoint.get()) {
    gw::Transform& t = offer->transform();
    const float was_x = t.local_position().x;
    if (was_x > kCheckpointRestX) {
      t.set_local_position(t.local_position() - gw::Vec3{kCheckpointSlideSpeed * dt, 0, 0});
      if (t.local_position().x < kCheckpointRestX) t.set_local_position(kCheckpointRest);
    }
    if (offer->active_self() && was_x > kCheckpointSwishX &&
        t.local_position().x <= kCheckpointSwishX)
      s_play_pitch(snd.s_menubtn, kClickPitch);
  }

  // The panels slide in; the rate-me button may pop up as the lower one passes on its way.
  if (restart < 0 || !menu1 || !menu2) return;
  gw::Transform& upper = menu1->transform();
  gw::Transform& lower = menu2->transform();
  const float lower_was_y = lower.local_position().y;
  if (upper.local_position().y > 0)
    upper.set_local_position(upper.local_position() - gw::Vec3{0, kSlideSpeed * dt, 0});
  if (lower.local_position().y < 0)
    lower.set_local_position(lower.local_position() + gw::Vec3{0, kSlideSpeed * dt, 0});
  if (upper.local_position().y < 0) upper.set_local_position({0, 0, 2});
  if (lower.local_position().y > 0) lower.set_local_position({0, 0, 2});
  const bool lower_crossed = lower_was_y < -25 && lower.local_position().y >= -25;
  if (lower_crossed && show_game_rate <= 0 && !game_rated4 && !attract_demo &&
      stat_cur_score >= kRatePromptMinScore) {
    play_state(btns.btn_rateme, "Take 001");
    show_game_rate = kRatePromptEvery;
  }
}

void GameFrontend::game_over_taps() {
  if (act(FB_share)) {
    click();
    if (photo_rig) photo_rig->my_share();
  }
  if (FB_watch_shot && !busy) {
    // Any other tap while the card is enlarged closes it.
    FB_watch_shot = false;
    busy = true;
    s_play_pitch(snd.s_menubtn, kClickPitch);
    deactivate(FB_share);
    if (btns.btn_rateme) btns.btn_rateme->transform().translate(kRateMeAside);
    if (checkpoint_offer_applies()) set_active(btns.btn_checkpoint, true);
  }
  if (!FB_watch_shot && act(FB_shot)) {
    // Enlarged, the card hides the rate-me button and the checkpoint offer and shows the share.
    FB_watch_shot = true;
    s_play_pitch(snd.s_menubtn, kClickPitch);
    set_active(FB_share, true);
    if (btns.btn_rateme) btns.btn_rateme->transform().translate(-kRateMeAside);
    deactivate(btns.btn_checkpoint);
    if (FB_share) {
      gw::Transform& t = FB_share->transform();
      t.set_local_position(t.local_position() + gw::Vec3{2, 0, 0});
    }
  }
  if (gw::GameObject* rate = child_of(btns.btn_rateme, 0);
      rate && act(rate) && restart > kRateMeDelay) {
    links().open(kStorePage);
    play_state(btns.btn_rateme, "none");
    click();
    game_rated4 = true;
    stored::save_game_rated(settings());
  }
  if (act(btns.btn_checkpoint) && restart > kCheckpointDelay) {
    if (checkpoint_zone >= stat_cur_zones)
      save_reached_zone_as_checkpoint();  // free: the saved one lies farther
    else if (ADS)
      ADS->Show_checkpoint();  // the reward saves it when the video is watched to the end
    deactivate(btns.btn_checkpoint);
  }
}

void GameOverState::visit_game_over_fields(gw::FieldVisitor& v) {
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
}

}  // namespace game
