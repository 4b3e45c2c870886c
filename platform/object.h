// Scene objects and their transforms.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/math.h"
#include "platform/ref.h"

namespace gw {

class Component;
class Scene;
class GameObject;

// Position, rotation and scale of one object, relative to its parent.
// World values are derived from the parent chain when asked for.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  Vec3 local_position() const { return local_pos_; }
  void set_local_position(Vec3 p) { local_pos_ = p; }
  Quat local_rotation() const { return local_rot_; }
  void set_local_rotation(Quat q) { local_rot_ = q.normalized(); }
  Vec3 local_scale() const { return local_scale_; }
  void set_local_scale(Vec3 s) { local_scale_ = s; }
  void set_local_scale(float s) { local_scale_ = {s, s, s}; }
  // Euler angles in degrees, each reported in [0, 360).
  Vec3 local_euler_angles() const { return local_rot_.euler_angles(); }
  void set_local_euler_angles(Vec3 deg) { local_rot_ = Quat::euler(deg); }

  Vec3 position() const;
  void set_position(Vec3 p);
  Quat rotation() const;
  void set_rotation(Quat q);
  Vec3 euler_angles() const { return rotation().euler_angles(); }
  void set_euler_angles(Vec3 deg) { set_rotation(Quat::euler(deg)); }
  Vec3 lossy_scale() const;

  Vec3 forward() const { return rotation() * Vec3::forward(); }
  Vec3 right() const { return rotation() * Vec3::right(); }
  Vec3 up() const { return rotation() * Vec3::up(); }

  void translate(Vec3 world_delta) { set_position(position() + world_delta); }
  // Turns +z toward the target with +y leaning toward `world_up`.
  void look_at(Vec3 target, Vec3 world_up = Vec3::up());

  Vec3 transform_point(Vec3 local) const;
  Vec3 inverse_transform_point(Vec3 world) const;
  Vec3 transform_direction(Vec3 local) const;
  Mat4 local_to_world() const;
  Mat4 local_matrix() const { return Mat4::trs(local_pos_, local_rot_, local_scale_); }

 private:
  GameObject& owner_;
  Vec3 local_pos_;
  Quat local_rot_;
  Vec3 local_scale_ = Vec3::one();
};

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void set_name(std::string n);
  const std::string& tag() const { return tag_; }
  void set_tag(std::string t);
  bool compare_tag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void set_layer(int l) { layer_ = l; }

  bool active_self() const { return active_; }
  bool active_in_hierarchy() const { return hier_active_; }
  // Activating calls the enabled hook of the components that become active.
  void set_active(bool a);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // Hierarchy. Children keep their order; lookups by name, path or index include inactive ones.
  GameObject* parent() const { return parent_; }
  void set_parent(GameObject* p, bool keep_world_pose = true);
  int child_count() const { return static_cast<int>(children_.size()); }
  GameObject* child(int index) const;
  const std::vector<GameObject*>& children() const { return children_; }
  GameObject* find_child(std::string_view name) const;
  // A path of child names separated by '/', such as "tree_mesh/leavs".
  GameObject* find_path(std::string_view path) const;
  bool is_descendant_of(const GameObject* ancestor) const;

  // Components, in the order they were added.
  template <class T, class... Args>
  T* add_component(Args&&... args) {
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    attach(std::move(c));
    return raw;
  }
  template <class T>
  T* get_component() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* get_component_in_children(bool include_inactive = false) const;
  template <class T>
  std::vector<T*> get_components_in_children(bool include_inactive = false) const;
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
  Component* component_by_type(std::string_view type_name) const;

  Scene& scene() const { return scene_; }
  bool is_template() const { return template_; }
  bool pending_destroy() const { return pending_destroy_; }
  // This object or an ancestor waits for destruction at the end of the frame, or is gone.
  bool going_away() const;
  // Removed from the scene; only seen through a pointer kept past the end of its frame.
  bool destroyed() const { return removed_; }
  // Creation index, unique in the scene; objects are listed and dumped in this order.
  uint64_t id() const { return id_; }
  // Path of names from the root, "a/b/c".
  std::string path() const;

 private:
  friend class Scene;
  friend class Component;
  void attach(std::shared_ptr<Component> c);
  void detach_child(GameObject* c);
  // Recomputes the cached active-in-hierarchy flag of this subtree.
  void refresh_hierarchy_active();

  Scene& scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_ = true;
  bool template_ = false;
  bool pending_destroy_ = false;
  bool removed_ = false;
  bool hier_active_ = true;
  uint64_t id_ = 0;
  Transform transform_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::shared_ptr<Component>> components_;
};

template <class T>
T* GameObject::get_component_in_children(bool include_inactive) const {
  if (!include_inactive && !active_in_hierarchy()) return nullptr;
  if (auto* t = get_component<T>()) return t;
  for (auto* ch : children_)
    if (auto* t = ch->get_component_in_children<T>(include_inactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::get_components_in_children(bool include_inactive) const {
  std::vector<T*> out;
  if (!include_inactive && !active_in_hierarchy()) return out;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (auto* ch : children_) {
    auto sub = ch->get_components_in_children<T>(include_inactive);
    out.insert(out.end(), sub.begin(), sub.end());
  }
  return out;
}

}  // namespace gw
