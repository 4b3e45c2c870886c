// What the ride's steps and the obstacles on the track read and do of a bike: whether it rides
// or waits at the start line, its speed and heading, the bomb it carries, the heart trail of a
// revival, its crash and its restart. The bike component (bike/) is this and much more; the ride
// and the hazards see only this, so neither needs the bike's layer.
#pragma once

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace game {

class RideBike : public gw::Component {
 public:
  bool rides = true;         // riding; false from a crash until restart()
  bool stay = true;          // waiting at the start line
  float speed = 0;           // forward speed, units per second
  gw::ObjRef bomb;           // the bomb this bike carries
  gw::ObjRef hearts_trail;   // heart trail after a respawn with a spare life; the bike can't crash
  float NORMALspeed = 5.5f;  // cruising speed that speed returns to
  float move_to_angle = 45;  // target heading; a tap adds 90, above 135 folds back to 45

  // Crashes, thrown by the push given (nothing while it cannot crash).
  virtual void kill(gw::Vec3 add_force) = 0;
  // Back on the start line, riding and unhurt.
  virtual void restart() = 0;
};

}  // namespace game
