// Rigid bodies, colliders and ray casts. The engine core keeps the state; a physics backend
// (Bullet in the game, a dummy in engine-only tests) simulates it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/component.h"

namespace gw {

class RigidBody : public Component {
  GW_COMPONENT(RigidBody)
 public:
  Vec3 velocity;
  Vec3 angular_velocity;  // radians per second, world axes
  bool is_kinematic = false;
  bool use_gravity = true;
  float mass = 1.0f;
  float drag = 0.0f;
  float angular_drag = 0.05f;

  void visit_fields(FieldVisitor& v) override;
  // A body that appears after its colliders makes them announce themselves again, so the
  // backend rebuilds them as parts of this body.
  void on_enabled() override;
  // The colliders it leaves are announced again without it.
  void on_disabled() override;
  // Enabled and active: colliders belong to it. A disabled body leaves them static.
  bool in_world() const { return in_world_; }

 private:
  void reannounce_colliders();
  bool in_world_ = true;
};

enum class ColliderShape { Box, Sphere, Capsule };

class Collider : public Component {
 public:
  bool is_trigger = false;
  Vec3 center;  // local offset
  virtual ColliderShape shape() const = 0;
  // The rigid body this collider belongs to: on its own object or the nearest ancestor.
  RigidBody* attached_body() const;
  void visit_fields(FieldVisitor& v) override;
  void on_enabled() override;
  void on_disabled() override;
  // The backend has been told about this collider (collider_added without a removal since).
  bool announced() const { return announced_; }

 private:
  bool announced_ = false;
};

class BoxCollider : public Collider {
  GW_COMPONENT(BoxCollider)
 public:
  Vec3 size = Vec3::one();
  ColliderShape shape() const override { return ColliderShape::Box; }
  void visit_fields(FieldVisitor& v) override;
};

class SphereCollider : public Collider {
  GW_COMPONENT(SphereCollider)
 public:
  float radius = 0.5f;
  ColliderShape shape() const override { return ColliderShape::Sphere; }
  void visit_fields(FieldVisitor& v) override;
};

// Capsule along the local y axis.
class CapsuleCollider : public Collider {
  GW_COMPONENT(CapsuleCollider)
 public:
  float radius = 0.5f;
  float height = 2.0f;
  ColliderShape shape() const override { return ColliderShape::Capsule; }
  void visit_fields(FieldVisitor& v) override;
};

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
};

struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

// What the game sees of physics besides the components.
class Physics {
 public:
  virtual ~Physics() = default;
  // Ray against one collider only, ignoring everything else; up to max_distance.
  virtual bool raycast_collider(const Collider& c, const Ray& ray, float max_distance,
                                RaycastHit* hit) = 0;
  // Ray against colliders whose object's layer is in layer_mask (bit n for layer n).
  virtual bool raycast(const Ray& ray, float max_distance, uint32_t layer_mask,
                       RaycastHit* hit) = 0;
  Vec3 gravity{0, -9.81f, 0};
};

// One pair of colliders that overlapped in a physics step; at least one of them is a trigger.
struct TriggerPair {
  Collider* a = nullptr;
  Collider* b = nullptr;
};

// Backend contract. The engine calls step() once per frame with the scaled frame time.
class PhysicsBackend : public Physics {
 public:
  // Called when colliders or bodies appear or disappear, so the backend can update its world.
  virtual void collider_added(Collider& c) = 0;
  virtual void collider_removed(Collider& c) = 0;
  // Kinematic bodies and static colliders follow their transforms before the step; dynamic
  // bodies write their pose and velocities back after it. Returns the overlapping pairs in which
  // at least one collider is a trigger and at least one has a rigid body, in a stable order.
  virtual void step(Scene& scene, float dt, std::vector<TriggerPair>* overlaps) = 0;
};

}  // namespace gw
