// What the built-in player rides toward: the living skeletons ahead (each one run over scores,
// five in a streak make a combo), a heart lying on the track while the chain has a free slot,
// and what it would rather not cross: oil slicks, which halve the bike's steering, and the lava.
// It weighs a tap now against waiting by riding both choices a short way ahead in its head, each
// followed by the best of a few later taps, and says which collects more. Obstacles that crash
// the bike are judged elsewhere (the ride plan); zombies need no care here, since a bike that
// still rides knocks them over.
#pragma once

#include <cstdint>
#include <vector>

namespace game {
class GAME;
class motobike;
}  // namespace game

namespace app {

// The bike's lateral motion as a player anticipates it: the heading eases toward the target at
// the bike's turn rate (half as fast while it skids on oil), the speed returns to cruising, and it
// drifts across by the heading's slant. A mirror of the bike's own steering.
struct BikeMotion {
  float x = 0, z = 0;
  float angle = 45, target = 45;  // the heading and the one it steers toward, folded
  float speed = 0, twist = 0;     // forward speed and the oil skid still to run
  float turn_speed = 150, normal_speed = 5.5f;

  static BikeMotion of(const game::motobike& bike);
  void tap();  // what a tap does to the target heading
  void step(float dt);
};

class GoalPlanner {
 public:
  enum class Choice { kNoPreference, kTap, kWait };

  // Gathers the goals and slicks between just behind the bike and as far as it rides within the
  // horizon, and the lava's border and where it is heading.
  void look(game::GAME& g, const game::motobike& bike);
  bool anything_ahead() const { return !goals_.empty() || !slicks_.empty(); }
  // Whether to tap now, each choice followed by its best later taps, where the lane asks for a
  // tap (`tap_asked`) or not: a tap asked for is held back while waiting collects as much, and a
  // tap not asked for is made only when it collects more by `min_difference`. No preference when
  // nothing lies ahead or a tap of its own would gain too little.
  Choice choose(const game::motobike& bike, bool tap_asked) const;
  // What the choice collects: goals by their worth, sooner counting a little more, less the
  // slicks crossed and the taps made; riding into the lava outweighs everything.
  float worth(const game::motobike& bike, bool tap_now) const;

  float horizon = 1.4f;         // seconds ridden ahead in its head
  float first_wait = 0.05f;     // the earliest later tap of the waiting choice
  float segment = 0.3f;         // seconds between the taps it tries: a thumb, not a machine
  int later_taps = 2;           // at most this many after the choice
  float min_difference = 0.2f;  // what a tap the lane does not ask for must gain
  float tap_cost = 1.0f;        // a tap is worth making only for more than this
  float skeleton_worth = 1;     // per skeleton run over
  float heart_worth = 6;        // a heart picked up
  float slick_cost = 4;         // per slick crossed: a skid steers at half rate for a second
  float lava_margin = 0.45f;    // never planned nearer the lava than this
  float reach_margin = 0.08f;   // kept inside the reach at which a goal is collected

 private:
  struct Goal {
    float x, z;
    float reach2;  // squared reach along the ground
    float worth;
  };
  struct Slick {
    float x, z, reach2;
  };
  float ride(BikeMotion m, float elapsed, float seconds, int taps_left, uint64_t taken,
             uint32_t crossed) const;
  bool can_turn_round(BikeMotion m, float elapsed) const;
  float border_at(float elapsed) const;

  std::vector<Goal> goals_;
  std::vector<Slick> slicks_;
  float border_ = 0, target_border_ = 0, narrowing_ = 0;
  float dt_ = 1.0f / 60.0f;
};

}  // namespace app
