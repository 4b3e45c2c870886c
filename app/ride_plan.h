// What the built-in player sees ahead besides the path: the decor a bike would crash into (the
// colliders laid straight on a ground plane), the hazards that strike within a reach (ice spikes,
// meteorites, rolling stones) and the lava, and how long the bike stays clear of
// them over the next second if it taps now or not, trying every later tap at a steady rhythm.
#pragma once

#include <vector>

namespace game {
class GAME;
class motobike;
}  // namespace game

namespace app {

// An obstacle's footprint on the ground: a rectangle about (x, z) along two unit axes, or for a
// hazard that strikes by distance, the reach from (x, z) within which the bike's centre is caught.
struct Footprint {
  float x, z;
  float ax[2], az[2];
  float half[2];
  float reach = 0;  // above 0: a catch by distance
};

class RidePlan {
 public:
  // Gathers the obstacles between just behind the bike and `reach_ahead` ahead of it.
  void look(game::GAME& g, const game::motobike& bike, float reach_ahead);
  bool anything_ahead() const { return !obstacles_.empty(); }
  // Seconds (up to the horizon) the bike rides clear with a tap now (or without), followed by
  // the best later taps.
  float clear_time(const game::motobike& bike, bool tap_now) const;

  float horizon = 1.5f;    // seconds planned ahead
  float segment = 0.15f;   // seconds between the later taps tried
  float clearance = 0.1f;  // the physics' margins around both boxes, and some slack
  float lava_margin = 0.1f;

 private:
  struct State {
    float x, z, angle, target, speed, twist, yaw, lean;
  };
  float ride_segment(State& s, float seconds, float elapsed) const;
  float best_from(State s, float elapsed) const;
  bool hits(float x, float z, float yaw, float lean, float elapsed) const;

  std::vector<Footprint> obstacles_;
  float border_ = 0, target_border_ = 0, narrowing_ = 0;
  float dt_ = 1.0f / 60.0f;
  float turn_speed_ = 150, normal_speed_ = 5.5f;
};

}  // namespace app
