// The free ride across a field of blocks: a bike of its own, with none of the lava ride's path,
// zones, lives or score. It starts at the world origin heading 0 (+z); each tap swings its
// target heading between 0 and 90 (+x), and the heading turns toward it at `turn_speed`. Blocks
// (objects tagged "block") more than 25 from the bike are laid again 10 to 30 ahead, on a grid
// of 0.1; a block within 0.75 of the bike (in x and in z) crashes it: the bike is thrown by the
// physics and comes back at the origin after 90 frames, or at the first tap after 31 of them.
//
// It carries its own camera rig: `cam` stands on the bike every late step and `m_cam`, the camera
// under it, sways a little across with the heading. The content turns the rig and the camera;
// the rig's position and the camera's local position are the bike's.
//
// What the bike's object must carry: a RigidBody (kinematic while riding). The dirt emitters and
// the rig are optional.
#pragma once

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace game {

class biker : public gw::Component {
  GW_COMPONENT(biker)
 public:
  // --- fields, in declaration order ---
  gw::ObjRef cam;           // the camera rig's root, kept on the bike
  gw::ObjRef m_cam;         // the camera, a child of `cam`
  gw::ObjRef dirt1, dirt2;  // particle emitters of the dirt spray
  // The trail's emitters: they ride along as children of the bike; no step reads them.
  gw::ObjRef trail1, trail2;
  float move_angle = 0;     // heading of motion, kept within [0, 90]
  float move_to_angle = 0;  // target heading, 0 or 90
  float speed = 0;          // forward speed, units per second
  float turn_speed = 150;   // degrees per second
  float zang = 0;           // lean (roll), degrees
  float mcam_off = 0;       // the camera's sideways sway
  float emrate = 0;         // dirt spray rate
  int bang = 0;             // frames left of a crash; 0 while riding

  // A crash lasts this many frames; a tap ends it early once `bang` has counted down to
  // kTapCount (from the 32nd frame after the crash on).
  static constexpr int kCrashFrames = 90;
  static constexpr int kTapCount = 59;
  // Blocks beyond this distance (in space) from the bike are laid again ahead of it.
  static constexpr float kKeepReach = 25;
  static constexpr float kNearestLay = 10, kFarthestLay = 30;
  static constexpr float kHitReach = 0.75f;  // in x and in z alike

  // The target after a tap: 0 becomes 90, and 90 folds back to 0.
  static float tapped_target(float target);
  // Where a block is laid for the draws r (degrees, -45 to 135 around the bike), k (distance) and
  // y (height), before the grid.
  static gw::Vec3 lay_spot(gw::Vec3 bike, float r, float k, float y);
  // Each coordinate cut to the 0.1 grid toward zero: -2.37 becomes -2.3.
  static gw::Vec3 on_grid(gw::Vec3 p);

  void visit_fields(gw::FieldVisitor& v) override;
  void on_frame() override;
  void on_late_frame() override;

 private:
  // True while the crash goes on (the frame step ends there).
  bool count_down_crash(bool tap);
  void respawn();
  void ease_dirt();
  void set_dirt_rates(int rate);
  void pose(float k9);
  void move_blocks(gw::Vec3 step);
  void crash(gw::Vec3 step);
};

}  // namespace game
