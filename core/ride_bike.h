// What the ride's own steps read and do of the player's bike: whether it rides or waits at the
// start line, its speed, the bomb it carries, the heart trail of a revival, and its restart. The
// bike component (bike/) is this and much more; the ride sees only this, so core/ needs nothing
// from the bike's layer.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace game {

class RideBike : public gw::Component {
 public:
  bool rides = true;        // riding; false from a crash until restart()
  bool stay = true;         // waiting at the start line
  float speed = 0;          // forward speed, units per second
  gw::ObjRef bomb;          // the bomb this bike carries
  gw::ObjRef hearts_trail;  // heart trail after a respawn with a spare life; the bike can't crash

  // Back on the start line, riding and unhurt.
  virtual void restart() = 0;
};

}  // namespace game
