// A built-in player that taps like a skilled person: it starts the ride, follows the path's
// centre line inside the lava corridor, acknowledges camera turns, and taps through to the next
// run after a crash. It sees only what a player could: the bike's heading and place, the path
// and the lava; it taps through the engine's input like a finger would (a press on the right
// half of the screen at middle height, released the next frame). Deterministic: no clock, and
// its own seeded generator for its small hesitations.
#pragma once

#include <cstdint>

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

  // How far ahead the player looks, how far off the centre line it lets the bike swing before
  // it taps (units), how close to the lava it ever lets the forecast come, and how far from the
  // lava it keeps the line it follows where the path runs closer than that (while the corridor
  // is still widening toward the width the path was laid for).
  float look_ahead = 0.3f;
  float swing = 0.85f;
  float lava_margin = 0.4f;
  float line_margin = 1.3f;

 private:
  bool wants_steering_tap(game::GAME& g, game::motobike& bike);
  void tap(gw::Engine& engine);

  gw::Rng rng_;
  game::GameRef game_;
  int frame_ = 0;
  bool pressed_ = false;  // a press is held: release it this frame
  int last_tap_frame_ = -1000;
  int waiting_frames_ = 0;  // frames the bike has waited at the start line
  int crashed_frames_ = 0;  // frames since the bike stopped riding
  int start_delay_ = 40;    // frames to look at the start line before setting off
  bool was_riding_ = false;
  int taps_ = 0, crashes_ = 0;
};

}  // namespace app
