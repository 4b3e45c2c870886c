// Rigid bodies: kinematic ones follow their objects, dynamic ones drive them.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/bullet/bullet_world.h"

namespace gw {

namespace {

constexpr int kSolids = BulletWorld::kStaticSolid | BulletWorld::kBodySolid;

// Drag as a fraction of speed lost per second: v(t) = v0 * exp(-drag * t).
float damping_of(float drag) { return clampf(1.0f - std::exp(-std::max(drag, 0.0f)), 0, 1); }

// The pose of a solid collider in its body's frame (scale is in the shape already).
void child_pose(const BodyEntry& b, const ColliderEntry& e, Vec3* p, Quat* q) {
  if (e.object == b.object) {
    *p = scale(e.collider->center, e.params.scale);
    *q = Quat::identity();
    return;
  }
  Vec3 wp;
  Quat wq;
  collider_pose(*e.collider, &wp, &wq);
  const Transform& bt = b.object->transform();
  Quat inv = bt.rotation().inverse();
  *p = inv * (wp - bt.position());
  *q = (inv * wq).normalized();
}

}  // namespace

void BulletWorld::remove_body_from_world(BodyEntry& b) {
  if (b.in_world) world_->removeRigidBody(b.bt.get());
  b.in_world = false;
}

void BulletWorld::refresh_body_colliders(BodyEntry& b) {
  std::vector<ColliderEntry*> list = b.colliders;
  for (ColliderEntry* e : list) {
    if (e->alive.expired()) {
      forget(*e);
      continue;
    }
    Collider& c = *e->collider;
    if (!c.is_active()) {
      requeue(*e);  // waits, unbuilt, until it is active again
      continue;
    }
    if ((e->object != b.object && c.attached_body() != b.rb) || current_params(c) != e->params) {
      requeue(*e);
      continue;
    }
    if (!e->own && b.compound && e->child_index >= 0) {
      Vec3 p;
      Quat q;
      child_pose(b, *e, &p, &q);
      if (p != e->pose_position || !(q == e->pose_rotation)) {
        e->pose_position = p;
        e->pose_rotation = q;
        b.compound->updateChildTransform(e->child_index, make_transform(p, q));
      }
    }
  }
}

void BulletWorld::refresh_bodies() {
  if (gravity != gravity_) {
    gravity_ = gravity;
    world_->setGravity(to_bt(gravity_));
  }
  std::vector<BodyEntry*> list = body_order_;
  for (BodyEntry* b : list) {
    if (b->alive.expired()) continue;  // dropped at the next step
    if (!b->rb->is_active()) {
      remove_body_from_world(*b);
      b->rebuild = true;
      continue;
    }
    refresh_body_colliders(*b);
    const RigidBody& rb = *b->rb;
    if (rb.is_kinematic != b->kinematic || std::max(rb.mass, 1e-4f) != b->mass) b->rebuild = true;
  }
  build_pending();  // colliders that changed shape or body
  for (BodyEntry* b : body_order_) {
    if (b->alive.expired() || !b->rb->is_active()) continue;
    if (b->rebuild)
      rebuild_body(*b);
    else if (b->in_world)
      sync_body_in(*b);
  }
}

void BulletWorld::rebuild_body(BodyEntry& b) {
  remove_body_from_world(b);
  const RigidBody& rb = *b.rb;
  b.kinematic = rb.is_kinematic;
  b.mass = std::max(rb.mass, 1e-4f);
  b.rebuild = false;

  b.compound = std::make_unique<btCompoundShape>();
  int n = 0;
  for (ColliderEntry* e : b.colliders) {
    if (e->own) continue;
    child_pose(b, *e, &e->pose_position, &e->pose_rotation);
    b.compound->addChildShape(make_transform(e->pose_position, e->pose_rotation), e->shape.get());
    e->child_index = n++;
  }
  // A kinematic body without solid colliders has nothing to do in the world: its triggers
  // are objects of their own that follow the transforms.
  if (b.kinematic && n == 0) return;

  btVector3 inertia(0, 0, 0);
  if (!b.kinematic) {
    if (n > 0)
      b.compound->calculateLocalInertia(b.mass, inertia);
    else
      inertia = btVector3(1, 1, 1) * (0.1f * b.mass);  // a solid ball of radius 0.5
  }
  float mass = b.kinematic ? 0.0f : b.mass;
  if (!b.bt) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, b.compound.get(), inertia);
    b.bt = std::make_unique<btRigidBody>(info);
    b.bt->setUserPointer(&b);
    b.bt->setUserIndex(2);
  } else {
    b.bt->setCollisionShape(b.compound.get());
    b.bt->setMassProps(mass, inertia);
  }
  int flags = b.bt->getCollisionFlags() &
              ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (b.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  b.bt->setCollisionFlags(flags);
  b.bt->setFlags(BT_DISABLE_WORLD_GRAVITY);
  b.bt->updateInertiaTensor();

  const Transform& t = b.object->transform();
  b.position = t.position();
  b.rotation = t.rotation();
  b.bt->setCenterOfMassTransform(make_transform(b.position, b.rotation));
  b.velocity = b.kinematic ? Vec3{} : rb.velocity;
  b.angular_velocity = b.kinematic ? Vec3{} : rb.angular_velocity;
  b.bt->setLinearVelocity(to_bt(b.velocity));
  b.bt->setAngularVelocity(to_bt(b.angular_velocity));
  b.bt->clearForces();
  b.drag = rb.drag;
  b.angular_drag = rb.angular_drag;
  b.bt->setDamping(damping_of(b.drag), damping_of(b.angular_drag));

  world_->addRigidBody(b.bt.get(), kBodySolid, n > 0 ? kSolids : 0);
  b.in_world = true;
  b.bt->forceActivationState(b.kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  b.bt->activate(true);
  b.use_gravity = rb.use_gravity;
  b.gravity = b.use_gravity && !b.kinematic ? gravity_ : Vec3{};
  b.bt->setGravity(to_bt(b.gravity));
}

void BulletWorld::sync_body_in(BodyEntry& b) {
  RigidBody& rb = *b.rb;
  const Transform& t = b.object->transform();
  Vec3 p = t.position();
  Quat q = t.rotation();
  bool moved = p != b.position || !(q == b.rotation);
  b.position = p;
  b.rotation = q;
  if (b.kinematic) {
    // Bullet derives the body's velocity from the move, so dynamic bodies get pushed.
    if (moved) b.bt->setWorldTransform(make_transform(p, q));
    return;
  }
  bool wake = false;
  if (moved) {  // game code placed the body: it jumps there
    b.bt->setCenterOfMassTransform(make_transform(p, q));
    wake = true;
  }
  if (rb.velocity != b.velocity) {
    b.velocity = rb.velocity;
    b.bt->setLinearVelocity(to_bt(b.velocity));
    wake = true;
  }
  if (rb.angular_velocity != b.angular_velocity) {
    b.angular_velocity = rb.angular_velocity;
    b.bt->setAngularVelocity(to_bt(b.angular_velocity));
    wake = true;
  }
  Vec3 g = rb.use_gravity ? gravity_ : Vec3{};
  if (g != b.gravity) {
    b.use_gravity = rb.use_gravity;
    b.gravity = g;
    b.bt->setGravity(to_bt(g));
    wake = true;
  }
  if (rb.drag != b.drag || rb.angular_drag != b.angular_drag) {
    b.drag = rb.drag;
    b.angular_drag = rb.angular_drag;
    b.bt->setDamping(damping_of(b.drag), damping_of(b.angular_drag));
  }
  if (wake) b.bt->activate(true);
}

void BulletWorld::write_back_dynamics() {
  for (BodyEntry* b : body_order_) {
    if (!b->in_world || b->kinematic) continue;
    RigidBody& rb = *b->rb;
    const btTransform& bt = b->bt->getWorldTransform();
    Transform& t = b->object->transform();
    t.set_position(from_bt(bt.getOrigin()));
    t.set_rotation(from_bt(bt.getRotation()));
    // Kept as the scene reads it back, so that the next step sees a change only when game
    // code makes one.
    b->position = t.position();
    b->rotation = t.rotation();
    b->velocity = from_bt(b->bt->getLinearVelocity());
    b->angular_velocity = from_bt(b->bt->getAngularVelocity());
    rb.velocity = b->velocity;
    rb.angular_velocity = b->angular_velocity;
    // Its box is refreshed now so that trigger candidates see where it ended up.
    world_->updateSingleAabb(b->bt.get());
  }
}

void BulletWorld::place_body_triggers(bool kinematic) {
  for (BodyEntry* b : body_order_) {
    if (b->kinematic != kinematic) continue;
    for (ColliderEntry* e : b->colliders)
      if (e->own) place_own(*e);
  }
}

}  // namespace gw
