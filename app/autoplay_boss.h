// The built-in player's side of a boss fight, kept apart from its riding: it rides clear of the
// bombs armed against it, lines up with the last bomb of a series to pick it up, throws a carried
// bomb once the aiming arrow points where the boss will be when the bomb gets there, and lines up
// with the fallen rider of a crashed boss. Like the rest of the built-in player it only taps, and
// it sees what a player sees: the bikes, the bombs, the arrow and the lava.
#pragma once

#include <optional>

#include "platform/ref.h"

namespace game {
class GAME;
class motobike;
class bomb;
}  // namespace game

namespace app {

class BossTactics {
 public:
  // Whether to tap in this frame, or no opinion when nothing of a fight is in reach (the rest of
  // the built-in player decides then).
  std::optional<bool> decide(game::GAME& g, game::motobike& bike);

  // How far either side of a line it lets the bike swing while lining up with something, how
  // much room it keeps beyond a bomb's blast, and how close a throw must come to the boss.
  float line_band = 0.2f;
  float blast_room = 0.75f;
  float aim_reach = 0.6f;

 private:
  bool throw_now(game::GAME& g, game::motobike& bike);
  std::optional<float> dodge_line(game::GAME& g, game::motobike& bike);
  std::optional<float> pick_up_line(game::GAME& g, game::motobike& bike);
  std::optional<float> rider_line(game::GAME& g, game::motobike& bike);

  gw::ObjRef boss_;  // the boss of this fight, kept after it is beaten for its fallen rider
};

// Whether a tap now keeps the bike within `band` of the line z = `aim` (and off the lava): true
// once the point where a tap would turn it round has reached the band's far edge.
bool tap_to_hold_line(const game::GAME& g, const game::motobike& bike, float aim, float band);

}  // namespace app
