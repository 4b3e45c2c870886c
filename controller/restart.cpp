// The two rebuilds of a run. Both reset the same ground planes, path pieces, lava and bike in
// place: game_restart_checkpoint lays the run out at the saved checkpoint (or the first zone),
// at launch and when the fade covers the view after a game over; game_restart turns a run
// waiting at a checkpoint into one from the first zone.
#include <string>

#include "bike/motobike.h"
#include "controller/game.h"
#include "core/lava.h"
#include "core/stored_settings.h"
#include "platform/random.h"
#include "platform/scene.h"

namespace game {

namespace {
const gw::Vec3 kParked{-100, 0, 0};  // where path pieces wait until a plane is recycled
constexpr float kPlaneLength = 20;
}  // namespace

// Offers and photos of the last run go.
void GAME::reset_offers_and_shots() {
  restart = -0.1f;
  deactivate(life4late_GO);
  deactivate(btns.btn_checkpoint);
  deactivate(FB_shot);
  if (photo_rig) {
    photo_rig->boss_shot = false;
    photo_rig->some_shot = false;
    photo_rig->added_score = false;
  }
  life4late_ad = 0;
}

void GAME::reset_zones(int zones_to_boss, int zone) {
  to_boss = zones_to_boss;
  to_heart = rng().int_from_to(1, heart_dist - 1);
  _old_zone = _cur_zone = zone;
  _next_zone = next_zone_after(zone);
  _cur_zone_part = 0;
  if (test_boss_mode) {
    _cur_zone_part = 2;
    to_boss = 1;
  }
}

void GAME::reset_planes() {
  for (auto& plane : gr_planes) {
    if (!plane) continue;
    for (gw::GameObject* child : plane->children()) scene().destroy(child);
    set_plane_colors(*plane, zone_color_at(_old_zone), zone_color_at(_cur_zone));
  }
  for (size_t i = 0; i < gr_planes.size() && i < 2; ++i)
    if (gr_planes[i])
      gr_planes[i]->transform().set_position({-kPlaneLength * static_cast<float>(i), 0, 0});
}

void GAME::reset_run_counters() {
  if (_moto) _moto->stay = true;
  stat_cur_score = 0;
  new_best_this_run_ = false;
  sc_kill_timet = 0;
  kill_combo = 0;
  GO_timer = 0;
}

void GAME::reset_guides_and_path() {
  if (start_guide) start_guide->transform().set_euler_angles({90, cam_ang - 45, 0});
  lava_timer = 0;
  turn_timer = 0;
  path_z = 0;
  path_minus = 1;
  path_minus_go = 1;
  path_cur = 0;
  if (cam) cam->transform().set_euler_angles({0, cam_ang_go, 0});
  deactivate(sign_left);
  deactivate(sign_right);
  deactivate(sign_alarm);
  for (auto& p : paths)
    if (p) p->transform().set_position(kParked);
}

void GAME::reset_next_zone_and_lava() {
  _next_zone = next_zone_after(_next_zone);
  reset_lava(*this);
}

void GAME::game_restart() {
  reset_offers_and_shots();
  start_from_start_mode = true;
  started_zone = 0;
  rfst = 0.25f;
  remove_boss();
  boss_b_timer = 0;
  boss_b_count = 3;
  stat_cur_skeletons = 0;
  stat_cur_combo = 0;
  stat_cur_zones = 0;
  stat_cur_boss = 0;
  reset_zones(boss_dist - 1, stored::kNoCheckpointType);
  reset_planes();
  reset_run_counters();
  if (_moto) _moto->speed = 0;
  reset_guides_and_path();
  reset_next_zone_and_lava();
  // The label hides behind the bike until the first zone ends.
  if (gr_number && player)
    gr_number->transform().set_position(player->transform().position() - gw::Vec3{25, 0, 0});
}

void GAME::game_restart_checkpoint(bool first_start) {
  const int Z = checkpoint_zone;
  reset_offers_and_shots();
  start_from_start_mode = false;
  remove_boss();
  // The bosses before the checkpoint count as one per three zones.
  stat_cur_skeletons = 0;
  boss_b_timer = 0;
  stat_cur_combo = 0;
  stat_cur_zones = Z;
  stat_cur_boss = Z / 3;
  boss_b_count = Z < 24 ? Z / 3 + 3 : 10;
  reset_zones(boss_dist - 1 - Z % 3, checkpoint_type);
  reset_planes();
  if (gr_lava) gr_lava->transform().set_position({0, 0, 0});
  if (player) player->transform().set_position({0, 0, 0});
  reset_run_counters();
  if (first_start) {
    if (_moto) _moto->speed = 0;
  } else {
    if (_moto) {
      _moto->restart();
      _moto->speed = 0;
    }
    // The camera jumps to one of four yaws without easing.
    cam2ang += static_cast<float>(rng().int_from_to(0, 3)) * 90;
    cam_ang = cam_ang_go = cam2ang;
  }
  reset_guides_and_path();
  reset_next_zone_and_lava();
  if (gr_number && player) {
    gw::Vec3 at = player->transform().position();
    gr_number->transform().set_position(Z == 0 ? at - gw::Vec3{25, 0, 0} : at + gw::Vec3{2, 0, 0});
    gr_number->transform().set_euler_angles({90, cam2ang - 45, 0});
    set_zone_label_text();
  }
  started_zone = Z;
}

}  // namespace game
