// Trigger overlaps. The broadphase keeps every pair whose bounding boxes (with margins) touch;
// those are only candidates. Each candidate that involves a trigger is run through the
// narrowphase, and only shapes that really penetrate count.
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <utility>

#include "platform/bullet/bullet_world.h"

namespace gw {

namespace {

// Collects which shape parts penetrate (compound children by index, -1 for a plain shape);
// nothing goes into the persistent manifold, so no stale contact can linger.
class PenetrationSink : public btManifoldResult {
 public:
  PenetrationSink(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b)
      : btManifoldResult(a, b) {}
  void addContactPoint(const btVector3&, const btVector3&, btScalar depth) override {
    if (depth >= 0) return;
    std::pair<int, int> parts{m_index0, m_index1};
    if (std::find(hits.begin(), hits.end(), parts) == hits.end()) hits.push_back(parts);
  }
  std::vector<std::pair<int, int>> hits;
};

int component_index(const Collider* c) {
  const auto& comps = c->object().components();
  for (size_t i = 0; i < comps.size(); ++i)
    if (comps[i].get() == c) return static_cast<int>(i);
  return -1;
}

// Object creation order, then component order on the object.
bool comes_before(const Collider* x, const Collider* y) {
  uint64_t ix = x->object().id(), iy = y->object().id();
  if (ix != iy) return ix < iy;
  return component_index(x) < component_index(y);
}

bool pair_before(const TriggerPair& p, const TriggerPair& q) {
  if (p.a != q.a) return comes_before(p.a, q.a);
  if (p.b != q.b) return comes_before(p.b, q.b);
  return false;
}

}  // namespace

void BulletWorld::find_overlaps() {
  overlaps_.clear();
  btOverlappingPairCache* cache = world_->getPairCache();
  int n = cache->getNumOverlappingPairs();
  btBroadphasePair* pairs = cache->getOverlappingPairArrayPtr();
  for (int i = 0; i < n; ++i) {
    btBroadphasePair& pair = pairs[i];
    auto* o0 = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* o1 = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (o0->hasContactResponse() && o1->hasContactResponse()) continue;  // no trigger
    btCollisionObjectWrapper w0(nullptr, o0->getCollisionShape(), o0, o0->getWorldTransform(), -1,
                                -1);
    btCollisionObjectWrapper w1(nullptr, o1->getCollisionShape(), o1, o1->getWorldTransform(), -1,
                                -1);
    // The solid pairs' algorithms live in the pair; trigger pairs never get one from the
    // dispatcher, so the slot keeps this pass's algorithm, freed with the pair.
    if (!pair.m_algorithm)
      pair.m_algorithm = dispatcher_->findAlgorithm(&w0, &w1, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    if (!pair.m_algorithm) continue;
    PenetrationSink sink(&w0, &w1);
    pair.m_algorithm->processCollision(&w0, &w1, world_->getDispatchInfo(), &sink);
    for (const auto& hit : sink.hits) {
      ColliderEntry* e0 = entry_of(o0, hit.first);
      ColliderEntry* e1 = entry_of(o1, hit.second);
      if (!e0 || !e1 || e0 == e1) continue;
      if (!e0->params.trigger && !e1->params.trigger) continue;
      if (!e0->body && !e1->body) continue;            // two static colliders never report
      if (e0->body && e0->body == e1->body) continue;  // parts of one body
      TriggerPair p{e0->collider, e1->collider};
      if (comes_before(p.b, p.a)) std::swap(p.a, p.b);
      overlaps_.push_back(p);
    }
  }
  std::sort(overlaps_.begin(), overlaps_.end(), pair_before);
  overlaps_.erase(std::unique(overlaps_.begin(), overlaps_.end(),
                              [](const TriggerPair& p, const TriggerPair& q) {
                                return p.a == q.a && p.b == q.b;
                              }),
                  overlaps_.end());
}

}  // namespace gw
