// A tree standing on the track. A bike that runs into it crashes (the bike's own trigger rule,
// which calls set_root with its yaw); the tree then sways about its foot toward and away from
// the impact with a dying amplitude, shedding leaves as it goes.
//
// Its object (named "tree(Clone)" once laid, which the bike's rule looks for) carries the collider
// and two children side by side: "root", the pivot at the foot, and "tree_mesh", the model, whose
// child "leavs" is the falling-leaves emitter. The first shake moves the model under the pivot.
#pragma once

#include "platform/component.h"

namespace game {

class tree : public gw::Component {
  GW_COMPONENT(tree)
 public:
  float force = 0;   // sway strength; the amplitude is 10 x force degrees
  float _time = 0;   // phase clock of the sway, counting down in seconds
  gw::ObjRef _root;  // the pivot that tilts
  gw::ObjRef _tree;  // the model
  gw::ObjRef leavs;  // the falling-leaves emitter
  bool set = false;  // starts one shake toward yaw 45 at the next frame step

  // Strength and phase clock a shake starts with.
  static constexpr float kShakeForce = 2;
  static constexpr float kShakeTime = 360;
  // Below this strength the shake is over and the tree stands upright.
  static constexpr float kRestForce = 0.01f;

  // Starts a shake toward `angle` (a yaw in degrees), at full strength, whatever came before.
  void set_root(float angle);

  void visit_fields(gw::FieldVisitor& v) override;
  void on_first_run() override;
  void on_frame() override;

 private:
  void set_leaves_rate(float rate);
};

}  // namespace game
