// Ray casts: against one given collider only (button taps), and against the colliders of a
// set of layers (the nearest hit).
#include <btBulletDynamicsCommon.h>

#include "platform/bullet/bullet_world.h"

namespace gw {

namespace {

bool in_mask(int layer, uint32_t mask) {
  return layer >= 0 && layer < 32 && ((mask >> layer) & 1u);
}

void fill_hit(const Ray& ray, float max_distance, float fraction, const btVector3& normal,
              Collider* c, RaycastHit* hit) {
  if (!hit) return;
  Vec3 dir = ray.direction.normalized();
  hit->collider = c;
  hit->distance = fraction * max_distance;
  hit->point = ray.origin + dir * hit->distance;
  hit->normal = from_bt(normal).normalized();
}

// Nearest hit on a collider whose object's layer is in the mask. Compounds report per child,
// so the layer is tested per collider, not per Bullet object.
struct LayerRayCallback : btCollisionWorld::RayResultCallback {
  LayerRayCallback(const BulletWorld& w, uint32_t m) : world(w), mask(m) {}
  bool needsCollision(btBroadphaseProxy*) const override { return true; }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normal_in_world) override {
    if (r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderEntry* e = world.entry_of(r.m_collisionObject, child);
    if (!e || e->alive.expired() || !in_mask(e->object->layer(), mask) || !e->collider->is_active())
      return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    collider = e->collider;
    normal = normal_in_world
                 ? r.m_hitNormalLocal
                 : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }
  const BulletWorld& world;
  uint32_t mask;
  Collider* collider = nullptr;
  btVector3 normal{0, 0, 0};
};

}  // namespace

bool BulletWorld::raycast_collider(const Collider& c, const Ray& ray, float max_distance,
                                   RaycastHit* hit) {
  if (!(max_distance > 0)) return false;
  // The collider as it stands now (it may be a trigger, disabled, or moved this frame): its
  // current pose, and its built shape when that still matches, else a temporary one.
  ShapeParams params = current_params(c);
  std::unique_ptr<btCollisionShape> temp;
  const btCollisionShape* shape = nullptr;
  auto it = colliders_.find(&c);
  if (it != colliders_.end() && it->second->shape && it->second->params == params)
    shape = it->second->shape.get();
  else
    shape = (temp = make_shape(params)).get();
  Vec3 p;
  Quat q;
  collider_pose(c, &p, &q);
  btTransform pose = make_transform(p, q);
  btCollisionObject probe;
  probe.setCollisionShape(const_cast<btCollisionShape*>(shape));
  probe.setWorldTransform(pose);

  Vec3 dir = ray.direction.normalized();
  btVector3 from = to_bt(ray.origin), to = to_bt(ray.origin + dir * max_distance);
  btCollisionWorld::ClosestRayResultCallback cb(from, to);
  btTransform from_t(btQuaternion::getIdentity(), from), to_t(btQuaternion::getIdentity(), to);
  btCollisionWorld::rayTestSingle(from_t, to_t, &probe, shape, pose, cb);
  if (!cb.hasHit()) return false;
  fill_hit(ray, max_distance, cb.m_closestHitFraction, cb.m_hitNormalWorld,
           const_cast<Collider*>(&c), hit);
  return true;
}

bool BulletWorld::raycast(const Ray& ray, float max_distance, uint32_t layer_mask,
                          RaycastHit* hit) {
  if (!(max_distance > 0) || layer_mask == 0) return false;
  Vec3 dir = ray.direction.normalized();
  btVector3 from = to_bt(ray.origin), to = to_bt(ray.origin + dir * max_distance);
  LayerRayCallback cb(*this, layer_mask);
  world_->rayTest(from, to, cb);
  // Triggers live outside the world: each one in the mask whose box the ray crosses is tested.
  btTransform from_t(btQuaternion::getIdentity(), from), to_t(btQuaternion::getIdentity(), to);
  btVector3 d = to - from, inv_dir;
  for (int i = 0; i < 3; ++i) inv_dir[i] = d[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / d[i];
  unsigned sign[3] = {inv_dir.x() < 0, inv_dir.y() < 0, inv_dir.z() < 0};
  for (auto& [key, entry] : colliders_) {
    ColliderEntry& e = *entry;
    if (!e.built || !e.own || e.own->getBroadphaseHandle() || e.alive.expired()) continue;
    if (!in_mask(e.object->layer(), layer_mask) || !e.collider->is_active()) continue;
    btVector3 bounds[2] = {to_bt(e.aabb_min), to_bt(e.aabb_max)};
    btScalar enter = 0;
    if (!btRayAabb2(from, inv_dir, sign, bounds, enter, 0, cb.m_closestHitFraction)) continue;
    btCollisionWorld::ClosestRayResultCallback single(from, to);
    single.m_closestHitFraction = cb.m_closestHitFraction;
    btCollisionWorld::rayTestSingle(from_t, to_t, e.own.get(), e.shape.get(),
                                    e.own->getWorldTransform(), single);
    if (!single.hasHit() || single.m_closestHitFraction > cb.m_closestHitFraction) continue;
    // Equally near hits go to the earlier collider, whatever order the table keeps.
    if (cb.collider && single.m_closestHitFraction == cb.m_closestHitFraction &&
        cb.collider->serial() < e.collider->serial())
      continue;
    cb.m_closestHitFraction = single.m_closestHitFraction;
    cb.collider = e.collider;
    cb.normal = single.m_hitNormalWorld;
  }
  if (!cb.collider) return false;
  fill_hit(ray, max_distance, cb.m_closestHitFraction, cb.normal, cb.collider, hit);
  return true;
}

}  // namespace gw
