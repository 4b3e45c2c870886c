// A built-in player that taps like a skilled person: it starts the ride, follows the path's
// centre line inside the lava corridor, and taps through to the next run after a crash.
#pragma once

#include <cstdint>

namespace gw {
class Engine;
}

namespace app {

class Autoplay {
 public:
  explicit Autoplay(uint64_t seed) : seed_(seed) {}
  // Adds this frame's taps to the engine's input (after begin_frame, before the engine step).
  void feed(gw::Engine& engine);

 private:
  uint64_t seed_;
  int frame_ = 0;
};

}  // namespace app
