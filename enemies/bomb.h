// A bomb of the boss fight. The boss drops them in series: every bomb of a series but the last
// is armed against the player's bike (`hit_npc` is that bike): it hops, slides across toward
// `pos_z` and goes off as soon as the bike draws level with it along the track, wherever the
// bike is across it. The last of a series has no target: it lies still under the marker until
// the riding player passes within 0.8 and picks it up. A thrown bomb (its target a boss bike)
// flies forward at 18 units per second along the heading `pos_z` + 90 and goes off when it
// draws level with its target. A mega bomb pulses, glows red and has 1.75 times the blast.
//
// What the template carries: the tag "bomb"; children "mesh" and "shadow" with renderers,
// "sparcles" with a particle emitter, a fourth child (index 3) whose material's tint is the
// mega bomb's glow, and the effect objects `bang` and `bangX2`. A spent bomb stays where it
// went off, inert, until its ground plane goes.
#pragma once

#include "core/game_ref.h"
#include "platform/component.h"

namespace gw {
class Renderer;
}

namespace game {

class bomb : public gw::Component {
  GW_COMPONENT(bomb)
 public:
  // --- fields, in declaration order ---
  gw::ObjRef bang;        // the blast, shown when the bomb goes off
  gw::ObjRef bangX2;      // the mega bomb's extra blast
  GameRef controller;     // the game controller, listed as "_GM"
  float pos_z = 4;        // on the ground: the z it slides to; thrown: its heading - 90
  float vel_y = 0.075f;   // height step of each frame (not scaled by time), lowered by dt
  gw::Vec3 ang_vel;       // spin, eased to rest on the ground; turns nothing
  gw::ObjRef hit_npc;     // target: the player's bike (armed), a boss (thrown), none
  bool megabomb = false;  // bigger blast, pulsing look
  float start_scale = 0;  // the template's scale, base of the mega bomb's pulse

  static constexpr float kGroundHeight = 0.25f;  // a bomb rests this high
  static constexpr float kTriggerGap = 0.25f;    // along x, to its target
  static constexpr float kPickUpReach = 0.8f;    // on the ground plane, to the player's bike
  static constexpr float kFlightSpeed = 18;      // units per second
  static constexpr float kSparkRate = 50;        // sparks per second while armed or carried
  static constexpr float kBlast = 1;             // blast radius of a bomb armed against the player
  static constexpr float kThrownBlast = 1.5f;    // of a bomb thrown at a boss
  static constexpr float kMegaFactor = 1.75f;

  // The blast radius this bomb would go off with now.
  float blast_radius() const;
  // The explosion: every bike within the blast radius is caught (a boss only by a bomb thrown
  // at it), and the bomb is spent.
  void _bang();
  // Gone off already: the mesh is hidden, and nothing the bomb does runs again.
  bool spent() const;

  void visit_fields(gw::FieldVisitor& v) override;
  void on_first_run() override;
  void on_frame() override;

 private:
  void show_mega_look();
  void move_on_ground(float dt);
  void fly(float dt);
  void pick_up();
  void catch_boss(gw::GameObject& boss);
  void set_spark_rate(float rate);
  gw::Renderer* child_renderer(const char* name) const;
};

}  // namespace game
