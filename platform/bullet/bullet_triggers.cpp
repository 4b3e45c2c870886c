// Trigger overlaps. The broadphase keeps every pair whose bounding boxes (with margins) touch;
// those are only candidates. Each candidate that involves a trigger is tested on the real
// shapes, and only shapes that really penetrate count, so no margin makes an overlap start
// early or end late.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <utility>

#include "platform/bullet/bullet_world.h"

namespace gw {

namespace {

// One collider's shape where it is now.
struct Part {
  ColliderEntry* entry;
  const btCollisionShape* shape;
  btTransform pose;
};

void parts_of(const btCollisionObject* o, std::vector<Part>* out) {
  out->clear();
  if (o->getUserIndex() == 1) {
    auto* e = static_cast<ColliderEntry*>(o->getUserPointer());
    out->push_back({e, o->getCollisionShape(), o->getWorldTransform()});
  } else if (o->getUserIndex() == 2) {
    auto* b = static_cast<BodyEntry*>(o->getUserPointer());
    for (ColliderEntry* e : b->colliders)
      if (!e->own && e->child_index >= 0 && b->compound)
        out->push_back({e, e->shape.get(),
                        o->getWorldTransform() * b->compound->getChildTransform(e->child_index)});
  }
}

// Object creation order, then component creation order (the order on the object).
bool comes_before(const Collider* x, const Collider* y) {
  uint64_t ix = x->object().id(), iy = y->object().id();
  if (ix != iy) return ix < iy;
  return x->serial() < y->serial();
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
  std::vector<Part> parts0, parts1;
  for (int i = 0; i < n; ++i) {
    auto* o0 = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
    auto* o1 = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
    // Solid pairs are the solver's business; triggers have no contact response.
    if (o0->hasContactResponse() && o1->hasContactResponse()) continue;
    parts_of(o0, &parts0);
    parts_of(o1, &parts1);
    for (const Part& p0 : parts0)
      for (const Part& p1 : parts1) {
        ColliderEntry* e0 = p0.entry;
        ColliderEntry* e1 = p1.entry;
        if (e0 == e1 || (!e0->params.trigger && !e1->params.trigger)) continue;
        if (!e0->body && !e1->body) continue;            // two static colliders never report
        if (e0->body && e0->body == e1->body) continue;  // parts of one body
        if (!shapes_overlap(p0.shape, p0.pose, p1.shape, p1.pose)) continue;
        TriggerPair tp{e0->collider, e1->collider};
        if (comes_before(tp.b, tp.a)) std::swap(tp.a, tp.b);
        overlaps_.push_back(tp);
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
