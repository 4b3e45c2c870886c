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
constexpr size_t kMostStones = 32;    // one bit each in the record of the stones met
// A rolling stone's motion (hazards/rstone.cpp): it falls this fast, and on the ground its speed
// eases away at this rate; a struck bike keeps this share of its cruising speed.
constexpr float kStoneGravity = 1;
constexpr float kStoneFriction = 3;
constexpr float kKnockedSpeed = 0.65f;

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

StoneTrack track_stone(const game::rstone& stone, int frames, float dt) {
  const gw::Vec3 at = stone.transform().position();
  const float height = std::max(at.y - game::rstone::kRestHeight, 0.0f);
  const float vy = stone.veloc.y;
  const float airborne =
      height > 0.01f || vy > 0
          ? (vy + std::sqrt(vy * vy + 2 * kStoneGravity * height)) / kStoneGravity
          : 0;
  StoneTrack t;
  t.reach = game::rstone::kStrikeReach + kReachMargin;
  for (int f = 0; f < frames; ++f) {
    const float time = static_cast<float>(f + 1) * dt;
    const float flown = std::min(time, airborne);
    const float slid =
        (1 - std::exp(-kStoneFriction * std::max(time - airborne, 0.0f))) / kStoneFriction;
    t.x.push_back(at.x + stone.veloc_go.x * (flown + slid));
    t.z.push_back(at.z + stone.veloc_go.z * (flown + slid));
  }
  return t;
}

}  // namespace

void RidePlan::look(game::GAME& g, const game::motobike& bike, float reach_ahead) {
  obstacles_.clear();
  stones_.clear();
  const int frames = std::max(1, static_cast<int>(std::lround(horizon / dt_))) + 1;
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
      if (auto* stone = item->get_component<game::rstone>()) {
        // A stone strikes once; a spent one only rolls on.
        gw::Vec3 at = item->transform().position();
        if (!stone->hit && stones_.size() < kMostStones && at.x > bx - 3 &&
            at.x < bx + reach_ahead + 3)
          stones_.push_back(track_stone(*stone, frames, dt_));
      }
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

bool RidePlan::hits(float x, float z, float yaw, float lean, float elapsed, float clearance) const {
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
  // No disc of the row comes nearer a box's centre than the row's middle less its half length.
  const float row_reach = kBikeHalfLength + 0.01f + radius;
  for (const Footprint& f : obstacles_) {
    if (f.reach > 0) {
      const float dx = x - f.x, dz = z - f.z;
      if (dx * dx + dz * dz < f.reach * f.reach) return true;
      continue;
    }
    {
      const float dx = cx - f.x, dz = cz - f.z;
      const float far = row_reach + std::abs(f.half[0]) + std::abs(f.half[1]);
      if (dx * dx + dz * dz >= far * far) continue;  // the whole row is clear of this box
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

// Rides the frames from `from` to `to` (counted from now) with a fixed target heading; returns
// the frame of the first hit, or `to` when nothing is hit.
int RidePlan::ride_frames(const Beat& b, State& s, int from, int to) const {
  for (int f = from; f < to; ++f) {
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
    if (hits(s.x, s.z, s.yaw, s.lean, static_cast<float>(f) * dt_, b.clearance)) return f;
    meet_stones(s, f);
  }
  return to;
}

// A stone within reach knocks the bike onto the diagonal leading away from it, a third slower.
void RidePlan::meet_stones(State& s, int frame) const {
  for (size_t k = 0; k < stones_.size(); ++k) {
    const StoneTrack& t = stones_[k];
    const size_t i = std::min(static_cast<size_t>(frame), t.x.size() - 1);
    if (s.knocked & (1u << k)) continue;
    const float dx = s.x - t.x[i], dz = s.z - t.z[i];
    if (dx * dx + dz * dz >= t.reach * t.reach) continue;
    s.knocked |= 1u << k;
    ++s.stones;
    s.target = t.z[i] > s.z ? 135.0f : 45.0f;
    s.speed = kKnockedSpeed * normal_speed_;
  }
}

// The frames ridden clear from `elapsed` on, with the best of tapping or not at each later beat;
// `last_tap` is the frame of the tap before, counted from now.
RidePlan::Outcome RidePlan::best_from(const Beat& b, State s, int elapsed, int last_tap) const {
  int next = elapsed + 1;
  while (((b.frame + next) % beat != 0 || next - last_tap < min_gap) && next < b.horizon) ++next;
  const int clear = ride_frames(b, s, elapsed, next);
  if (clear < next || next >= b.horizon) return {clear, s.stones};
  Outcome best{0, 0};
  for (bool tap : {false, true}) {
    State then = s;
    if (tap) then.target = folded(then.target + 90);
    const Outcome o = best_from(b, then, next, tap ? next : last_tap);
    if (o.better_than(best)) best = o;
    if (best.clear >= b.horizon && best.stones == s.stones) break;
  }
  return best;
}

RidePlan::Way RidePlan::way(const game::motobike& bike, bool tap_now, int frame, int last_tap_frame,
                            bool squeeze) const {
  const gw::Vec3 p = bike.object().transform().position();
  State s{p.x,
          p.z,
          bike.move_angle,
          folded(bike.move_to_angle),
          bike.speed,
          bike.oil_twist,
          bike.object().transform().euler_angles().y,
          bike.zang,
          0,
          0};
  if (tap_now) s.target = folded(s.target + 90);
  const Beat b{frame, std::max(1, static_cast<int>(std::lround(horizon / dt_))),
               squeeze ? 0.0f : clearance};
  const Outcome o = best_from(b, s, 0, tap_now ? 0 : std::max(last_tap_frame - frame, -min_gap));
  return {o.clear >= b.horizon ? horizon : static_cast<float>(o.clear) * dt_, o.stones};
}

}  // namespace app
