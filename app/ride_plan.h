// What the built-in player sees ahead besides the path: the decor a bike would crash into (the
// colliders laid straight on a ground plane), the hazards that strike within a reach (ice spikes,
// meteorites), the lava, and the rolling stones, which do not crash a bike but knock it onto the
// diagonal away from them at a third less speed (which may throw it into the lava); and how long
// the bike stays clear of what crashes it over the next two seconds if it taps now or not,
// trying every later tap at a steady rhythm, and how many stones it meets on the way.
#pragma once

#include <cstdint>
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

// A rolling stone that has not struck yet, where it will be over the plan's frames: it flies on
// while in the air, and slides to rest once on the ground (its next hop cannot be foreseen).
struct StoneTrack {
  std::vector<float> x, z;  // one place per planned frame
  float reach = 0;
};

class RidePlan {
 public:
  // A way ridden in the plan: the seconds clear of anything that crashes the bike, and the
  // stones that knock it within them. A way is better for riding clear longer, and as long for
  // meeting fewer stones.
  struct Way {
    float clear = 0;
    int stones = 0;
    bool better_than(const Way& o) const {
      return clear > o.clear || (clear == o.clear && stones < o.stones);
    }
  };

  // Gathers the obstacles between just behind the bike and `reach_ahead` ahead of it.
  void look(game::GAME& g, const game::motobike& bike, float reach_ahead);
  bool anything_ahead() const { return !obstacles_.empty() || !stones_.empty(); }
  // The best way with a tap now (or without), followed by the best later taps: its seconds (up to
  // the horizon) clear of a crash, and the stones met within them. The later taps tried fall on a
  // fixed beat of the player's frames (`frame` is this one, `last_tap_frame` the frame of its last
  // tap), never sooner than `min_gap` frames after the tap before: planned again on the next
  // frame, every later tap of a way found clear is still on offer, so the player can follow that
  // way to its end. With `squeeze`, the clearance around the boxes is left out: the ways through
  // a gap that only the boxes themselves leave open, for when no way keeps the clearance.
  Way way(const game::motobike& bike, bool tap_now, int frame, int last_tap_frame,
          bool squeeze = false) const;
  // Whether the way rides the whole horizon clear without meeting a stone.
  bool rides_clear(const Way& w) const { return w.clear >= horizon && w.stones == 0; }

  float horizon = 2.0f;    // seconds planned ahead
  int beat = 9;            // frames between the later taps tried
  int min_gap = 5;         // frames the player leaves between two taps
  float clearance = 0.1f;  // the physics' margins around both boxes, and some slack
  float lava_margin = 0.1f;

 private:
  struct State {
    float x, z, angle, target, speed, twist, yaw, lean;
    uint32_t knocked = 0;  // one bit per stone that has knocked the bike already
    int stones = 0;
  };
  struct Outcome {
    int clear;  // frames ridden clear
    int stones;
    bool better_than(const Outcome& o) const {
      return clear > o.clear || (clear == o.clear && stones < o.stones);
    }
  };
  struct Beat {
    int frame;        // the player's frame the plan starts at
    int horizon;      // frames planned ahead
    float clearance;  // kept around the boxes
  };
  int ride_frames(const Beat& b, State& s, int from, int to) const;
  Outcome best_from(const Beat& beat, State s, int elapsed, int last_tap) const;
  void meet_stones(State& s, int frame) const;
  bool hits(float x, float z, float yaw, float lean, float elapsed, float clearance) const;

  std::vector<Footprint> obstacles_;
  std::vector<StoneTrack> stones_;
  float border_ = 0, target_border_ = 0, narrowing_ = 0;
  float dt_ = 1.0f / 60.0f;
  float turn_speed_ = 150, normal_speed_ = 5.5f;
};

}  // namespace app
