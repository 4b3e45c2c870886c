// A meteorite: a rock that falls from the sky onto a fixed point of the track once the player's
// bike is less than 10 units before that point along the track. A marker on the ground grows as
// the rock comes down; at the moment of impact every bike within 1.1 of the point crashes and the
// explosion shows. The landed meteorite stays as it is until its ground plane goes.
//
// Its own position is the impact point. `bullet` (the rock, with a renderer and the emitters
// "meteor_prts" and "meteor_smock" as children) starts high above it; `bang` (the explosion) and
// `point` (the ground marker) are children too. The catch is by distance: no collider needed.
#pragma once

#include "core/game_ref.h"
#include "platform/component.h"

namespace game {

class meteorit : public gw::Component {
  GW_COMPONENT(meteorit)
 public:
  gw::ObjRef bullet;    // the falling rock
  gw::ObjRef bang;      // the explosion shown at impact
  gw::ObjRef point;     // the marker on the ground
  bool active = false;  // has woken up
  GameRef controller;   // the game controller, listed as "_GM"

  static constexpr float kWakeDistance = 10;   // along x, ahead of the player's bike
  static constexpr float kFallSpeed = 10;      // units per second
  static constexpr float kFallHeight = 20;     // the marker grows from nothing at this height
  static constexpr float kMarkerSize = 2.25f;  // the marker's scale at impact
  static constexpr float kCatchReach = 1.1f;   // in space, from the impact point

  void visit_fields(gw::FieldVisitor& v) override;
  void on_first_run() override;
  void on_frame() override;

 private:
  void land();
};

}  // namespace game
