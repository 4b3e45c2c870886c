#include "app/autoplay_boss.h"

#include <algorithm>
#include <cmath>

#include "app/autoplay.h"
#include "bike/motobike.h"
#include "controller/game.h"
#include "enemies/bomb.h"
#include "platform/scene.h"

namespace app {

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr float kLookAhead = 9;       // bombs and riders this far ahead along the track count
constexpr float kLavaMargin = 0.6f;   // never line up nearer the lava than this
constexpr float kThrowGuard = 1.05f;  // seconds held before a tap throws
constexpr float kLastMoment = 3.6f;   // seconds held: throw whatever the aim, before it goes off

float folded(float a) { return a > 135 ? 45 : a; }

float x_of(const gw::GameObject& o) { return o.transform().position().x; }

bool lying(const game::bomb& b) { return b.object().parent() && !b.spent(); }

}  // namespace

bool tap_to_hold_line(const game::GAME& g, const game::motobike& bike, float aim, float band) {
  float edge = std::max(g.lava_border - kLavaMargin, 0.0f);
  aim = gw::clampf(aim, -edge, edge);
  float dir = folded(bike.move_to_angle) < 90 ? 1.0f : -1.0f;  // +1: drifting toward +z
  // A tap now turns the bike round; it drifts on until its heading passes the square one.
  float target = folded(folded(bike.move_to_angle) + 90);
  float rate = bike.turn_speed * (bike.oil_twist > 0 ? 0.5f : 1.0f);
  float to_square = target > bike.move_angle ? 90 - bike.move_angle : bike.move_angle - 90;
  float seconds = rate > 0 ? gw::clampf(to_square / rate, 0, 1) : 0;
  float stop = forecast_bike(bike, seconds, kDt, true).z;
  float far_edge = std::min(dir * aim + band, edge);
  float next_frame = 0.02f * 45 * bike.speed * kDt;
  return dir * stop + next_frame >= far_edge;
}

std::optional<bool> BossTactics::decide(game::GAME& g, game::motobike& bike) {
  if (g.boss) boss_ = g.boss;
  if (bike.bomb) return throw_now(g, bike);
  if (g.turn_timer > 0) return std::nullopt;  // a camera turn: the usual riding answers it
  std::optional<float> line = dodge_line(g, bike);
  if (!line) line = pick_up_line(g, bike);
  if (!line) line = rider_line(g, bike);
  if (!line) return std::nullopt;
  return tap_to_hold_line(g, bike, *line, line_band);
}

// Where the boss will be when a bomb thrown now along the arrow reaches it along the track, and
// whether the bomb passes near enough to catch it.
bool BossTactics::throw_now(game::GAME& g, game::motobike& bike) {
  if (g.player_take_bomb < kThrowGuard || bike.stay) return false;
  if (g.player_take_bomb > kLastMoment) return true;
  game::motobike* boss = g.boss ? g.boss->get_component<game::motobike>() : nullptr;
  if (!boss || !boss->rides || !g.bomb_arrow || !bike.bomb) return false;
  const float h = g.bomb_arrow->transform().euler_angles().y + 90;
  const gw::Vec3 from = bike.bomb->transform().position();
  const float vx = 18 * game::sin_deg(h), vz = 18 * game::cos_deg(h);
  const float lead = x_of(*g.boss) - x_of(*g.player);
  const float pace = lead > 6 ? -2.0f : 0.1f;
  for (float t = 0; t < 3; t += kDt) {
    BikeForecast at = forecast_bike(*boss, t, kDt);
    float bx = at.x + pace * t;
    if (from.x + vx * t < bx) continue;
    float dz = from.z + vz * t - at.z;
    // The bomb flies high: across the track it must pass nearer than its blast radius.
    float reach = aim_reach;
    if (auto* b = bike.bomb->get_component<game::bomb>(); b && b->megabomb) reach *= 2.5f;
    return std::fabs(dz) < reach;
  }
  return false;
}

// The nearest bomb armed against the bike ahead: a line beside it, out of its blast, on the side
// nearer the bike's way and inside the corridor.
std::optional<float> BossTactics::dodge_line(game::GAME& g, game::motobike& bike) {
  const float px = x_of(bike.object());
  const float pz = bike.transform().position().z;
  const game::bomb* nearest = nullptr;
  float nearest_gap = kLookAhead;
  for (gw::GameObject* o : g.scene().find_all_with_tag("bomb")) {
    auto* b = o->get_component<game::bomb>();
    if (!b || !lying(*b) || b->hit_npc.get() != &bike.object()) continue;
    float gap = x_of(*o) - px;
    if (gap > -0.3f && gap < nearest_gap) {
      nearest_gap = gap;
      nearest = b;
    }
  }
  if (!nearest) return std::nullopt;
  const float bz = nearest->pos_z;
  const float clear = nearest->blast_radius() + blast_room;
  const float edge = g.lava_border - kLavaMargin;
  float up = bz + clear, down = bz - clear;
  bool up_ok = up<edge, down_ok = down> - edge;
  if (up_ok && down_ok) return std::fabs(up - pz) < std::fabs(down - pz) ? up : down;
  if (up_ok) return up;
  if (down_ok) return down;
  return std::nullopt;
}

// The last bomb of a series, lying ahead to be picked up.
std::optional<float> BossTactics::pick_up_line(game::GAME& g, game::motobike& bike) {
  const float px = x_of(bike.object());
  std::optional<float> line;
  float nearest_gap = kLookAhead + 6;
  for (gw::GameObject* o : g.scene().find_all_with_tag("bomb")) {
    auto* b = o->get_component<game::bomb>();
    if (!b || !lying(*b) || b->hit_npc) continue;
    float gap = x_of(*o) - px;
    float z = o->transform().position().z;
    if (gap > 0 && gap < nearest_gap && std::fabs(z) < g.lava_border - kLavaMargin) {
      nearest_gap = gap;
      line = b->pos_z;
    }
  }
  return line;
}

// The fallen rider of a crashed boss, lying ahead.
std::optional<float> BossTactics::rider_line(game::GAME& /*g*/, game::motobike& bike) {
  if (!boss_) return std::nullopt;
  auto* m = boss_->get_component<game::motobike>();
  if (!m || m->rides || !m->rider || !m->rider->active_in_hierarchy()) return std::nullopt;
  gw::Vec3 r = m->rider->transform().position();
  float gap = r.x - x_of(bike.object());
  if (gap < -0.5f || gap > 2 * kLookAhead) return std::nullopt;
  return r.z;
}

}  // namespace app
