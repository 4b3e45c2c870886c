// Copying an object tree with its components. Each copied component starts blank and receives
// the value of every field its visitor lists, taken from the original before any is written;
// references into the copied tree are pointed at the copy.
#include <unordered_map>

#include "platform/engine.h"
#include "platform/field_value.h"
#include "platform/scene.h"

namespace gw {

namespace {

using ObjectMap = std::unordered_map<const GameObject*, GameObject*>;
using ComponentMap = std::unordered_map<const Component*, Component*>;

// Writes recorded values into the copy's fields, in the order the copy lists them (the same as
// the original's, as both are the same type). References into the copied tree are pointed at the
// copy; a value of another kind than the field expects leaves the field as it is.
class Assigner : public FieldVisitor {
 public:
  Assigner(std::vector<FieldValue>& values, const ObjectMap& om, const ComponentMap& cm)
      : values_(values), objects_(om), components_(cm) {}

#define GW_ASSIGN_FIELD(T)                              \
  void field(std::string_view, T& v) override {         \
    if (auto* src = next<Stored<T>>()) assign(v, *src); \
  }
  GW_FIELD_KINDS(GW_ASSIGN_FIELD)
#undef GW_ASSIGN_FIELD

 private:
  template <class S>
  S* next() {
    if (i_ >= values_.size()) return nullptr;
    return std::get_if<S>(&values_[i_++]);
  }
  // The recorded values are used once, so they move into the copy.
  template <class T>
  static void assign(T& v, T& src) {
    v = std::move(src);
  }
  void assign(EnumField& v, EnumValue& src) { v.set_index(src.index); }
  void assign(ObjRef& v, ObjRef& src) { v = remap(src); }
  void assign(std::vector<ObjRef>& v, std::vector<ObjRef>& src) {
    for (auto& r : src) r = remap(r);
    v = std::move(src);
  }
  void assign(AnyCompRef& v, Component*& src) {
    auto it = components_.find(src);
    Component* target = it != components_.end() ? it->second : src;
    if (v.accepts(target)) v.set_any(target);
  }
  ObjRef remap(const ObjRef& r) const {
    auto it = objects_.find(r.get());
    return it != objects_.end() ? ObjRef(it->second) : r;
  }
  std::vector<FieldValue>& values_;
  const ObjectMap& objects_;
  const ComponentMap& components_;
  size_t i_ = 0;
};

}  // namespace

GameObject* Scene::instantiate(const GameObject& original, Vec3 position, Quat rotation,
                               GameObject* parent) {
  return copy_tree(original, parent, true, position, rotation);
}

GameObject* Scene::instantiate(const GameObject& original, GameObject* parent) {
  return copy_tree(original, parent, false, {}, {});
}

bool Scene::copy_refused(const GameObject& original, const GameObject* parent) {
  auto within = [&](const GameObject* o) {
    return o && (o == &original || o->is_descendant_of(&original));
  };
  const char* why = nullptr;
  if (within(parent))
    why = "into its own subtree";
  else if (within(hook_object_))
    why = "from a hook of its own components; the copy would copy itself again";
  if (!why) return false;
  engine_.log().error("Scene: refused to copy '" + original.path() + "' " + why);
  return true;
}

GameObject* Scene::copy_tree(const GameObject& original, GameObject* parent, bool place,
                             Vec3 position, Quat rotation) {
  if (parent && parent->removed_) parent = nullptr;
  if (copy_refused(original, parent)) return nullptr;
  std::vector<std::pair<const GameObject*, GameObject*>> pairs;
  // Copies one object and, depth first, its children; the copies keep the originals' order.
  auto copy_one = [&](const GameObject* src, GameObject* dst_parent, auto& self) -> GameObject* {
    GameObject* o = make_object(src->name_, dst_parent, false);
    o->layer_ = src->layer_;
    o->active_ = src->active_;
    o->transform_.set_local_position(src->transform_.local_position());
    o->transform_.set_local_rotation(src->transform_.local_rotation());
    o->transform_.set_local_scale(src->transform_.local_scale());
    o->set_tag(src->tag_);
    pairs.emplace_back(src, o);
    for (size_t i = 0; i < src->children_.size(); ++i)
      if (!src->children_[i]->removed_) self(src->children_[i], o, self);
    return o;
  };
  GameObject* root = copy_one(&original, parent, copy_one);
  root->set_name(root->name_ + "(Clone)");
  if (place) {
    root->transform_.set_position(position);
    root->transform_.set_rotation(rotation);
  }
  root->refresh_hierarchy_active();
  copy_components(pairs);
  return root;
}

void Scene::copy_components(const std::vector<std::pair<const GameObject*, GameObject*>>& pairs) {
  ObjectMap objects;
  ComponentMap components;
  std::vector<std::pair<Component*, Component*>> made;  // source, copy
  for (auto& [src, dst] : pairs) {
    objects[src] = dst;
    for (auto& sc : src->components_) {
      if (sc->removed_) continue;
      std::shared_ptr<Component> copy = sc->make_blank();
      if (!copy) continue;
      copy->object_ = dst;
      copy->enabled_ = sc->enabled_;
      components[sc.get()] = copy.get();
      made.emplace_back(sc.get(), copy.get());
      dst->components_.push_back(std::move(copy));
    }
  }
  for (auto& [src, dst] : made) {
    std::vector<FieldValue> values = field_values(*src);
    Assigner assign(values, objects, components);
    dst->visit_fields(assign);
    dst->copy_extra_from(*src);
  }
  if (pairs.empty() || pairs.front().second->template_) return;  // copied into a template
  std::vector<Component*> copies;
  copies.reserve(made.size());
  for (auto& m : made) {
    register_component(m.second);
    copies.push_back(m.second);
  }
  if (holding_creation_)
    held_copies_.push_back(std::move(copies));
  else
    start_copies(copies);
}

void Scene::start_copies(const std::vector<Component*>& copies) {
  // Every copied component exists with its values before any of them hears a hook.
  for (Component* c : copies) {
    HookScope hook(*this, c);
    c->created_ = true;
    c->on_created();
  }
  for (Component* c : copies) component_activation_changed(c);
}

void Scene::hold_creation() { holding_creation_ = true; }

void Scene::release_creation() {
  holding_creation_ = false;
  // Copies made by these creation steps start at once, as usual. Each list leaves the held ones
  // before it starts, so a removal meanwhile only ever trims lists still waiting.
  while (!held_copies_.empty()) {
    std::vector<Component*> copies = std::move(held_copies_.front());
    held_copies_.erase(held_copies_.begin());
    start_copies(copies);
  }
}

}  // namespace gw
