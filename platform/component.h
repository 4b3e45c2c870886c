// Components: behaviour attached to a scene object. Every hook does nothing by default.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/fields.h"
#include "platform/object.h"

namespace gw {

class Scene;
class Time;
class Input;
class Rng;
class SettingsStore;
class AppServices;
class Physics;
class Collider;
class RewardedVideo;
class GameService;
class ShareSheet;
class Links;

// Declares the type name and the blank factory that template copying uses. The name is also
// reachable without an instance (component_type_name), so the type registry records it as the
// dump shows it; ComponentSelf lets the registry refuse a class that only inherited these.
#define GW_COMPONENT(Type) GW_COMPONENT_AS(Type, #Type)
// The same, for a class whose name in the dump and in --set differs from its C++ name.
#define GW_COMPONENT_AS(Type, Name)                                        \
 public:                                                                   \
  using ComponentSelf = Type;                                              \
  static const char* component_type_name() { return Name; }                \
  const char* type_name() const override { return component_type_name(); } \
  std::shared_ptr<::gw::Component> make_blank() const override { return std::make_shared<Type>(); }

class Component : public std::enable_shared_from_this<Component> {
 public:
  virtual ~Component() = default;
  virtual const char* type_name() const = 0;
  virtual std::shared_ptr<Component> make_blank() const = 0;

  // Lists the fields by name. Template copying copies exactly these; the dump prints them.
  virtual void visit_fields(FieldVisitor&) {}
  // State that a copy needs but the visitor does not carry (meshes, materials, shapes).
  virtual void copy_extra_from(const Component&) {}

  // --- hooks ---
  // All components of the object, and of every object copied with it, exist and have their
  // copied field values; other objects' components may not have run any hook yet.
  virtual void on_created() {}
  // The component became active: after on_created, and whenever it is enabled or activated again.
  virtual void on_enabled() {}
  // The component became inactive (disabled, deactivated or about to be destroyed).
  virtual void on_disabled() {}
  // Once, before the first frame step; every component created earlier has had on_created.
  virtual void on_first_run() {}
  // Once per frame while active; physics for the frame has already stepped.
  virtual void on_frame() {}
  // Once per frame while active, after every component's frame step.
  virtual void on_late_frame() {}
  // Another collider began to overlap a trigger on this object (the first physics step of it).
  virtual void on_trigger_enter(Collider& /*other*/) {}
  // Every physics step while that overlap lasts, the first one included.
  virtual void on_trigger_stay(Collider& /*other*/) {}
  // The window gained (true) or lost (false) focus.
  virtual void on_focus(bool /*focused*/) {}

  // --- state ---
  bool enabled() const { return enabled_; }
  void set_enabled(bool e);
  // Enabled, and its object active in the hierarchy, and not destroyed.
  bool is_active() const;
  bool first_run_done() const { return started_; }
  // Removed from the scene (the end of the frame after it or its object was destroyed).
  bool destroyed() const { return removed_; }
  bool pending_destroy() const { return pending_destroy_; }
  // The enabled hook has run and the disabled one not since.
  bool notified_active() const { return active_notified_; }
  // Creation index in the scene; 0 for components of templates.
  uint64_t serial() const { return serial_; }

  GameObject& object() const { return *object_; }
  Transform& transform() const { return object_->transform(); }
  template <class T>
  T* get_component() const {
    return object_->get_component<T>();
  }

  // --- engine services, reachable from any component ---
  Scene& scene() const;
  const Time& time() const;
  // The frame rate the runner aims for and the longest frame the clock counts in full.
  void set_frame_pacing(int target_frame_rate, float max_delta_time) const;
  // The global time scale: 0 freezes game time, 1 runs it; every component sees the scaled time.
  void set_time_scale(float scale) const;
  Input& input() const;
  Rng& rng() const;
  SettingsStore& settings() const;
  AppServices& app() const;
  Physics& physics() const;
  // Outside services; their results arrive between frames, never inside the asking call.
  RewardedVideo& rewarded_video() const;
  GameService& game_service() const;
  ShareSheet& share_sheet() const;
  Links& links() const;

 protected:
  // Lists the enabled flag as the field "enabled": a copied or set value enables or disables
  // the component through set_enabled, so its hooks run as for any other switch.
  void visit_enabled(FieldVisitor& v);

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool started_ = false;
  bool created_ = false;
  bool active_notified_ = false;  // the enabled hook has run and the disabled one not since
  bool pending_destroy_ = false;
  bool removed_ = false;
  bool queued_start_ = false;  // waiting in the scene's first-run queue
  uint64_t serial_ = 0;
};

}  // namespace gw
