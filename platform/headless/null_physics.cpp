/*
 * Moves active, non-kinematic bodies by simple integration, without contacts.
 */
#include "platform/headless/null_physics.h"

#include <cmath>

#include "platform/scene.h"

namespace gw {

void NullPhysics::step(Scene& scene, float dt, std::vector<TriggerPair>* overlaps) {
  // Cleared before the dt test, so a paused step leaves no old pairs.
  if (overlaps) overlaps->clear();
  if (!(dt > 0)) return;
  for (RigidBody* b : scene.rigid_bodies()) {
    if (b->is_kinematic || !b->is_active()) continue;
    if (b->use_gravity) b->velocity += gravity * dt;
    // Dividing keeps the factor positive for any drag: 2 over 0.5 seconds halves the velocity.
    if (b->drag > 0) b->velocity *= 1.0f / (1.0f + b->drag * dt);
    Transform& t = b->transform();
    t.set_position(t.position() + b->velocity * dt);
    float spin = b->angular_velocity.length();
    if (spin > 1e-9f) {
      Quat turn = Quat::angle_axis(spin * dt * kRad2Deg, b->angular_velocity / spin);
      // Multiplying on the left turns about world axes.
      t.set_rotation(turn * t.rotation());
    }
  }
}

std::unique_ptr<PhysicsBackend> create_null_physics() { return std::make_unique<NullPhysics>(); }

}  // namespace gw
