// The scene: owns every object (and the templates, kept apart), runs the component hooks in
// order, and destroys what was asked for at the end of the frame.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"

namespace gw {

class Engine;
class RigidBody;
class Animator;
class ParticleEmitter;
class AudioSource;
class Renderer;
class Camera;

class Scene {
 public:
  explicit Scene(Engine& engine);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& engine() const { return engine_; }

  // A new, empty, active object at the origin (a child of `parent` when given).
  GameObject* create(std::string name, GameObject* parent = nullptr);
  // A new template root: kept outside the scene, never found, drawn, simulated or run.
  // Objects created under it (create(name, template_root)) belong to the template too.
  GameObject* create_template(std::string name);

  // Copies a template (or any object) with its subtree, components and field values.
  // The copy is named after the original with "(Clone)" appended. References from the copied
  // components to objects and components inside the original point to the copy's; references
  // to anything outside stay. Every copied component gets on_created (and on_enabled when
  // active) before this returns, unless creation is held (below); first runs follow before
  // their first frame step.
  // Refused with an error line and null: a copy into the original's own subtree (it would have
  // to contain itself), and a copy of an object asked for by a hook of a component on that
  // object or below it (the copy would ask for the same, without end).
  GameObject* instantiate(const GameObject& original, Vec3 position, Quat rotation,
                          GameObject* parent = nullptr);
  GameObject* instantiate(const GameObject& original, GameObject* parent = nullptr);
  // Copies made from hold_creation() until release_creation() get their field values at once,
  // but on_created and on_enabled wait for the release, which runs them copy by copy in the
  // order the copies were made. So values set on them meanwhile (designer overrides) are what
  // their creation steps see, as a scene read from a file has every value in place before its
  // first object starts. Components added to an object directly still start at once.
  void hold_creation();
  void release_creation();

  // Takes effect at the end of the frame: the object, its subtree and their components go, and
  // every reference to them reads as missing from then on.
  void destroy(GameObject* obj);
  void destroy(Component* c);
  // Destroys at once (tests and scene teardown only).
  void destroy_immediate(GameObject* obj);

  // Active objects only, in creation order.
  GameObject* find(std::string_view name) const;
  GameObject* find_with_tag(std::string_view tag) const;
  std::vector<GameObject*> find_all_with_tag(std::string_view tag) const;
  // Every scene object (not templates), active or not, in creation order.
  std::vector<GameObject*> all_objects() const;
  size_t object_count() const;
  // Templates by name.
  GameObject* find_template(std::string_view name) const;
  // Every template root, in creation order.
  std::vector<GameObject*> templates() const;

  // Visits every active, enabled component of type T (scene objects only).
  template <class T>
  void for_each(const std::function<void(T&)>& fn) const;

  // --- driven by the engine ---
  void run_first_runs();
  void run_frame();
  void run_late_frame();
  void end_of_frame();
  void notify_focus(bool focused);
  void deliver_trigger(Collider& self, Collider& other, bool enter);
  // Whether colliders on objects of two layers (0 to 31) tell each other of trigger overlaps.
  // Every pair of layers does until the content turns one off; the rule is symmetric and a
  // layer outside 0 to 31 always touches.
  void set_layers_touch(int a, int b, bool touch);
  bool layers_touch(int a, int b) const;
  // Every live component, in creation order (active or not).
  const std::vector<Component*>& components() const { return components_; }
  // Live components of the kinds the engine drives every frame, in creation order (active or
  // not). During a frame these lists only grow; destroyed entries go at the end of the frame.
  const std::vector<Collider*>& colliders() const { return colliders_; }
  const std::vector<RigidBody*>& rigid_bodies() const { return bodies_; }
  const std::vector<Animator*>& animators() const { return animators_; }
  const std::vector<ParticleEmitter*>& particle_emitters() const { return emitters_; }
  const std::vector<AudioSource*>& audio_sources() const { return audio_sources_; }
  const std::vector<Renderer*>& renderers() const { return renderers_; }
  const std::vector<Camera*>& cameras() const { return cameras_; }

 private:
  friend class GameObject;
  friend class Component;
  GameObject* make_object(std::string name, GameObject* parent, bool is_template);
  void register_component(Component* c);
  void component_activation_changed(Component* c);
  void object_activation_changed(GameObject* o);
  void retag(GameObject* o, const std::string& old_tag);
  void rename(GameObject* o, const std::string& old_name);
  void queue_first_run(Component* c);
  // on_created, then on_enabled when active (and the first-run queue).
  void start_life(Component* c);
  void doom_object(GameObject* o);
  void doom_component(Component* c);
  void compact();
  // on_created for every copy of one instantiate, then on_enabled where active.
  void start_copies(const std::vector<Component*>& copies);
  void copy_components(const std::vector<std::pair<const GameObject*, GameObject*>>& pairs);
  GameObject* copy_tree(const GameObject& original, GameObject* parent, bool place, Vec3 position,
                        Quat rotation);
  bool copy_refused(const GameObject& original, const GameObject* parent);

  // Marks whose hook runs while it lives, so a copy asked for from a hook knows who asks.
  class HookScope {
   public:
    HookScope(Scene& s, const Component* c) : scene_(s), outer_(s.hook_object_) {
      s.hook_object_ = &c->object();
    }
    ~HookScope() { scene_.hook_object_ = outer_; }
    HookScope(const HookScope&) = delete;
    HookScope& operator=(const HookScope&) = delete;

   private:
    Scene& scene_;
    const GameObject* outer_;
  };

  Engine& engine_;
  uint64_t next_id_ = 1;
  std::vector<std::shared_ptr<GameObject>> objects_;  // scene objects and templates
  std::vector<Component*> components_;
  std::vector<Component*> pending_start_;
  std::vector<GameObject*> pending_destroy_;
  std::vector<Component*> pending_destroy_components_;
  std::unordered_map<std::string, std::vector<GameObject*>> by_tag_;
  // Scene objects by name, each list in creation order, so name finds do not walk the scene.
  std::unordered_map<std::string, std::vector<GameObject*>> by_name_;
  bool compact_needed_ = false;
  const GameObject* hook_object_ = nullptr;  // the object of the innermost running hook
  bool holding_creation_ = false;
  std::vector<std::vector<Component*>> held_copies_;  // one list per copy, in the order made
  size_t scene_object_count_ = 0;
  uint64_t next_serial_ = 1;
  std::vector<Collider*> colliders_;
  std::vector<RigidBody*> bodies_;
  std::vector<Animator*> animators_;
  std::array<uint32_t, 32> layer_touch_;  // bit b of entry a: layers a and b touch
  std::vector<ParticleEmitter*> emitters_;
  std::vector<AudioSource*> audio_sources_;
  std::vector<Renderer*> renderers_;
  std::vector<Camera*> cameras_;
};

template <class T>
void Scene::for_each(const std::function<void(T&)>& fn) const {
  for (size_t i = 0; i < components_.size(); ++i) {
    auto* c = components_[i];
    if (!c) continue;
    if (auto* t = dynamic_cast<T*>(c))
      if (t->is_active()) fn(*t);
  }
}

}  // namespace gw
