/*
 * Turns the throw of a crash into a scripted somersault. A body found non-kinematic is the signal:
 * it is frozen again, both ends of the z path are stored and jump_timer is set. Later frames work
 * out the position and pitch from that timer until it runs out.
 */
#include "bike/rider_ridja.h"

#include "core/game_core.h"
#include "platform/animation.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/time.h"

namespace game {

namespace {
constexpr float kJumpSeconds = 0.5f;
constexpr float kSeatHeight = 0.523f;  // the figure's height on the ground
constexpr float kJumpHeight = 2.5f;

void pose_children(gw::GameObject& o, gw::Vec3 first, gw::Vec3 second) {
  if (o.child_count() > 0) o.child(0)->transform().set_local_euler_angles(first);
  if (o.child_count() > 1) o.child(1)->transform().set_local_euler_angles(second);
}
}  // namespace

void play_rider_clip(gw::GameObject& rider, const char* clip, float fade) {
  if (auto* a = rider.get_component<gw::Animator>()) a->cross_fade(clip, fade);
}

void rider_ridja::visit_fields(gw::FieldVisitor& v) {
  v.field("jump_timer", jump_timer);
  v.field("Zf", Zf);
  v.field("Z", Z);
  v.field("Ya", Ya);
  v.field("_GM", controller);
}

void rider_ridja::on_first_run() { controller = find_game_core(scene()); }

void rider_ridja::on_frame() {
  gw::Transform& t = transform();
  if (jump_timer > 0) {
    jump_timer -= time().delta_time();
    if (jump_timer < 0) {
      // Clamped so that the formulas below end exactly at Z and kSeatHeight, not past them.
      jump_timer = 0;
      pose_children(object(), {0, -45, -75}, {0, 45, 75});  // landing pose
      play_rider_clip(object(), kRiderLandedClip, 0.2f);
    }
    // Half a sine wave: 0.523 with 0.5 s left, 3.023 at 0.25 s, 0.523 again at 0.
    float y = sin_deg(jump_timer * 360) * kJumpHeight + kSeatHeight;
    // Falls from 1 to 0, sliding z from Zf to Z; x stays, so Z remains valid for it.
    float k = gw::clampf(2 * jump_timer, 0, 1);
    gw::Vec3 p = t.position();
    t.set_position({p.x, y, Z + (Zf - Z) * k});
    // One full turn of pitch over the jump.
    t.set_euler_angles({720 * jump_timer - 90, Ya, 0});
  }
  // A crash has just released the figure: take it back and somersault onto the path instead.
  auto* body = get_component<gw::RigidBody>();
  if (body && !body->is_kinematic) {
    jump_timer = kJumpSeconds;
    // Also keeps this block from restarting the jump next frame.
    body->is_kinematic = true;
    body->velocity = {};
    body->angular_velocity = {};
    gw::Vec3 p = t.position();
    Z = controller ? controller->find_z_path(p.x) : 0.0f;
    Zf = p.z;
    t.set_euler_angles({90, 90, 0});
    pose_children(object(), {0, 0, -90}, {0, 0, 90});
    Ya = rng().float_from_to(45, 135);
  }
}

}  // namespace game
