// The controller's frame step and the three steps that belong to the loop itself: the player
// step (taps, lives, the crash timer), the screen fade that rebuilds the run after a game over,
// and the scheduler that fills a freshly recycled ground plane over several frames.
#include "bike/motobike.h"
#include "controller/game.h"
#include "frontend/cursor.h"
#include "frontend/menu_focus.h"
#include "frontend/options_panel.h"
#include "platform/app.h"
#include "platform/input.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace game {

namespace {
constexpr float kPointerDepth = 25;  // the plane the pointer is tracked on, in front of the camera
constexpr float kFonHidden = 20;     // at or above: the fade is off
constexpr float kFonCover = 4;       // strictly within +-: the fade covers the view
constexpr float kFonStep = 0.675f;   // rise per step
constexpr float kFonShake = 0.15f;   // sideways shake per step
constexpr float kFonInterval = 0.015f;
constexpr float kFonDepth = 1.5f;

bool active(const gw::ObjRef& o) { return o && o->active_in_hierarchy(); }
}  // namespace

// The camera follows the bike once every frame step has moved it.
void GAME::on_late_frame() { control_camera(); }

void GAME::on_frame() {
  gw::Input& in = input();
  // A video the game draws itself has the screen: its taps and keys are its own (a skip), so
  // until its answer has come the game takes none of them and the screens under it wait, as
  // under the promotion overlay. So does the leaderboard screen while it shows, whose buttons
  // alone take the highlight, and none while a name is written on it.
  const bool board = leaderboard_on_screen();
  const bool video = video_on_screen() || board;
  // Keys that press menu buttons put the pointer on them first.
  if (!video || (board && !leaderboard_typing())) control_menu_focus(*this);
  tell_player_skin();
  app().set_cursor_visible(video || !cursor_hidden(*this));
  // Pointer bookkeeping on the plane 25 units in front of the camera.
  if (gw::Camera* c = gw::main_camera(scene())) {
    gw::Vec2 p = in.pointer_position();
    gw::Vec3 world = c->screen_to_world_point({p.x, p.y, kPointerDepth});
    DeltaCMP = world - OldCMP;
    OldCMP = world;
  }
  // A photo on the secondary button.
  if (in.button_down(1) && photo_rig && !video) photo_rig->timer = 0.05f;
  busy = video;  // a new frame: no tap handled yet, unless the video takes them all
  const bool promo = active(btn_gw2_promo);
  // The options panel takes its taps and the Back key before anything else sees them.
  const bool options = !promo && !video && !isExiting && control_options(*this);
  // Device keys; nothing else runs while the game quits.
  if (!promo && !video && !options) control_android();
  if (isExiting) return;
  // Pause, the screen fade and the lava.
  if (!promo && !video) control_pause();
  control_fon();
  control_lava();
  // The menus run before the player step, so a tap a button takes never steers the bike.
  if (promo) {
    control_promo();
  } else if (!video) {
    control_menu();
    control_player();
  }
  // The track, its content, the boss and the music.
  control_gr_planes();
  GO_updater();
  control_skelets();
  control_heart();
  control_boss();
  control_music();
}

void GAME::control_player() {
  if (!player || !_moto || busy) return;  // no bike, or the tap is taken already
  motobike& m = *player_bike(*this);
  gw::Input& in = input();
  const float dt = time().delta_time();
  // Invulnerable while told so, and while the trail of a spent heart lasts.
  m.god = god_on;
  if (m.hearts_trail) m.god = true;
  // An invulnerable bike is steered away from the lava.
  if (god_on || m.god) {
    float z = player->transform().position().z;
    if (z < 1 - lava_border) m.move_to_angle = 45;
    if (z > lava_border - 1) m.move_to_angle = 135;
  }
  control_player_bomb();
  // Seconds since the crash.
  if (m.rides)
    restart = -0.1f;
  else if (restart < 10)
    restart += dt;
  if (!in.button_down(0)) return;  // the rest answers a tap
  if (m.rides) {
    // Steer; the tap that leaves the start line also turns.
    if (!m.bomb) {
      m.move_to_angle += 90;
      s_play(snd.s_turn_angle);
    } else {
      player_throw_bomb();
    }
    if (m.stay) {
      unload_shop();
      if (in.pointer_position().x < in.screen_width() * 0.5f && checkpoint_zone >= 1)
        game_restart();
      s_play(snd.s_start_game);
    }
    m.stay = false;
  } else if (restart > 1) {
    if (player_hearts.empty() && !life4late_ad_able()) {
      // Game over: the tap starts the fade that rebuilds the run.
      if (fon && fon->transform().local_position().y > 0 && !busy) {
        fon->transform().set_local_position({0, -20, kFonDepth});
        s_play(snd.s_menubtn);
        busy = true;
      }
    } else if (!player_hearts.empty()) {
      // Spend a spare life.
      gw::ObjRef heart = player_hearts.front();
      player_hearts.erase(player_hearts.begin());
      if (heart) scene().destroy(heart.get());
      revive_bike();
    }
  }
  // Any tap acknowledges a finished camera turn.
  if (turn_timer < 2) {
    turn_timer = 0;
    if (sign_alarm) sign_alarm->set_active(false);
  }
}

void GAME::control_fon() {
  if (!fon) return;
  gw::Transform& t = fon->transform();
  if (t.local_position().y >= kFonHidden) {  // risen out of view: the fade is over
    fon->set_active(false);
    return;
  }
  // While the fade moves no tap is taken; in the middle it rebuilds the run.
  busy = true;
  float y = t.local_position().y;
  if (y > -kFonCover && y < kFonCover) {
    game_restart_checkpoint(false);
    t.set_local_position({0, 4.1f, kFonDepth});
  }
  fon->set_active(true);
  // One step per interval, shaking sideways.
  fon_timer -= time().delta_time();
  if (fon_timer < 0) {
    fon_timer = kFonInterval;
    gw::Vec3 p = t.local_position();
    t.set_local_position({p.x > 0 ? -kFonShake : kFonShake, p.y + kFonStep, kFonDepth});
  }
}

void GAME::GO_updater() {
  if (GO_timer <= 0) return;  // no plane waiting to be populated
  // One kind of content per frame; frames that fall in a fresh camera turn are skipped.
  if (turn_timer < 4.5f && GO_obj) {
    gw::GameObject& plane = *GO_obj;
    if (GO_timer == 1 && to_boss <= 0 && !boss && boss_source) {
      gw::GameObject* b = scene().instantiate(*boss_source, plane.transform().position(),
                                              gw::Quat::euler(0, 90, 0));
      boss = b;
      if (auto* bm = b ? b->get_component<motobike>() : nullptr) bm->god = true;
    }
    if (to_boss > 0 && (GO_timer == 1 || GO_timer == 5)) update_universal_decor(plane, _cur_zone);
    if (GO_timer == 20) update_decor(plane, _cur_zone);
    if (GO_timer == 25) update_oil(plane);
    if (GO_timer == 26) update_heart(plane);
    if (GO_timer == 30 && to_boss > 0) update_skelets(plane, _cur_zone);
  }
  GO_timer += 1;
}

}  // namespace game
