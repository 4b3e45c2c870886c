// Copying an object tree with its components. Each copied component starts blank and receives
// every field its visitor lists; references into the copied tree are pointed at the copy.
#include <unordered_map>

#include "platform/animation.h"
#include "platform/scene.h"

namespace gw {

namespace {

enum class Kind {
  Bool,
  Int,
  Float,
  String,
  Vec3,
  Color,
  Obj,
  Comp,
  Objs,
  Colors,
  Ints,
  Floats,
  Clip,
  Clips,
  Curve
};

struct Slot {
  Kind kind;
  void* ptr;
};

// First pass: where each field of the source lives.
class Recorder : public FieldVisitor {
 public:
  std::vector<Slot> slots;
  void field(std::string_view, bool& v) override { add(Kind::Bool, &v); }
  void field(std::string_view, int& v) override { add(Kind::Int, &v); }
  void field(std::string_view, float& v) override { add(Kind::Float, &v); }
  void field(std::string_view, std::string& v) override { add(Kind::String, &v); }
  void field(std::string_view, Vec3& v) override { add(Kind::Vec3, &v); }
  void field(std::string_view, Color& v) override { add(Kind::Color, &v); }
  void field(std::string_view, ObjRef& v) override { add(Kind::Obj, &v); }
  void field(std::string_view, AnyCompRef& v) override { add(Kind::Comp, &v); }
  void field(std::string_view, std::vector<ObjRef>& v) override { add(Kind::Objs, &v); }
  void field(std::string_view, std::vector<Color>& v) override { add(Kind::Colors, &v); }
  void field(std::string_view, std::vector<int>& v) override { add(Kind::Ints, &v); }
  void field(std::string_view, std::vector<float>& v) override { add(Kind::Floats, &v); }
  void field(std::string_view, std::shared_ptr<AudioClip>& v) override { add(Kind::Clip, &v); }
  void field(std::string_view, std::vector<std::shared_ptr<AudioClip>>& v) override {
    add(Kind::Clips, &v);
  }
  void field(std::string_view, FloatCurve& v) override { add(Kind::Curve, &v); }

 private:
  void add(Kind k, void* p) { slots.push_back({k, p}); }
};

using ObjectMap = std::unordered_map<const GameObject*, GameObject*>;
using ComponentMap = std::unordered_map<const Component*, Component*>;

// Second pass: the destination's fields, in the same order, receive the recorded values.
class Assigner : public FieldVisitor {
 public:
  Assigner(const std::vector<Slot>& s, const ObjectMap& om, const ComponentMap& cm)
      : slots_(s), objects_(om), components_(cm) {}
  void field(std::string_view, bool& v) override { copy(Kind::Bool, v); }
  void field(std::string_view, int& v) override { copy(Kind::Int, v); }
  void field(std::string_view, float& v) override { copy(Kind::Float, v); }
  void field(std::string_view, std::string& v) override { copy(Kind::String, v); }
  void field(std::string_view, Vec3& v) override { copy(Kind::Vec3, v); }
  void field(std::string_view, Color& v) override { copy(Kind::Color, v); }
  void field(std::string_view, ObjRef& v) override {
    if (auto* src = next<ObjRef>(Kind::Obj)) v = remap(*src);
  }
  void field(std::string_view, AnyCompRef& v) override {
    if (auto* src = next<AnyCompRef>(Kind::Comp)) {
      Component* c = src->get_any();
      auto it = components_.find(c);
      Component* target = it != components_.end() ? it->second : c;
      if (v.accepts(target)) v.set_any(target);
    }
  }
  void field(std::string_view, std::vector<ObjRef>& v) override {
    if (auto* src = next<std::vector<ObjRef>>(Kind::Objs)) {
      v.clear();
      v.reserve(src->size());
      for (auto& r : *src) v.push_back(remap(r));
    }
  }
  void field(std::string_view, std::vector<Color>& v) override { copy(Kind::Colors, v); }
  void field(std::string_view, std::vector<int>& v) override { copy(Kind::Ints, v); }
  void field(std::string_view, std::vector<float>& v) override { copy(Kind::Floats, v); }
  void field(std::string_view, std::shared_ptr<AudioClip>& v) override { copy(Kind::Clip, v); }
  void field(std::string_view, std::vector<std::shared_ptr<AudioClip>>& v) override {
    copy(Kind::Clips, v);
  }
  void field(std::string_view, FloatCurve& v) override { copy(Kind::Curve, v); }

 private:
  template <class T>
  T* next(Kind k) {
    if (i_ >= slots_.size()) return nullptr;
    const Slot& s = slots_[i_++];
    return s.kind == k ? static_cast<T*>(s.ptr) : nullptr;
  }
  template <class T>
  void copy(Kind k, T& v) {
    if (auto* src = next<T>(k)) v = *src;
  }
  ObjRef remap(const ObjRef& r) const {
    GameObject* o = r.get();
    auto it = objects_.find(o);
    return it != objects_.end() ? ObjRef(it->second) : r;
  }
  const std::vector<Slot>& slots_;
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

GameObject* Scene::copy_tree(const GameObject& original, GameObject* parent, bool place,
                             Vec3 position, Quat rotation) {
  if (parent && parent->removed_) parent = nullptr;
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
    Recorder rec;
    src->visit_fields(rec);
    Assigner assign(rec.slots, objects, components);
    dst->visit_fields(assign);
    dst->copy_extra_from(*src);
  }
  if (pairs.empty() || pairs.front().second->template_) return;  // copied into a template
  for (auto& m : made) register_component(m.second);
  // Every copied component exists with its values before any of them hears a hook.
  for (auto& m : made) {
    m.second->created_ = true;
    m.second->on_created();
  }
  for (auto& m : made) component_activation_changed(m.second);
}

}  // namespace gw
