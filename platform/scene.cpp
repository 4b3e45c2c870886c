// Scene ownership: creating objects and templates, finding them, and destroying them at the end
// of the frame. Pointer lists only grow during a frame; removal compacts them at its end, so the
// engine can walk them by index while hooks add or destroy things.
#include "platform/scene.h"

#include <algorithm>

#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace gw {

namespace {

const char kUntagged[] = "Untagged";

// The object and everything below it, parents before children.
void collect_subtree(GameObject* o, std::vector<GameObject*>& out) {
  out.push_back(o);
  for (size_t i = 0; i < o->children().size(); ++i) collect_subtree(o->children()[i], out);
}

using Index = std::unordered_map<std::string, std::vector<GameObject*>>;

// Adds an object to one list of an index, keeping creation order.
void index(std::vector<GameObject*>& v, GameObject* o) {
  // Ids grow with creation, so a new object takes the quick append and only an older one, renamed
  // or retagged, needs the search. With ids 3, 8, 12 in the list, object 5 goes in front of 8.
  // Nothing here checks for an object that is already listed, so callers unindex it first.
  if (v.empty() || v.back()->id() < o->id()) {
    v.push_back(o);
    return;
  }
  auto at = std::lower_bound(v.begin(), v.end(), o,
                             [](GameObject* a, GameObject* b) { return a->id() < b->id(); });
  v.insert(at, o);
}

// An unknown key is ignored, and a list left empty goes together with its key, so names no longer
// in use do not pile up in the map.
void unindex(Index& idx, const std::string& key, GameObject* o) {
  auto it = idx.find(key);
  if (it == idx.end()) return;
  auto& v = it->second;
  v.erase(std::remove(v.begin(), v.end(), o), v.end());
  if (v.empty()) idx.erase(it);
}

// Keeps the order of the survivors. It reads each component through its pointer, so it must run
// before the owning objects are released. The cast needs T to be a complete type, not just the
// forward declaration from scene.h.
template <class T>
void drop_removed(std::vector<T*>& v) {
  v.erase(std::remove_if(v.begin(), v.end(),
                         [](T* p) { return static_cast<Component*>(p)->destroyed(); }),
          v.end());
}

}  // namespace

// All bits set: every pair of layers touches until set.
Scene::Scene(Engine& engine) : engine_(engine) { layer_touch_.fill(0xffffffffu); }

// Members go in reverse order of declaration, so the pointer lists and indexes are gone before
// objects_ releases the objects.
Scene::~Scene() = default;

GameObject* Scene::make_object(std::string name, GameObject* parent, bool is_template) {
  auto o = std::make_shared<GameObject>(*this, std::move(name));
  GameObject* raw = o.get();
  // Ids are never reused, which is what lets index() treat id order as creation order.
  raw->id_ = next_id_++;
  // A child of a template is a template too, whatever the caller passed.
  raw->template_ = is_template || (parent && parent->template_);
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(raw);
  }
  raw->refresh_hierarchy_active();
  // Templates stay out of the count and the name index, so find() has no need to test for them.
  if (!raw->template_) {
    ++scene_object_count_;
    index(by_name_[raw->name_], raw);
  }
  objects_.push_back(std::move(o));
  return raw;
}

GameObject* Scene::create(std::string name, GameObject* parent) {
  // A removed parent is about to be freed, so the new object becomes a root instead. A parent that
  // is only pending is accepted; the child then goes with it at the end of the frame.
  if (parent && parent->removed_) parent = nullptr;
  return make_object(std::move(name), parent, false);
}

GameObject* Scene::create_template(std::string name) {
  return make_object(std::move(name), nullptr, true);
}

// --- tags and finds ---

void Scene::retag(GameObject* o, const std::string& old_tag) {
  // "Untagged" is not indexed: almost every object carries it and nothing searches for it often.
  if (old_tag != kUntagged) unindex(by_tag_, old_tag, o);
  if (o->tag_ != kUntagged) index(by_tag_[o->tag_], o);
}

void Scene::rename(GameObject* o, const std::string& old_name) {
  unindex(by_name_, old_name, o);
  index(by_name_[o->name_], o);
}

GameObject* Scene::find(std::string_view name) const {
  auto it = by_name_.find(std::string(name));
  if (it == by_name_.end()) return nullptr;
  // Removed objects stay indexed until compact(), and on_disabled hooks can search in between,
  // hence the test. An object merely pending destruction is still found.
  for (auto* o : it->second)
    if (!o->removed_ && o->hier_active_) return o;
  return nullptr;
}

GameObject* Scene::find_with_tag(std::string_view tag) const {
  // by_tag_ has no list for this tag, so the search walks objects_, which holds templates as well
  // and must filter them out.
  if (tag == kUntagged) {
    for (auto& o : objects_)
      if (!o->template_ && !o->removed_ && o->hier_active_ && o->tag_ == tag) return o.get();
    return nullptr;
  }
  auto it = by_tag_.find(std::string(tag));
  if (it == by_tag_.end()) return nullptr;
  for (auto* o : it->second)
    if (!o->removed_ && o->hier_active_) return o;
  return nullptr;
}

std::vector<GameObject*> Scene::find_all_with_tag(std::string_view tag) const {
  std::vector<GameObject*> out;
  if (tag == kUntagged) {
    for (auto& o : objects_)
      if (!o->template_ && !o->removed_ && o->hier_active_ && o->tag_ == tag)
        out.push_back(o.get());
    return out;
  }
  auto it = by_tag_.find(std::string(tag));
  if (it == by_tag_.end()) return out;
  for (auto* o : it->second)
    if (!o->removed_ && o->hier_active_) out.push_back(o);
  return out;
}

std::vector<GameObject*> Scene::all_objects() const {
  std::vector<GameObject*> out;
  // The count still includes removed objects until compact(), so it may exceed what is returned
  // but never falls short.
  out.reserve(scene_object_count_);
  for (auto& o : objects_)
    if (!o->template_ && !o->removed_) out.push_back(o.get());
  return out;
}

size_t Scene::object_count() const { return scene_object_count_; }

GameObject* Scene::find_template(std::string_view name) const {
  for (auto& o : objects_)
    if (o->template_ && !o->parent_ && !o->removed_ && o->name_ == name) return o.get();
  return nullptr;
}

std::vector<GameObject*> Scene::templates() const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (o->template_ && !o->parent_ && !o->removed_) out.push_back(o.get());
  return out;
}

// --- components and activation ---

void Scene::register_component(Component* c) {
  c->serial_ = next_serial_++;
  components_.push_back(c);
  // The casts are independent tests, not a chain, so a component enters every list whose type it
  // matches.
  if (auto* col = dynamic_cast<Collider*>(c)) colliders_.push_back(col);
  if (auto* b = dynamic_cast<RigidBody*>(c)) bodies_.push_back(b);
  if (auto* a = dynamic_cast<Animator*>(c)) animators_.push_back(a);
  if (auto* e = dynamic_cast<ParticleEmitter*>(c)) emitters_.push_back(e);
  if (auto* s = dynamic_cast<AudioSource*>(c)) audio_sources_.push_back(s);
  if (auto* r = dynamic_cast<Renderer*>(c)) renderers_.push_back(r);
  if (auto* cam = dynamic_cast<Camera*>(c)) cameras_.push_back(cam);
}

void Scene::start_life(Component* c) {
  {
    HookScope hook(*this, c);
    // Set before the hook, so an activation change made inside on_created is already acted upon.
    // The call after the scope then finds active_notified_ up to date and does not repeat
    // on_enabled.
    c->created_ = true;
    c->on_created();
  }
  component_activation_changed(c);
}

void Scene::component_activation_changed(Component* c) {
  if (!c->created_ || c->removed_ || !c->object_ || c->object_->template_) return;
  HookScope hook(*this, c);
  bool act = c->is_active();
  // active_notified_ remembers which of the two hooks ran last, so they strictly alternate. It
  // changes before the hook runs, so a nested call sees the new state.
  if (act && !c->active_notified_) {
    c->active_notified_ = true;
    c->on_enabled();
    if (!c->started_) queue_first_run(c);
  } else if (!act && c->active_notified_) {
    c->active_notified_ = false;
    c->on_disabled();
  }
}

void Scene::object_activation_changed(GameObject* o) {
  if (o->removed_ || o->template_) return;
  // The subtree is copied first because hooks may change the child lists; components are walked by
  // index because hooks may add some.
  std::vector<GameObject*> objs;
  collect_subtree(o, objs);
  for (auto* obj : objs)
    for (size_t i = 0; i < obj->components_.size(); ++i)
      component_activation_changed(obj->components_[i].get());
}

// --- destruction ---

void Scene::destroy(GameObject* obj) {
  // The pending flag keeps an object from being queued twice.
  if (!obj || obj->removed_ || obj->pending_destroy_) return;
  obj->pending_destroy_ = true;
  pending_destroy_.push_back(obj);
}

void Scene::destroy(Component* c) {
  if (!c || c->removed_ || c->pending_destroy_) return;
  c->pending_destroy_ = true;
  pending_destroy_components_.push_back(c);
}

void Scene::destroy_immediate(GameObject* obj) {
  if (!obj || obj->removed_) return;
  doom_object(obj);
  compact();
}

void Scene::doom_object(GameObject* o) {
  if (o->removed_) return;
  std::vector<GameObject*> objs;
  // Two passes: a disabled hook may add components or children that then need theirs too.
  for (int pass = 0; pass < 2; ++pass) {
    objs.clear();
    collect_subtree(o, objs);
    for (auto* obj : objs)
      for (size_t i = 0; i < obj->components_.size(); ++i) {
        Component* c = obj->components_[i].get();
        if (c->active_notified_ && !c->removed_) {
          // Cleared first, so neither the second pass nor a nested call sends on_disabled again.
          c->active_notified_ = false;
          c->on_disabled();
        }
      }
  }
  if (o->removed_) return;  // a hook destroyed it at once
  // Collected afresh, so children added by hooks during the last pass are marked as well.
  objs.clear();
  collect_subtree(o, objs);
  // Only the top object is unlinked, since its parent may survive; links inside the subtree go
  // with it.
  if (o->parent_) {
    o->parent_->detach_child(o);
    o->parent_ = nullptr;
  }
  for (auto* obj : objs) {
    obj->removed_ = true;
    for (auto& c : obj->components_) c->removed_ = true;
  }
  compact_needed_ = true;
}

// A component whose object was doomed earlier is already marked and returns here.
void Scene::doom_component(Component* c) {
  if (c->removed_) return;
  if (c->active_notified_) {
    c->active_notified_ = false;
    c->on_disabled();
  }
  c->removed_ = true;
  compact_needed_ = true;
}

void Scene::end_of_frame() {
  // An on_disabled hook may destroy more. If A's hook destroys B, B lands in the fresh list left
  // by the swap and goes in the next round of the same frame. Memory is released only after the
  // loop, so queued pointers stay readable during it.
  while (!pending_destroy_.empty() || !pending_destroy_components_.empty()) {
    std::vector<GameObject*> objs;
    objs.swap(pending_destroy_);
    for (auto* o : objs) doom_object(o);
    std::vector<Component*> comps;
    comps.swap(pending_destroy_components_);
    for (auto* c : comps) doom_component(c);
  }
  if (compact_needed_) compact();
}

void Scene::compact() {
  compact_needed_ = false;
  // The backend hears of each source while it still exists and is still listed.
  if (AudioBackend* audio = engine_.audio_backend())
    for (auto* s : audio_sources_)
      if (s->destroyed()) audio->source_removed(*s);
  drop_removed(components_);
  drop_removed(pending_start_);
  // A held copy keeps its list even when that becomes empty.
  for (auto& copies : held_copies_) drop_removed(copies);
  drop_removed(colliders_);
  drop_removed(bodies_);
  drop_removed(animators_);
  drop_removed(emitters_);
  drop_removed(audio_sources_);
  drop_removed(renderers_);
  drop_removed(cameras_);
  for (Index* idx : {&by_tag_, &by_name_})
    for (auto it = idx->begin(); it != idx->end();) {
      auto& v = it->second;
      v.erase(std::remove_if(v.begin(), v.end(), [](GameObject* o) { return o->destroyed(); }),
              v.end());
      // Erasing yields the next entry itself, so the iterator advances by hand only when the list
      // stays.
      it = v.empty() ? idx->erase(it) : std::next(it);
    }
  // Components destroyed alone leave their (surviving) objects' lists.
  for (auto& o : objects_) {
    if (o->removed_) continue;
    auto& cs = o->components_;
    cs.erase(std::remove_if(cs.begin(), cs.end(),
                            [](const std::shared_ptr<Component>& c) { return c->removed_; }),
             cs.end());
  }
  // Releasing the owners last: every weak reference to them expires here.
  for (auto& o : objects_)
    if (o->removed_ && !o->template_) --scene_object_count_;
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                [](const std::shared_ptr<GameObject>& o) { return o->removed_; }),
                 objects_.end());
}

}  // namespace gw
