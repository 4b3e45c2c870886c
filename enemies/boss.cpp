// The boss: a rival bike, driven by the same bike component as the player's, that rides the boss
// zones ahead of the player, zigzags between the lava borders and drops bombs in series. Every
// bomb of a series but the last is armed against the player; the last is the player's to pick up
// and throw back. Once a thrown bomb has crashed it and the player has ridden up to it, the boss
// counts as beaten: the player scores, a "+N" label rises and the countdown to the next boss
// starts again.
#include <algorithm>
#include <cmath>
#include <string>

#include "bike/motobike.h"
#include "enemies/bomb.h"
#include "enemies/game_enemies.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace game {

namespace {
constexpr float kHoldBack = 6;       // further ahead than this the boss falls back
constexpr float kFallBack = 2;       // units per second
constexpr float kCreep = 0.1f;       // units per second of extra lead while near
constexpr float kMaxLead = 20;       // never further ahead than this
constexpr float kBorderTurn = 2.5f;  // turned back this far inside either lava border
constexpr float kBeatenReach = 5;    // the player draws this close to a crashed boss to win
constexpr float kDropSpread = 1.5f;  // a bomb lands this far either side of the player's line
constexpr int kLongestSeries = 10;   // bombs a boss drops in one series, at most

// Bombs in a series, the last one unarmed, and the points for beating a boss, by bosses beaten.
int boss_series_length(int bosses_beaten) { return std::min(bosses_beaten + 3, kLongestSeries); }
int boss_points(int bosses_beaten) { return std::min(20 * bosses_beaten, 300); }
}  // namespace

void BossState::visit_boss_fields(gw::FieldVisitor& v) {
  v.field("boss", boss);
  v.field("boss_source", boss_source);
  v.field("bomb_source", bomb_source);
  v.field("boss_b_timer", boss_b_timer);
  v.field("boss_b_count", boss_b_count, {0, kLongestSeries});
  v.field("boss_flag", boss_flag);
  v.field("test_boss_mode", test_boss_mode);
}

void GameEnemies::control_boss() {
  if (!boss) return;
  auto* mp = boss->get_component<motobike>();
  if (!mp) return;
  motobike& m = *mp;
  const float dt = time().delta_time();
  if (m.stay) {  // the boss starts at once
    m.rides = true;
    m.stay = false;
  }
  gw::Transform& bt = boss->transform();
  const float player_x = player ? player->transform().position().x : 0.0f;

  if (!m.rides) {
    // Crashed: beaten once the player has ridden up to it.
    if (bt.position().x >= player_x + kBeatenReach) return;
    s_play_pitch(snd.take_bomb, 1.5f);
    to_boss = boss_dist;
    stat_cur_boss += 1;
    boss_b_timer = 0;
    boss_b_count = boss_series_length(stat_cur_boss);
    const int p = boss_points(stat_cur_boss);
    stat_cur_score += p;
    if (boss_score) {
      gw::GameObject* label = scene().instantiate(*boss_score, bt.position(), gw::Quat::identity());
      if (auto* text = label ? label->get_component_in_children<gw::TextMesh>(true) : nullptr)
        text->text = "+" + std::to_string(p);
    }
    if (skelet_counter)
      if (auto* r = skelet_counter->get_component<gw::Renderer>())
        r->material().set_tint_color({1, 1, 1, 1});
    if (m.rider) m.rider->set_parent(GO_obj.get(), true);
    boss->set_parent(GO_obj.get(), true);
    boss.reset();
    return;
  }

  // The flag scrolls, flutters and leans out of turns.
  if (gw::GameObject* flag = boss->find_child("flag")) {
    if (gw::GameObject* mesh = boss->find_path("flag/flag_mesh"))
      if (auto* r = mesh->get_component<gw::Renderer>()) {
        float x = r->material().texture_offset.x - 3 * dt;
        if (x < 0) x += 1;
        r->material().texture_offset = {x, 0};
      }
    const float t = static_cast<float>(time().time_since_start());
    boss_flag +=
        (std::sin(12 * t) * 35 + (m.move_angle - m.move_to_angle) * 2 - boss_flag) * line_cof(5);
    flag->transform().set_local_euler_angles({-15, boss_flag, 0});
  }

  // A random turn now and then, once the last one is done; turned back near the borders.
  if (rng().int_from_to(0, 59) == 1 && std::fabs(m.move_angle - m.move_to_angle) < 5)
    m.move_to_angle += 90;
  const float z = bt.position().z;
  if (z < kBorderTurn - lava_border) m.move_to_angle = 45;
  if (z > lava_border - kBorderTurn) m.move_to_angle = 135;

  if (bt.position().x > player_x + kHoldBack) {
    bt.translate({-kFallBack * dt, 0, 0});
  } else {
    bt.translate({kCreep * dt, 0, 0});
    // No bombs while the player is armed: the next comes 2 seconds after the throw.
    if (_moto && _moto->bomb)
      boss_b_timer = 2 - dt;
    else if (boss_b_timer >= 0)
      boss_b_timer -= dt;
    else
      drop_boss_bomb();
  }
  gw::Vec3 p = bt.position();
  if (p.x > player_x + kMaxLead) bt.set_position({player_x + kMaxLead, p.y, p.z});
}

void GameEnemies::drop_boss_bomb() {
  const int beaten = stat_cur_boss;
  s_play(snd.drop_bomb);
  if (!bomb_source) return;
  gw::GameObject* o =
      scene().instantiate(*bomb_source, boss->transform().position(), gw::Quat::identity());
  if (!o) return;
  o->set_parent(GO_obj.get(), true);
  auto* b = o->get_component<bomb>();
  float pz = 0;
  if (player)
    pz = player->transform().position().z + rng().float_from_to(-kDropSpread, kDropSpread);
  if (pz < 1 - lava_border) pz = 1 - lava_border;
  if (pz > lava_border - 1) pz = lava_border - 1;
  if (b) b->pos_z = pz;
  boss_b_count -= 1;
  boss_b_timer = std::max(0.8f - 0.045f * beaten, 0.3f);
  if (boss_b_count == 1) boss_b_timer = 1.25f;
  if (boss_b_count < 1) {
    // The last of the series: the player's to pick up, never armed, never a mega bomb.
    boss_b_count = boss_series_length(beaten);
    boss_b_timer = 2;
    return;
  }
  if (b) b->hit_npc = player;
  if (rng().int_from_to(6, 19) <= beaten) {
    if (b) b->megabomb = true;
    boss_b_timer = 1.35f - 0.04f * beaten;
  }
}

void GameEnemies::remove_boss() {
  if (!boss) return;
  if (auto* bm = boss->get_component<motobike>())
    if (bm->rider) scene().destroy(bm->rider.get());
  scene().destroy(boss.get());
  boss.reset();
}

}  // namespace game
