#include "app/autoplay_planner.h"

#include <algorithm>
#include <cmath>

#include "bike/motobike.h"
#include "controller/game.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace app {

namespace {

// What a player learns of the track by riding it: a skeleton falls to a bike within about 0.75
// of its raised middle, a heart is taken within 1 along the ground, a slick makes the bike skid
// within about 1.2 of it.
constexpr float kSkeletonReach = 0.75f;
constexpr float kHeartReach = 1.0f;
constexpr float kSlickReach = 1.3f;    // a little beyond where the skid starts
constexpr float kSkidTwist = 360;      // degrees of skid a slick adds
constexpr float kSkidRearm = 180;      // a skid under this lets another slick add to it
constexpr float kLavaWorth = -1000;    // riding into the lava outweighs any goal
constexpr float kSoonerShare = 0.05f;  // a goal at the horizon counts this much less
constexpr size_t kMostGoals = 64;      // one bit each in the record of what is taken
constexpr size_t kMostSlicks = 32;

float folded(float target) { return target > 135 ? 45 : target; }

}  // namespace

BikeMotion BikeMotion::of(const game::motobike& bike) {
  BikeMotion m;
  const gw::Vec3 p = bike.object().transform().position();
  m.x = p.x;
  m.z = p.z;
  m.angle = bike.move_angle;
  m.target = folded(bike.move_to_angle);
  m.speed = bike.speed;
  m.twist = bike.oil_twist;
  m.turn_speed = bike.turn_speed;
  m.normal_speed = bike.NORMALspeed;
  return m;
}

void BikeMotion::tap() { target = folded(target + 90); }

void BikeMotion::step(float dt) {
  float s = dt * turn_speed * (twist > 0 ? 0.5f : 1.0f);
  angle = gw::clampf(angle + (target > angle ? s : -s), 45, 135);
  twist = std::max(twist - 300 * dt, 0.0f);
  if (speed < normal_speed)
    speed += 5 * dt;
  else if (speed > normal_speed + 0.1f)
    speed -= 5 * dt;
  else
    speed = normal_speed;
  if (speed > 0) {
    x += 0.9f * speed * dt;
    z += -0.02f * (angle - 90) * speed * dt;
  }
}

void GoalPlanner::look(game::GAME& g, const game::motobike& bike) {
  goals_.clear();
  slicks_.clear();
  border_ = g.lava_border;
  narrowing_ = g.Set_lava_border < g.lava_border ? 1.0f : 0.0f;
  target_border_ = std::min(g.Set_lava_border, g.lava_border);
  const gw::Vec3 at = bike.object().transform().position();
  const float from = at.x - 1;
  const float to = at.x + 0.9f * std::max(bike.speed, bike.NORMALspeed) * horizon + 1;
  auto ahead = [&](const gw::Vec3& p) { return p.x > from && p.x < to; };
  auto add_goal = [&](const gw::Vec3& p, float reach, float worth) {
    const float r = std::max(reach - reach_margin, 0.0f);
    if (goals_.size() < kMostGoals) goals_.push_back({p.x, p.z, r * r, worth});
  };

  for (gw::GameObject* s : g.scene().find_all_with_tag("skelet")) {
    auto* body = s->get_component<gw::Renderer>();
    if (!body || !body->enabled() || !s->active_in_hierarchy()) continue;  // already run over
    const gw::Vec3 p = s->transform().position();
    const float rise = p.y - at.y;
    if (!ahead(p) || std::abs(rise) >= kSkeletonReach) continue;
    add_goal(p, std::sqrt(kSkeletonReach * kSkeletonReach - rise * rise), skeleton_worth);
  }
  // A heart is worth riding for only while the chain has room for it.
  if (static_cast<int>(g.player_hearts.size()) < g.Spe.lifes) {
    for (gw::GameObject* h : g.scene().find_all_with_tag("heart")) {
      if (!h->parent() || !h->active_in_hierarchy()) continue;  // carried already
      const gw::Vec3 p = h->transform().position();
      if (ahead(p)) add_goal(p, kHeartReach, heart_worth);
    }
  }
  for (gw::GameObject* o : g.scene().find_all_with_tag("oil")) {
    const gw::Vec3 p = o->transform().position();
    if (!o->active_in_hierarchy() || !ahead(p) || slicks_.size() >= kMostSlicks) continue;
    slicks_.push_back({p.x, p.z, kSlickReach * kSlickReach});
  }
}

float GoalPlanner::border_at(float elapsed) const {
  // A narrowing corridor closes in at one unit per second.
  return std::max(border_ - narrowing_ * elapsed, target_border_) - lava_margin;
}

// Rides `seconds` on the target heading it has, then the better of going on and (with taps left)
// tapping, stretch by stretch up to the horizon; returns what it collects from `elapsed` on.
float GoalPlanner::ride(BikeMotion m, float elapsed, float seconds, int taps_left, uint64_t taken,
                        uint32_t crossed) const {
  float gained = 0;
  const int steps = std::max(1, static_cast<int>(std::lround(seconds / dt_)));
  for (int i = 0; i < steps; ++i) {
    if (m.twist <= kSkidRearm) {
      for (size_t k = 0; k < slicks_.size(); ++k) {
        const float dx = m.x - slicks_[k].x, dz = m.z - slicks_[k].z;
        if (dx * dx + dz * dz >= slicks_[k].reach2) continue;
        m.twist += kSkidTwist;
        if (!(crossed & (1u << k))) gained -= slick_cost;
        crossed |= 1u << k;
      }
    }
    m.step(dt_);
    elapsed += dt_;
    if (std::abs(m.z) > border_at(elapsed)) return gained + kLavaWorth;
    for (size_t k = 0; k < goals_.size(); ++k) {
      if (taken & (uint64_t{1} << k)) continue;
      const float dx = m.x - goals_[k].x, dz = m.z - goals_[k].z;
      if (dx * dx + dz * dz >= goals_[k].reach2) continue;
      gained += goals_[k].worth * (1 - kSoonerShare * elapsed / horizon);
      taken |= uint64_t{1} << k;
    }
  }
  if (elapsed >= horizon - 0.5f * dt_)
    return gained + (can_turn_round(m, elapsed) ? 0 : kLavaWorth);
  const float next = std::min(segment, horizon - elapsed);
  float best = ride(m, elapsed, next, taps_left, taken, crossed);
  if (taps_left > 0) {
    m.tap();
    best = std::max(best, ride(m, elapsed, next, taps_left - 1, taken, crossed) - tap_cost);
  }
  return gained + best;
}

// Whether the bike, left where the ride ends, still turns round before the lava if tapped then.
bool GoalPlanner::can_turn_round(BikeMotion m, float elapsed) const {
  const bool outward = (m.target < 90) == (m.z > 0);
  if (!outward) return true;
  m.tap();
  while ((m.target > 90) != (m.angle > 90)) {
    m.step(dt_);
    elapsed += dt_;
    if (std::abs(m.z) > border_at(elapsed)) return false;
  }
  return true;
}

float GoalPlanner::worth(const game::motobike& bike, bool tap_now) const {
  BikeMotion m = BikeMotion::of(bike);
  if (tap_now) m.tap();
  return ride(m, 0, tap_now ? segment : first_wait, later_taps, 0, 0) - (tap_now ? tap_cost : 0);
}

GoalPlanner::Choice GoalPlanner::choose(const game::motobike& bike, bool tap_asked) const {
  if (!anything_ahead()) return Choice::kNoPreference;
  const float tap = worth(bike, true), wait = worth(bike, false);
  // Holding a tap back costs nothing while it collects as much; a tap of its own must gain.
  if (tap_asked) return wait >= tap ? Choice::kWait : Choice::kTap;
  return tap > wait + min_difference ? Choice::kTap : Choice::kNoPreference;
}

}  // namespace app
