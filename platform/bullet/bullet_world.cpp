// The Bullet world, the registration of colliders and rigid bodies, and the order of one step.
#include "platform/bullet/bullet_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/scene.h"

namespace gw {

namespace {

// Pairs of two static or kinematic objects could never respond, so the step's narrowphase skips
// them. (Triggers never enter the world; the trigger pass finds their overlaps.)
void solid_pairs_only(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                      const btDispatcherInfo& info) {
  auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (!a->hasContactResponse() || !b->hasContactResponse()) return;
  if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) return;
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace

ColliderEntry::ColliderEntry() = default;
ColliderEntry::~ColliderEntry() = default;
BodyEntry::BodyEntry() = default;
BodyEntry::~BodyEntry() = default;

BulletWorld::BulletWorld() {
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  dispatcher_->setNearCallback(solid_pairs_only);
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                     solver_.get(), config_.get());
  world_->setGravity(to_bt(gravity_));
  // Static colliders keep their bounding boxes by hand (only when they move), so the world
  // does not recompute thousands of them every step.
  world_->setForceUpdateAllAabbs(false);
  // New broadphase pairs are found once per step, for all moved boxes together (one tree
  // against the other), rather than one tree query per moved box.
  broadphase_->m_deferedcollide = true;
}

BulletWorld::~BulletWorld() {
  // The world releases its objects' broadphase entries, so it goes while they still exist.
  world_.reset();
  colliders_.clear();
  bodies_.clear();
}

void BulletWorld::collider_added(Collider& c) {
  if (c.object().is_template()) return;
  auto it = colliders_.find(&c);
  if (it != colliders_.end()) {
    ColliderEntry& old = *it->second;
    if (old.alive.lock().get() == &c) {
      // Announced again (enabled after it was found inactive, or a rigid body appeared above
      // it): built anew at the next step, with the body it belongs to now.
      requeue(old);
      return;
    }
    forget(old);  // a freed collider's address, reused
  }
  auto e = std::make_unique<ColliderEntry>();
  e->collider = &c;
  e->alive = c.weak_from_this();
  e->object = &c.object();
  ColliderEntry* raw = e.get();
  colliders_.emplace(&c, std::move(e));
  // Built at the next step: fields set right after the collider was added still count.
  raw->queued = true;
  pending_.push_back(raw);
}

void BulletWorld::collider_removed(Collider& c) {
  auto it = colliders_.find(&c);
  if (it != colliders_.end()) forget(*it->second);
  drop_overlaps_of(&c);
}

void BulletWorld::unbuild(ColliderEntry& e) {
  grid_.remove(e);
  if (e.own) {
    if (e.own->getBroadphaseHandle()) world_->removeCollisionObject(e.own.get());
    e.own.reset();
  }
  if (BodyEntry* b = e.body) {
    b->colliders.erase(std::remove(b->colliders.begin(), b->colliders.end(), &e),
                       b->colliders.end());
    if (e.child_index >= 0) {
      // The compound refers to this shape: take the body out until it is rebuilt.
      remove_body_from_world(*b);
      b->compound.reset();
      b->rebuild = true;
    }
  }
  remove_statics_slot(e);
  e.body = nullptr;
  e.child_index = -1;
  e.shape.reset();
  e.built = false;
}

void BulletWorld::requeue(ColliderEntry& e) {
  unbuild(e);
  if (!e.queued) {
    e.queued = true;
    pending_.push_back(&e);
  }
}

void BulletWorld::forget(ColliderEntry& e) {
  unbuild(e);
  if (e.queued) pending_.erase(std::remove(pending_.begin(), pending_.end(), &e), pending_.end());
  drop_overlaps_of(e.collider);
  colliders_.erase(e.collider);  // frees e
}

void BulletWorld::drop_overlaps_of(const Collider* c) {
  overlaps_.erase(std::remove_if(overlaps_.begin(), overlaps_.end(),
                                 [c](const TriggerPair& p) { return p.a == c || p.b == c; }),
                  overlaps_.end());
}

BodyEntry& BulletWorld::body_entry(RigidBody& rb) {
  auto it = bodies_.find(&rb);
  if (it != bodies_.end()) return *it->second;
  auto b = std::make_unique<BodyEntry>();
  b->rb = &rb;
  b->alive = rb.weak_from_this();
  b->object = &rb.object();
  BodyEntry* raw = b.get();
  bodies_.emplace(&rb, std::move(b));
  body_order_.push_back(raw);
  return *raw;
}

void BulletWorld::destroy_body(BodyEntry& b) {
  std::vector<ColliderEntry*> own = b.colliders;
  for (ColliderEntry* e : own) requeue(*e);  // they belong to another body, or to none, now
  remove_body_from_world(b);
  body_order_.erase(std::remove(body_order_.begin(), body_order_.end(), &b), body_order_.end());
  bodies_.erase(b.rb);
}

void BulletWorld::drop_expired_bodies() {
  std::vector<BodyEntry*> gone;
  for (BodyEntry* b : body_order_)
    if (b->alive.expired()) gone.push_back(b);
  for (BodyEntry* b : gone) destroy_body(*b);
}

void BulletWorld::discover_bodies(Scene& scene) {
  // Colliders tell us about themselves; a body without any (a thrown rider figure, say) still
  // falls and moves, so every body of the scene gets an entry.
  for (RigidBody* rb : scene.rigid_bodies()) {
    if (rb->destroyed() || rb->object().is_template()) continue;
    if (bodies_.find(rb) == bodies_.end()) body_entry(*rb);
  }
}

void BulletWorld::step(Scene& scene, float dt, std::vector<TriggerPair>* overlaps) {
  drop_expired_bodies();
  discover_bodies(scene);
  build_pending();
  refresh_statics();
  refresh_bodies();
  if (dt > 0) {
    place_body_triggers(true);
    simulate(dt);
    write_back_dynamics();
    place_body_triggers(false);
    find_overlaps();
  }
  // Paused (dt 0): nothing moved, so the overlaps of the last step still hold; none begins.
  if (overlaps) *overlaps = overlaps_;
}

void BulletWorld::simulate(float dt) {
  bool dynamic = false;
  for (const BodyEntry* b : body_order_)
    if (b->in_world && !b->kinematic) dynamic = true;
  if (dynamic) {
    // One fixed step of exactly the frame time: the same inputs give the same results.
    world_->stepSimulation(dt, 0);
    return;
  }
  // Nothing to integrate or solve: only the boxes of what moved and the broadphase pairs are
  // needed. Kinematic bodies still record this pose, so that a dynamic body arriving later
  // does not see them jump from an old one.
  for (BodyEntry* b : body_order_)
    if (b->in_world) b->bt->saveKinematicState(dt);
  world_->updateAabbs();
  world_->computeOverlappingPairs();
}

ColliderEntry* BulletWorld::entry_of(const btCollisionObject* obj, int child) const {
  if (!obj) return nullptr;
  if (obj->getUserIndex() == 1) return static_cast<ColliderEntry*>(obj->getUserPointer());
  if (obj->getUserIndex() == 2) {
    auto* b = static_cast<BodyEntry*>(obj->getUserPointer());
    for (ColliderEntry* e : b->colliders)
      if (!e->own && e->child_index == child) return e;
  }
  return nullptr;
}

}  // namespace gw
