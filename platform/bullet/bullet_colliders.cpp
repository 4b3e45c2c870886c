// Colliders: building their Bullet shapes and objects, and keeping static ones where their
// transforms put them at the cost of a comparison per ancestor when nothing moved.
#include <btBulletDynamicsCommon.h>

#include "platform/bullet/bullet_world.h"

namespace gw {

namespace {

constexpr int kAllGroups = BulletWorld::kStaticSolid | BulletWorld::kStaticTrigger |
                           BulletWorld::kBodySolid | BulletWorld::kBodyTrigger;
constexpr int kBodyGroups = BulletWorld::kBodySolid | BulletWorld::kBodyTrigger;

void take_chain(ColliderEntry& e) {
  e.chain.clear();
  for (const GameObject* o = e.object; o; o = o->parent()) {
    ChainLink l;
    l.object = o;
    l.parent = o->parent();
    const Transform& t = o->transform();
    l.position = t.local_position();
    l.rotation = t.local_rotation();
    l.scale = t.local_scale();
    l.active = o->active_self();
    e.chain.push_back(l);
  }
}

// The collider's own fields, without the scale (the ancestor chain covers that).
bool same_fields(const Collider& c, const ShapeParams& p) {
  if (c.is_trigger != p.trigger || c.center != p.center) return false;
  switch (p.kind) {
    case ColliderShape::Box:
      return static_cast<const BoxCollider&>(c).size == p.dims;
    case ColliderShape::Sphere:
      return static_cast<const SphereCollider&>(c).radius == p.dims.x;
    case ColliderShape::Capsule: {
      auto& cap = static_cast<const CapsuleCollider&>(c);
      return cap.radius == p.dims.x && cap.height == p.dims.y;
    }
  }
  return false;
}

}  // namespace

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
    int group, mask;
    if (b) {
      group = kBodyTrigger;
      mask = kAllGroups;
    } else {
      group = e.params.trigger ? kStaticTrigger : kStaticSolid;
      mask = kBodyGroups;
    }
    world_->addCollisionObject(e.own.get(), group, mask);
    // Its bounding box is updated by hand when it moves.
    e.own->setActivationState(ISLAND_SLEEPING);
    if (!b) {
      take_chain(e);
      add_statics_slot(e);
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
  world_->updateSingleAabb(e.own.get());
}

void BulletWorld::add_statics_slot(ColliderEntry& e) {
  e.static_slot = statics_.size();
  statics_.push_back(&e);
}

void BulletWorld::remove_statics_slot(ColliderEntry& e) {
  if (e.static_slot == SIZE_MAX) return;
  size_t i = e.static_slot;
  statics_[i] = statics_.back();
  statics_[i]->static_slot = i;
  statics_.pop_back();
  e.static_slot = SIZE_MAX;
}

bool BulletWorld::static_moved(const ColliderEntry& e) const {
  // Walks up from the collider's object; a changed parent stops the walk before the old
  // (possibly gone) ancestor is read.
  for (const ChainLink& l : e.chain) {
    const GameObject* o = l.object;
    if (o->parent() != l.parent || o->active_self() != l.active) return true;
    const Transform& t = o->transform();
    if (t.local_position() != l.position || !(t.local_rotation() == l.rotation) ||
        t.local_scale() != l.scale)
      return true;
  }
  return false;
}

void BulletWorld::refresh_statics() {
  std::vector<ColliderEntry*> rebuild;
  for (ColliderEntry* e : statics_) {
    if (e->alive.expired()) {
      rebuild.push_back(e);
      continue;
    }
    bool moved = static_moved(*e);
    bool fields = same_fields(*e->collider, e->params);
    if (!moved && fields && e->collider->enabled()) continue;
    Collider& c = *e->collider;
    // Anything but a plain move (a new scale, shape, trigger switch, parent with a body,
    // deactivation) builds the collider again.
    if (!fields || !c.is_active() || c.attached_body() ||
        c.object().transform().lossy_scale() != e->params.scale) {
      rebuild.push_back(e);
      continue;
    }
    place_own(*e);
    take_chain(*e);
  }
  for (ColliderEntry* e : rebuild) {
    if (e->alive.expired()) {
      forget(*e);
      continue;
    }
    requeue(*e);
  }
  if (!rebuild.empty()) build_pending();
}

}  // namespace gw
