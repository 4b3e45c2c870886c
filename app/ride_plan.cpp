#include "app/ride_plan.h"

#include <algorithm>
#include <cmath>

#include "bike/motobike.h"
#include "controller/game.h"
#include "hazards/ice.h"
#include "hazards/meteorit.h"
#include "hazards/rstone.h"
#include "platform/physics.h"

namespace app {

namespace {

constexpr float kBikeHalfLength = 0.72f;  // from the bike's centre to its front or back
constexpr float kBikeHalfWidth = 0.21f;
constexpr float kBikeHeight = 0.85f;  // the top of its box, which a lean swings sideways
constexpr float kDiscGap = 0.36f;     // between the discs that cover its footprint
constexpr float kYawEase = 9;         // how fast the model turns to the target heading
constexpr float kReachMargin = 0.2f;  // kept beyond the reach of a hazard that strikes by distance

// The box's rectangle on the ground: its two most level axes (decor stands upright, so one
// axis is vertical and the other two span the footprint).
Footprint footprint(const gw::BoxCollider& box) {
  const gw::Transform& t = box.object().transform();
  const gw::Vec3 centre = t.transform_point(box.center);
  const gw::Vec3 scale = t.lossy_scale();
  const gw::Vec3 axes[3] = {t.transform_direction({1, 0, 0}), t.transform_direction({0, 1, 0}),
                            t.transform_direction({0, 0, 1})};
  const float half[3] = {0.5f * box.size.x * std::abs(scale.x),
                         0.5f * box.size.y * std::abs(scale.y),
                         0.5f * box.size.z * std::abs(scale.z)};
  int up = 0;
  for (int i = 1; i < 3; ++i)
    if (std::abs(axes[i].y) > std::abs(axes[up].y)) up = i;
  Footprint f{centre.x, centre.z, {}, {}, {}};
  int k = 0;
  for (int i = 0; i < 3; ++i) {
    if (i == up) continue;
    float len = std::sqrt(axes[i].x * axes[i].x + axes[i].z * axes[i].z);
    if (len < 1e-4f) len = 1;
    f.ax[k] = axes[i].x / len;
    f.az[k] = axes[i].z / len;
    // A tilted box reaches further across: count its vertical extent in too.
    f.half[k] = half[i] + half[up] * std::sqrt(std::max(0.0f, 1 - axes[up].y * axes[up].y));
    ++k;
  }
  return f;
}

float folded(float target) { return target > 135 ? 45 : target; }

}  // namespace

void RidePlan::look(game::GAME& g, const game::motobike& bike, float reach_ahead) {
  obstacles_.clear();
  border_ = g.lava_border;
  narrowing_ = g.Set_lava_border < g.lava_border ? 1.0f : 0.0f;
  target_border_ = std::min(g.Set_lava_border, g.lava_border);
  turn_speed_ = bike.turn_speed;
  normal_speed_ = bike.NORMALspeed;
  const float bx = bike.object().transform().position().x;
  for (const gw::ObjRef& plane : g.gr_planes) {
    if (!plane) continue;
    for (gw::GameObject* item : plane->children()) {
      if (!item->active_in_hierarchy()) continue;
      float reach = 0;
      if (auto* spike = item->get_component<game::ice>())
        reach = spike->dead > 0 ? 0 : game::ice::kCatchReach;
      else if (item->get_component<game::meteorit>())
        reach = game::meteorit::kCatchReach;
      else if (item->get_component<game::rstone>())
        reach = game::rstone::kStrikeReach;
      if (reach > 0) {
        gw::Vec3 at = item->transform().position();
        if (at.x > bx - 1.5f - reach && at.x < bx + reach_ahead + reach) {
          Footprint f{at.x, at.z, {1, 0}, {0, 1}, {0, 0}};
          f.reach = reach + kReachMargin;
          obstacles_.push_back(f);
        }
      }
      // The bike crashes on any collider of an object laid straight on a plane.
      for (const auto& c : item->components()) {
        auto* box = dynamic_cast<gw::BoxCollider*>(c.get());
        if (!box || !box->is_active()) continue;
        Footprint f = footprint(*box);
        const float size = std::abs(f.half[0]) + std::abs(f.half[1]);
        if (f.x + size < bx - 1.5f || f.x - size > bx + reach_ahead) continue;
        obstacles_.push_back(f);
      }
    }
  }
}

bool RidePlan::hits(float x, float z, float yaw, float lean, float elapsed) const {
  // A narrowing corridor closes in at one unit per second.
  const float border = std::max(border_ - narrowing_ * elapsed, target_border_);
  if (std::abs(z) > border - lava_margin) return true;
  // The bike's box seen from above: along the way its model faces (which leads its motion in a
  // turn), widened toward the side it leans to. Covered by a row of discs.
  const float fx = std::sin(yaw * gw::kDeg2Rad), fz = std::cos(yaw * gw::kDeg2Rad);
  const float rx = fz, rz = -fx;  // the bike's right
  const float shift = -kBikeHeight * std::sin(lean * gw::kDeg2Rad);
  const float half_width = kBikeHalfWidth + std::abs(shift) / 2;
  const float radius = std::sqrt(kDiscGap * kDiscGap / 4 + half_width * half_width) + clearance;
  const float cx = x + rx * shift / 2, cz = z + rz * shift / 2;
  for (const Footprint& f : obstacles_) {
    if (f.reach > 0) {
      const float dx = x - f.x, dz = z - f.z;
      if (dx * dx + dz * dz < f.reach * f.reach) return true;
      continue;
    }
    for (float k = -kBikeHalfLength; k <= kBikeHalfLength + 0.01f; k += kDiscGap) {
      float px = cx + fx * k, pz = cz + fz * k;
      const float dx = px - f.x, dz = pz - f.z;
      const float u = std::max(std::abs(dx * f.ax[0] + dz * f.az[0]) - f.half[0], 0.0f);
      const float v = std::max(std::abs(dx * f.ax[1] + dz * f.az[1]) - f.half[1], 0.0f);
      if (u * u + v * v < radius * radius) return true;
    }
  }
  return false;
}

// Rides one stretch with a fixed target heading; returns the seconds ridden clear (all of them
// when nothing is hit).
float RidePlan::ride_segment(State& s, float seconds, float elapsed) const {
  for (float t = 0; t < seconds; t += dt_) {
    float step = dt_ * turn_speed_ * (s.twist > 0 ? 0.5f : 1.0f);
    s.angle = gw::clampf(s.angle + (s.target > s.angle ? step : -step), 45, 135);
    s.twist = std::max(s.twist - 300 * dt_, 0.0f);
    if (s.speed < normal_speed_)
      s.speed += 5 * dt_;
    else if (s.speed > normal_speed_ + 0.1f)
      s.speed -= 5 * dt_;
    else
      s.speed = normal_speed_;
    if (s.speed > 0) {
      s.x += 0.9f * s.speed * dt_;
      s.z += -0.02f * (s.angle - 90) * s.speed * dt_;
    }
    const float ease = std::min(dt_ * kYawEase, 1.0f);
    s.yaw += (s.target - s.yaw) * ease;
    s.lean += ((s.angle - s.target) * 0.5f - s.lean) * ease;
    if (hits(s.x, s.z, s.yaw, s.lean, elapsed + t)) return t;
    if (elapsed + t >= horizon) return seconds;
  }
  return seconds;
}

float RidePlan::best_from(State s, float elapsed) const {
  float seconds = std::min(segment, horizon - elapsed);
  float clear = ride_segment(s, seconds, elapsed);
  if (clear < seconds || elapsed + seconds >= horizon) return elapsed + clear;
  float best = 0;
  for (bool tap : {false, true}) {
    State next = s;
    if (tap) next.target = folded(next.target + 90);
    best = std::max(best, best_from(next, elapsed + seconds));
    if (best >= horizon) break;
  }
  return best;
}

float RidePlan::clear_time(const game::motobike& bike, bool tap_now) const {
  const gw::Vec3 p = bike.object().transform().position();
  State s{p.x,
          p.z,
          bike.move_angle,
          folded(bike.move_to_angle),
          bike.speed,
          bike.oil_twist,
          bike.object().transform().euler_angles().y,
          bike.zang};
  if (tap_now) s.target = folded(s.target + 90);
  return best_from(s, 0);
}

}  // namespace app
