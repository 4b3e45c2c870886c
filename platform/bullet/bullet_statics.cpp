// Static colliders (no rigid body above them) follow their transforms. There are thousands of
// them and nearly all stand still, so a step compares each one's own object with what it was,
// and each shared ancestor (a ground plane carrying its decor) once, however many colliders
// hang below it. Only a collider that moved is placed again in Bullet.
#include <btBulletDynamicsCommon.h>

#include "platform/bullet/bullet_world.h"

namespace gw {

void ObjectLink::take(const GameObject* o) {
  object = o;
  parent = o->parent();
  const Transform& t = o->transform();
  position = t.local_position();
  rotation = t.local_rotation();
  scale = t.local_scale();
  active = o->active_self();
}

bool ObjectLink::changed() const {
  if (object->parent() != parent || object->active_self() != active) return true;
  const Transform& t = object->transform();
  return t.local_position() != position || !(t.local_rotation() == rotation) ||
         t.local_scale() != scale;
}

int BulletWorld::acquire_node(const GameObject* o) {
  if (!o) return -1;
  auto it = node_index_.find(o);
  if (it != node_index_.end()) {
    ++nodes_[it->second].refs;
    return it->second;
  }
  int parent = acquire_node(o->parent());  // may grow nodes_: no reference is held across it
  int i;
  if (!free_nodes_.empty()) {
    i = free_nodes_.back();
    free_nodes_.pop_back();
  } else {
    i = static_cast<int>(nodes_.size());
    nodes_.emplace_back();
  }
  AncestorNode& n = nodes_[i];
  n = AncestorNode{};
  n.link.take(o);
  n.parent = parent;
  n.refs = 1;
  node_index_.emplace(o, i);
  return i;
}

void BulletWorld::release_node(int i) {
  while (i >= 0) {
    AncestorNode& n = nodes_[i];
    if (--n.refs > 0) return;
    // Its object may be gone already: only the pointer is used, as a key.
    node_index_.erase(n.link.object);
    free_nodes_.push_back(i);
    i = n.parent;
  }
}

bool BulletWorld::node_moved(int i) {
  if (i < 0) return false;
  if (nodes_[i].stamp == stamp_) return nodes_[i].moved;
  // The node's own level first: when its parent changed, the old parent is not read.
  bool moved = nodes_[i].link.changed() || node_moved(nodes_[i].parent);
  nodes_[i].stamp = stamp_;
  nodes_[i].moved = moved;
  if (moved) moved_nodes_.push_back(i);
  return moved;
}

void BulletWorld::retake_slot(StaticSlot& s) {
  const GameObject* o = s.entry->object;
  int old = s.parent_node;
  s.link.take(o);
  s.parent_node = acquire_node(o->parent());
  release_node(old);
}

void BulletWorld::add_statics_slot(ColliderEntry& e) {
  e.static_slot = statics_.size();
  StaticSlot s;
  s.entry = &e;
  s.collider = e.collider;
  s.alive = e.alive;
  s.params = e.params;
  s.link.take(e.object);
  s.parent_node = acquire_node(e.object->parent());
  statics_.push_back(s);
}

void BulletWorld::remove_statics_slot(ColliderEntry& e) {
  if (e.static_slot == SIZE_MAX) return;
  size_t i = e.static_slot;
  release_node(statics_[i].parent_node);
  statics_[i] = statics_.back();
  statics_[i].entry->static_slot = i;
  statics_.pop_back();
  e.static_slot = SIZE_MAX;
}

void BulletWorld::refresh_statics() {
  ++stamp_;
  moved_nodes_.clear();
  std::vector<ColliderEntry*> rebuild;
  const size_t n = statics_.size();
  for (size_t i = 0; i < n; ++i) {
    // The objects and colliders lie all over memory: ask for the ones a few slots ahead early.
    if (i + 8 < n) {
      __builtin_prefetch(statics_[i + 8].link.object);
      __builtin_prefetch(reinterpret_cast<const char*>(statics_[i + 8].link.object) + 64);
      __builtin_prefetch(reinterpret_cast<const char*>(statics_[i + 8].link.object) + 128);
      __builtin_prefetch(statics_[i + 8].collider);
      __builtin_prefetch(reinterpret_cast<const char*>(statics_[i + 8].collider) + 64);
    }
    StaticSlot& s = statics_[i];
    ColliderEntry* e = s.entry;
    if (s.alive.expired()) {
      rebuild.push_back(e);
      continue;
    }
    const Collider& c = *s.collider;
    bool moved = s.link.changed() || node_moved(s.parent_node);
    bool fields = same_fields(c, s.params);
    if (!moved && fields && c.enabled()) continue;
    // Anything but a plain move (a new scale, shape, trigger switch, a parent with a body,
    // deactivation) builds the collider again.
    if (!fields || !c.is_active() || c.attached_body() ||
        c.object().transform().lossy_scale() != s.params.scale) {
      rebuild.push_back(e);
      continue;
    }
    place_own(*e);
    retake_slot(s);
  }
  // Ancestors that moved are compared against their new state from the next step on.
  for (int i : moved_nodes_) {
    AncestorNode& n = nodes_[i];
    if (n.refs <= 0 || n.stamp != stamp_) continue;
    int old = n.parent;
    const GameObject* o = n.link.object;
    n.link.take(o);
    int parent = acquire_node(o->parent());
    nodes_[i].parent = parent;
    release_node(old);
  }
  for (ColliderEntry* e : rebuild) {
    if (e->alive.expired())
      forget(*e);
    else
      requeue(*e);
  }
  if (!rebuild.empty()) build_pending();
}

}  // namespace gw
