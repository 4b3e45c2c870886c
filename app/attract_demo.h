// The title menu's attract demo: after 30 seconds of engine time without any input while the
// title menu waits, the built-in player rides until the player's next input (a tap, a key, a move
// of the pointer), which does nothing else: the screen fade takes the game back to the title menu
// without starting a ride. A crash of the demo's bike goes back the same way. GAME::attract_demo
// is set from the demo's first frame until the title is back, so the run keeps nothing.
//
// The runner feeds it every frame after the player's input and before the engine step. Frame
// time alone counts, so a headless run repeats exactly.
#pragma once

#include <cstdint>
#include <memory>

#include "app/autoplay.h"
#include "core/game_ref.h"

namespace gw {
class Engine;
}

namespace app {

class AttractDemo {
 public:
  static constexpr float kIdleSeconds = 30;

  explicit AttractDemo(uint64_t seed) : seed_(seed) {}
  void feed(gw::Engine& engine);

  bool running() const { return phase_ != Phase::Off; }
  int demos_started() const { return demos_; }

 private:
  enum class Phase { Off, Starting, Riding, Returning };
  void start(gw::Engine& engine, game::GAME& g);

  uint64_t seed_;
  game::GameRef game_;
  Phase phase_ = Phase::Off;
  float idle_ = 0;  // seconds the title menu has waited without input
  std::unique_ptr<Autoplay> player_;
  bool fade_started_ = false;  // on the way back, the fade has been sent up
  int demos_ = 0;
};

}  // namespace app
