// Component state and the engine services reachable from any component.
#include "platform/component.h"

#include "platform/engine.h"
#include "platform/scene.h"

namespace gw {

void Component::set_enabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  if (object_ && !object_->is_template()) object_->scene().component_activation_changed(this);
}

void Component::visit_enabled(FieldVisitor& v) {
  bool e = enabled_;
  v.field("enabled", e);
  if (e != enabled_) set_enabled(e);
}

bool Component::is_active() const {
  return enabled_ && !removed_ && object_ && object_->active_in_hierarchy() &&
         !object_->is_template();
}

Scene& Component::scene() const { return object_->scene(); }
Engine& Component::engine() const { return object_->scene().engine(); }
const Time& Component::time() const { return engine().time(); }
Input& Component::input() const { return engine().input(); }
Rng& Component::rng() const { return engine().rng(); }
SettingsStore& Component::settings() const { return engine().settings(); }
AppServices& Component::app() const { return engine().app(); }
Physics& Component::physics() const { return engine().physics(); }

}  // namespace gw
