// The bike: drives the player's bike and the boss's bike. It rides forward on its own, swings
// between the two diagonal headings 45 and 135 on the player's taps, skids on oil, sprays dirt,
// leans, steers itself while guided (camera-turn alarm, carried bomb), crashes when it leaves
// the lava corridor or meets an obstacle, and respawns on the path.
//
// What the bike template must carry (content/) is checked by check_bike_template
// (bike/bike_template.h); the template's TR is left empty, so the bike uses its own object.
//
// Who else writes these fields: the controller's player step (`stay`, `god`, `hearts_trail`,
// `move_to_angle` on taps, `bomb`), rolling stones (`move_to_angle`, `speed`), the boss driver
// (`move_to_angle`), bombs (`speed`, `god`), the run restarts (`stay`, `speed`).
#pragma once

#include "core/game_ref.h"
#include "core/player.h"
#include "core/ride_bike.h"
#include "platform/component.h"

namespace gw {
class ParticleEmitter;
class AudioSource;
}  // namespace gw

namespace game {

class motobike : public RideBike {
  GW_COMPONENT(motobike)
 public:
  // --- fields, in declaration order ---
  gw::ObjRef TR;             // the bike's reference placement; empty means the bike's own object
  bool big_head = false;     // chance 1/3 at first run; read by bombs on the boss bike
  bool god = false;          // invulnerable: kill() does nothing
  float MAXspeed = 10;       // designer value, not read
  float turn_speed = 150;    // heading turn rate, degrees per second
  float move_angle = 45;     // actual heading of motion, kept within [45, 135]
  float zang = 0;            // current lean (roll) of the model, degrees
  gw::ObjRef trails_source;  // template of the trail effect
  gw::ObjRef rider;          // the rider figure, a child of the bike while it rides
  gw::ObjRef wheel1, wheel2;
  gw::ObjRef oil;                   // particle emitter that sprays while the bike skids on oil
  float oil_twist = 0;              // degrees of oil skid still to run
  gw::ObjRef trails;                // the current copy of trails_source
  gw::Vec3 move_vector;             // this frame's displacement
  gw::Vec3 rider_pos, rider_angle;  // the rider's local position and Euler angles at rest
  GameRef controller;               // the game controller, listed as "_GM"
  float emrate = 0;                 // dirt spray rate, 0 to 250
  gw::Vec3 W1tlp, W2tlp;            // rest local positions of wheel1 and wheel2

  // --- operations ---
  // Crash. add_force is added to the rider's launch velocity. Does nothing but a possible crash
  // photo while `god` is set or a bomb is carried.
  void kill(gw::Vec3 add_force) override;
  // Respawn on the path's centre line, upright and kinematic, rider reattached.
  void restart() override;

  // Guided this frame: the camera-turn alarm is on (not for the boss bike) or a bomb is carried.
  bool guided() const;
  // The respawn column for a bike at x: the first of x0 .. x0+9 (x0 = x truncated) whose path
  // centre lies at least 0.5 inside both lava borders, else x0 + 10.
  int respawn_column(float x) const;

  // --- hooks ---
  void visit_fields(gw::FieldVisitor& v) override;
  void on_first_run() override;
  void on_frame() override;
  void on_late_frame() override;
  void on_trigger_enter(gw::Collider& other) override;

 private:
  gw::Transform& tr() const;  // TR's transform, or the bike's own
  // The frame's riding, in this order (motobike_drive.cpp).
  void drive();
  void update_engine_sound();
  void start_oil_skids(bool guide);
  void jitter_wheels();
  void ease_dirt_rate(bool guide);
  void spray_dirt(bool guide);
  void turn_heading(float dt);
  void ease_speed(float dt);
  void pose_model(bool guide, double now);
  void move(bool guide, double now, float dt);
  void crash_outside_corridor();
  void collect_fallen_rider();  // a crashed boss rider is picked up by the player's bike
  void add_trail();
  void set_oil_rate(float rate);
  void request_crash_photo();
  // An obstacle named "tree(Clone)" shakes in the direction of the impact (its tree's set_root).
  void shake_tree(gw::GameObject& tree, float yaw);
  float line_cof(float a) const;
};

// The player's bike on the ride, or null before it is placed.
inline motobike* player_bike(const PlayerState& p) {
  return dynamic_cast<motobike*>(p._moto.get());
}

}  // namespace game
