// A zombie: a walking enemy laid on a ground plane as zone decor. It idles until the rider figure
// comes near, runs at it, is knocked over by a bike that still rides, and eats a rider figure
// that lies on the ground. Living zombies keep apart; one that strays past the lava border dies.
// A dead zombie is a loose physical body that sheds some of its body parts.
//
// Needs on its object: the tag "zombe", an Animator with the clips "idle2", "run" and "eat", a
// RigidBody (kinematic while alive) and a trigger collider on it or below it; `blood` inactive,
// and every one of `parts` with its own RigidBody, kinematic while attached.
#pragma once

#include <vector>

#include "bike/motobike.h"
#include "core/game_core.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace game {

class zombe : public gw::Component {
  GW_COMPONENT(zombe)
 public:
  // How near the rider figure must be, and for how long a zombie chases a riding bike.
  static constexpr float kChaseRiding = 5.0f;
  static constexpr float kChaseRidingSeconds = 5.0f;
  static constexpr float kChaseStopped = 10.0f;
  // Closer than this to the rider figure (a 3D distance to its raised origin) it has caught it.
  static constexpr float kCatch = 0.7f;
  static constexpr float kFade = 0.2f;  // cross-fade between the clips, seconds

  gw::CompRef<GROUND_zones> ground_zones;  // listed as "_GZ"; looked up, not read
  gw::ObjRef GROUND;                       // looked up, not read
  gw::ObjRef WALL;                         // looked up, not read
  gw::ObjRef blood;                        // shown at death
  GameRef controller;                      // listed as "_GM"
  float speed = 5;                         // running speed, units per second
  gw::ObjRef rider;                        // the rider figure of the player's bike
  gw::Vec3 move_dir;                       // this frame's running step, reversed
  float dead_t = 0;                        // 0 alive, 1 dead
  float height = 0.7f;                     // the distance living zombies keep between them
  float run_timer = 0;                     // seconds spent chasing in the zombie's life
  std::vector<gw::ObjRef> parts;           // body parts that may fly off at death

  void visit_fields(gw::FieldVisitor& v) override;
  void on_first_run() override;
  void on_frame() override;
  void on_trigger_enter(gw::Collider& other) override;

  // Not called by the game; content may call it to clear a body away with its loose parts.
  void _destroy();

 private:
  void keep_apart();
  void chase(motobike* bike);
  void kill(gw::Vec3 veloc);
  void face_rider();
};

}  // namespace game
