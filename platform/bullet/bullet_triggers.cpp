// Trigger overlaps, found after the step. Every collider of a rigid body (trigger or solid) is
// paired with the static colliders whose boxes its box touches (from the grid) and with the
// other bodies' colliders (a sweep along x); a pair counts when at least one side is a trigger
// and the real shapes penetrate. Static colliders never pair with each other.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <utility>

#include "platform/bullet/bullet_world.h"

namespace gw {

namespace {

// A body's collider where it is now.
struct Mover {
  ColliderEntry* entry;
  PlacedShape placed;
  Vec3 lo, hi;
};

// A found overlap with its sort key: object creation order, then component creation order
// (the order on the object), of the first collider, then of the second.
struct Found {
  uint64_t key[4];
  TriggerPair pair;
  bool operator<(const Found& o) const {
    for (int i = 0; i < 4; ++i)
      if (key[i] != o.key[i]) return key[i] < o.key[i];
    return false;
  }
  bool operator==(const Found& o) const {
    return key[0] == o.key[0] && key[1] == o.key[1] && key[2] == o.key[2] && key[3] == o.key[3];
  }
};

Found found(const ColliderEntry* x, const ColliderEntry* y) {
  bool swap = x->order_object != y->order_object ? y->order_object < x->order_object
                                                 : y->order_component < x->order_component;
  if (swap) std::swap(x, y);
  return {{x->order_object, x->order_component, y->order_object, y->order_component},
          {x->collider, y->collider}};
}

}  // namespace

void BulletWorld::find_overlaps() {
  std::vector<Mover> movers;
  for (BodyEntry* b : body_order_) {
    if (b->alive.expired() || !b->rb->is_active()) continue;
    for (ColliderEntry* e : b->colliders) {
      Mover m{e, e->placed, e->aabb_min, e->aabb_max};
      if (!e->own) {
        if (!b->in_world || !b->compound || e->child_index < 0) continue;
        btTransform pose =
            b->bt->getWorldTransform() * b->compound->getChildTransform(e->child_index);
        place_shape(e->shape.get(), pose, &m.placed);
        btVector3 lo, hi;
        e->shape->getAabb(pose, lo, hi);
        m.lo = from_bt(lo);
        m.hi = from_bt(hi);
      }
      movers.push_back(m);
    }
  }

  std::vector<Found> all;
  std::vector<ColliderEntry*> near;
  for (const Mover& m : movers) {
    near.clear();
    grid_.query(m.lo, m.hi, &near);
    for (ColliderEntry* s : near) {
      if (!m.entry->params.trigger && !s->params.trigger) continue;
      if (shapes_overlap(m.placed, s->placed)) all.push_back(found(m.entry, s));
    }
  }

  // Body against body: sorted by the low x of their boxes, each only meets those that start
  // before it ends.
  std::vector<size_t> order(movers.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return movers[a].lo.x < movers[b].lo.x; });
  for (size_t i = 0; i < order.size(); ++i) {
    const Mover& a = movers[order[i]];
    for (size_t j = i + 1; j < order.size(); ++j) {
      const Mover& b = movers[order[j]];
      if (b.lo.x > a.hi.x) break;
      if (a.entry->body == b.entry->body) continue;  // parts of one body
      if (!a.entry->params.trigger && !b.entry->params.trigger) continue;
      if (!boxes_touch(a.lo, a.hi, b.lo, b.hi)) continue;
      if (shapes_overlap(a.placed, b.placed)) all.push_back(found(a.entry, b.entry));
    }
  }

  std::sort(all.begin(), all.end());
  all.erase(std::unique(all.begin(), all.end()), all.end());
  overlaps_.clear();
  for (const Found& f : all) overlaps_.push_back(f.pair);
}

}  // namespace gw
