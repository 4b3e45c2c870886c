// Component state and the engine services reachable from any component.
#include "platform/component.h"

#include "platform/engine.h"
#include "platform/scene.h"

namespace gw {

void Component::set_enabled(bool e) {
  // Setting the current value again stops here, so the scene hears only of real changes.
  if (enabled_ == e) return;
  enabled_ = e;
  // The flag is already stored, so is_active() gives the new answer if the scene asks during this
  // call. Without an object, or on a template, only the flag changes.
  if (object_ && !object_->is_template()) object_->scene().component_activation_changed(this);
}

void Component::visit_enabled(FieldVisitor& v) {
  // The visitor gets a copy, and a changed value goes through set_enabled. Writing enabled_
  // directly would make set_enabled see no difference and return before telling the scene.
  bool e = enabled_;
  v.field("enabled", e);
  if (e != enabled_) set_enabled(e);
}

bool Component::is_active() const {
  return enabled_ && !removed_ && object_ && object_->active_in_hierarchy() &&
         !object_->is_template();
}

// Dereferences object_ unchecked, so this and the service getters below need a component already
// attached to an object.
Scene& Component::scene() const { return object_->scene(); }
const Time& Component::time() const { return scene().engine().time(); }
void Component::set_frame_pacing(int target_frame_rate, float max_delta_time) const {
  Time& clock = scene().engine().time();
  clock.set_target_frame_rate(target_frame_rate);
  clock.set_max_delta_time(max_delta_time);
}
void Component::set_time_scale(float scale) const { scene().engine().time().set_time_scale(scale); }
Input& Component::input() const { return scene().engine().input(); }
Rng& Component::rng() const { return scene().engine().rng(); }
SettingsStore& Component::settings() const { return scene().engine().settings(); }
AppServices& Component::app() const { return scene().engine().app(); }
Physics& Component::physics() const { return scene().engine().physics(); }
RewardedVideo& Component::rewarded_video() const { return scene().engine().rewarded_video(); }
GameService& Component::game_service() const { return scene().engine().game_service(); }
ShareSheet& Component::share_sheet() const { return scene().engine().share_sheet(); }
Links& Component::links() const { return scene().engine().links(); }

}  // namespace gw
