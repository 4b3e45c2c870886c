// Colliders: building their Bullet shapes and collision objects.
#include <btBulletDynamicsCommon.h>

#include "platform/bullet/bullet_world.h"

namespace gw {

void BulletWorld::build_pending() {
  std::vector<ColliderEntry*> list;
  list.swap(pending_);
  for (ColliderEntry* e : list) {
    e->queued = false;
    if (e->alive.expired()) {
      forget(*e);
      continue;
    }
    if (!build(*e)) {
      // Disabled or inactive without a removal notice: try again at the next step.
      e->queued = true;
      pending_.push_back(e);
    }
  }
}

bool BulletWorld::build(ColliderEntry& e) {
  Collider& c = *e.collider;
  if (!c.is_active()) return false;
  RigidBody* rb = c.attached_body();
  BodyEntry* b = rb && !rb->object().is_template() ? &body_entry(*rb) : nullptr;
  e.params = current_params(c);
  e.order_object = e.object->id();
  e.order_component = c.serial();
  e.shape = make_shape(e.params);
  e.body = b;
  e.child_index = -1;
  if (e.params.trigger || !b) {
    e.own = std::make_unique<btCollisionObject>();
    e.own->setCollisionShape(e.shape.get());
    e.own->setUserPointer(&e);
    e.own->setUserIndex(1);
    // Not a simulated body: flagged static so that islands and solvers leave it alone.
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (e.params.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    e.own->setCollisionFlags(flags);
    collider_pose(c, &e.pose_position, &e.pose_rotation);
    e.own->setWorldTransform(make_transform(e.pose_position, e.pose_rotation));
    take_placement(e);
    if (!b) {
      add_statics_slot(e);
      grid_.insert(e);
    }
    // Static solids stand in the world for bodies to collide with. Triggers stay out of it:
    // their overlaps are found by the trigger pass, which asks the grid for candidates.
    if (!b && !e.params.trigger) {
      world_->addCollisionObject(e.own.get(), kStaticSolid, kBodySolid);
      // Its bounding box is updated by hand when it moves.
      e.own->setActivationState(ISLAND_SLEEPING);
    }
  }
  if (b) {
    b->colliders.push_back(&e);
    if (!e.params.trigger) {
      remove_body_from_world(*b);
      b->compound.reset();
      b->rebuild = true;
    }
  }
  e.built = true;
  return true;
}

void BulletWorld::place_own(ColliderEntry& e) {
  Vec3 p;
  Quat q;
  collider_pose(*e.collider, &p, &q);
  if (p == e.pose_position && q == e.pose_rotation) return;
  e.pose_position = p;
  e.pose_rotation = q;
  e.own->setWorldTransform(make_transform(p, q));
  if (e.own->getBroadphaseHandle()) world_->updateSingleAabb(e.own.get());
  take_placement(e);
  if (e.static_slot != SIZE_MAX) {
    grid_.remove(e);
    grid_.insert(e);
  }
}

void BulletWorld::take_placement(ColliderEntry& e) {
  place_shape(e.shape.get(), e.own->getWorldTransform(), &e.placed);
  btVector3 lo, hi;
  e.shape->getAabb(e.own->getWorldTransform(), lo, hi);
  e.aabb_min = from_bt(lo);
  e.aabb_max = from_bt(hi);
}

}  // namespace gw
