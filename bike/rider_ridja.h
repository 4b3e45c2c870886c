// The rider figure of some skins (among them "rinchi"): when a crash throws it off the bike it
// does not tumble freely but somersaults onto the path's centre line and lands in a pose.
// Needs on its object: a RigidBody (kinematic while on the bike) and two posable children.
#pragma once

#include "core/game_ref.h"
#include "platform/component.h"

namespace game {

// The clips of a rider figure's animator (content makes them): on the bike, thrown off by a
// crash, and landed.
inline constexpr const char* kRiderRideClip = "ride";
inline constexpr const char* kRiderTumbleClip = "tumble";
inline constexpr const char* kRiderLandedClip = "landed";
// Turns the figure's animator, if it has one, to the clip over `fade` seconds (0: at once).
void play_rider_clip(gw::GameObject& rider, const char* clip, float fade);

class rider_ridja : public gw::Component {
  GW_COMPONENT(rider_ridja)
 public:
  float jump_timer = 0;  // seconds left of the jump, 0.5 at its start; 0 when not jumping
  float Zf = 0;          // the figure's z when the jump began
  float Z = 0;           // where it lands: the path's centre line at the figure's x
  float Ya = 90;         // the figure's yaw during the jump, degrees
  GameRef controller;    // listed as "_GM"

  void visit_fields(gw::FieldVisitor& v) override;
  void on_first_run() override;
  void on_frame() override;
};

}  // namespace game
