// A built-in player that taps like a skilled person: it starts the ride, lets the bike run each
// diagonal across a lane about the path's centre line and taps only to turn it round at the
// lane's edge, never nearer the lava than a margin, acknowledges camera turns, and taps through to
// the next run after a crash. It sees only what a player could: the bike's heading and place, the
// path, the lava, the decor standing in the way (app/ride_plan.h) and the skeletons, hearts and
// oil ahead (app/autoplay_planner.h); it taps through the engine's input like a finger would (a
// press on the right half of the screen at middle height, released the next frame).
// Deterministic: no clock, and its own seeded generator for its small hesitations.
#pragma once

#include <array>
#include <cstdint>

#include "app/autoplay_boss.h"
#include "app/autoplay_planner.h"
#include "app/ride_plan.h"
#include "core/game_ref.h"
#include "platform/random.h"

namespace gw {
class Engine;
}

namespace game {
class motobike;
}

namespace app {

// The bike's lateral motion, as a player would anticipate it: where will it be after `seconds`
// if nobody taps (or if the player taps once now, with `tap_now`)? Mirrors the bike's steering
// and drift.
struct BikeForecast {
  float x = 0, z = 0;
};
BikeForecast forecast_bike(const game::motobike& bike, float seconds, float dt,
                           bool tap_now = false);

class Autoplay {
 public:
  explicit Autoplay(uint64_t seed) : rng_(seed ^ 0xA5A5F00Dull) {}
  // Adds this frame's taps to the engine's input (after begin_frame, before the engine step).
  void feed(gw::Engine& engine);

  int taps() const { return taps_; }
  int crashes_seen() const { return crashes_; }
  // Frames between one steering tap on open track and the next (gaps of kLongestGap or more
  // count as kLongestGap), and how many such gaps there were.
  static constexpr int kLongestGap = 600;
  int median_tap_gap() const;
  uint64_t open_track_taps() const;

  // How far ahead it reads the path, how far either side of the path it lets the bike swing
  // (units: the half-width of its lane; a tap turns the bike round at the lane's edge), how close
  // to the lava it ever lets the bike come, and how far from the lava it keeps the line it
  // follows where the path runs closer than that (while the corridor is still widening toward
  // the width the path was laid for).
  float look_ahead = 0.3f;
  float swing = 1.5f;
  float lava_margin = 0.4f;
  float line_margin = 1.3f;

 private:
  bool wants_steering_tap(game::GAME& g, game::motobike& bike);
  // The tap the lane asks for, turned around when the other choice stays clear of decor longer.
  bool steer_clear(game::GAME& g, game::motobike& bike, bool tap);
  // The lane's tap, or the choice that collects more where goals or slicks lie ahead; notes in
  // `collecting_` a tap the lane did not ask for.
  bool chase_goals(game::GAME& g, game::motobike& bike, bool tap);
  void tap(gw::Engine& engine);

  gw::Rng rng_;
  RidePlan plan_;
  GoalPlanner goals_;
  bool collecting_ = false;  // this frame's tap is made to collect, not to keep to the lane
  game::GameRef game_;
  BossTactics boss_;  // a boss fight's taps
  int frame_ = 0;
  bool pressed_ = false;  // a press is held: release it this frame
  int last_tap_frame_ = -1000;
  int waiting_frames_ = 0;  // frames the bike has waited at the start line
  int crashed_frames_ = 0;  // frames since the bike stopped riding
  int start_delay_ = 40;    // frames to look at the start line before setting off
  bool was_riding_ = false;
  int taps_ = 0, crashes_ = 0;
  int last_steer_frame_ = -1;  // the last steering tap on open track, -1 after anything else
  std::array<uint32_t, kLongestGap + 1> gap_counts_{};
};

}  // namespace app
