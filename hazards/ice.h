// An ice spike hidden below the ground. Once the player's bike is less than 8 units before it
// along the track, it shoots up (from 2.5 below the ground at 8 units per second, spraying ice)
// and crashes the first bike that comes within 0.9 of it in space. Then it shatters: its four
// shards fly off, freeze where they lie after 3 seconds, and sink with the spike for 2 more
// seconds, after which the spike is gone.
//
// Its object is the spike; its children are "ice" (the spray emitter) and the shards "ice2" to
// "ice5", each with a rigid body that stays kinematic while the spike is whole. The catch is by
// distance: the spike needs no collider of its own.
#pragma once

#include "core/game_ref.h"
#include "platform/component.h"

namespace game {

class ice : public gw::Component {
  GW_COMPONENT(ice)
 public:
  bool active = false;  // has woken up
  GameRef controller;   // the game controller, listed as "_GM"
  float dead = 0;       // seconds left after shattering; 0 while whole
  gw::ObjRef prt;       // the spray emitter

  static constexpr float kWakeDistance = 8;  // along x, ahead of the player's bike
  static constexpr float kHiddenDepth = -2.5f;
  static constexpr float kRiseSpeed = 8;      // units per second
  static constexpr float kCatchReach = 0.9f;  // in space
  static constexpr float kShatterSeconds = 5;
  static constexpr float kSinkSeconds = 2;  // the last seconds, spent sinking
  static constexpr int kFirstShard = 2, kLastShard = 5;

  void visit_fields(gw::FieldVisitor& v) override;
  void on_first_run() override;
  void on_frame() override;

 private:
  // Runs the shattered spike; false while it is whole.
  bool run_shattered(float dt);
  void set_spray(float rate);
  void shatter(gw::GameObject& bike);
};

}  // namespace game
