// A rolling stone: a boulder lying near the path that hops sideways at random, rolling as it
// goes, and never hops further out once it is past a lava border. A bike that comes within 0.7
// (along the ground) is knocked onto the diagonal leading away from the stone and loses a third
// of its speed, and the stone leaps up and away; each stone does that once, to the bikes within
// reach in that frame, and then only rolls on.
//
// Its object carries two children side by side, "root" (the pivot turned to show the rolling)
// and "rstone" (the mesh, moved under the pivot at first run). The stone's own position is its
// centre, resting at height 0.668 on the ground. It needs no collider: the strike is by distance.
#pragma once

#include "core/game_ref.h"
#include "platform/component.h"

namespace game {

class rstone : public gw::Component {
  GW_COMPONENT(rstone)
 public:
  gw::Vec3 veloc;      // the stone's velocity, units per second
  gw::Vec3 veloc_go;   // the smoothed velocity that moves it
  float ang = 0;       // designer value, not read
  gw::ObjRef _root;    // the pivot that turns with the rolling
  gw::ObjRef _euler;   // the mesh, at a random attitude under the pivot
  GameRef controller;  // the game controller, listed as "_GM"
  bool hit = false;    // has struck a bike: it strikes no other

  // Resting height of the centre above the ground.
  static constexpr float kRestHeight = 0.668f;
  // Reach of the strike, measured along the ground.
  static constexpr float kStrikeReach = 0.7f;

  void visit_fields(gw::FieldVisitor& v) override;
  void on_first_run() override;
  void on_frame() override;

 private:
  void touch_ground(gw::Vec3& pos);
  void strike_bikes(gw::Vec3 pos);
};

}  // namespace game
