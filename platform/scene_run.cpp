// Running the component hooks of one frame: first runs, frame and late steps, focus changes and
// trigger delivery. Loops go by index over lists that only grow during the frame, so hooks may
// create or destroy objects and components while they run.
#include "platform/physics.h"
#include "platform/scene.h"

namespace gw {

namespace {

bool can_touch(const Collider& c) {
  return c.is_active() && !c.pending_destroy() && !c.object().going_away();
}

}  // namespace

void Scene::queue_first_run(Component* c) {
  if (c->queued_start_ || c->started_) return;
  c->queued_start_ = true;
  pending_start_.push_back(c);
}

void Scene::run_first_runs() {
  // Components created by a first run join this same pass; those created later in the frame
  // wait for the next one. Inactive ones leave the queue and rejoin when they become active.
  for (size_t i = 0; i < pending_start_.size(); ++i) {
    Component* c = pending_start_[i];
    c->queued_start_ = false;
    if (c->started_ || c->removed_ || !c->is_active()) continue;
    c->started_ = true;
    HookScope hook(*this, c);
    c->on_first_run();
  }
  pending_start_.clear();
}

void Scene::run_frame() {
  const GameObject* outer = hook_object_;  // the hot loops mark each hook without a scope
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (!c->started_ || !c->is_active()) continue;
    hook_object_ = c->object_;
    c->on_frame();
  }
  hook_object_ = outer;
}

void Scene::run_late_frame() {
  const GameObject* outer = hook_object_;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (!c->started_ || !c->is_active()) continue;
    hook_object_ = c->object_;
    c->on_late_frame();
  }
  hook_object_ = outer;
}

void Scene::notify_focus(bool focused) {
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c->created_ && c->is_active()) c->on_focus(focused);
  }
}

bool Scene::layers_touch(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return true;
  return (layer_touch_[a] >> b) & 1u;
}

void Scene::set_layers_touch(int a, int b, bool touch) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return;
  if (touch) {
    layer_touch_[a] |= 1u << b;
    layer_touch_[b] |= 1u << a;
  } else {
    layer_touch_[a] &= ~(1u << b);
    layer_touch_[b] &= ~(1u << a);
  }
}

void Scene::deliver_trigger(Collider& self, Collider& other, bool enter) {
  if (!can_touch(self) || !can_touch(other)) return;
  const GameObject* outer = hook_object_;
  auto deliver_to = [&](GameObject& obj) {
    hook_object_ = &obj;  // whose hooks run next
    for (size_t i = 0; i < obj.components_.size(); ++i) {
      Component* c = obj.components_[i].get();
      if (!c->started_ || !c->is_active() || !can_touch(other)) continue;
      if (enter) c->on_trigger_enter(other);
      if (!c->is_active() || !can_touch(other)) continue;
      c->on_trigger_stay(other);
    }
  };
  GameObject& own = self.object();
  deliver_to(own);
  // A collider on a child of a rigid body also speaks for the body's object.
  RigidBody* body = self.attached_body();
  if (body && &body->object() != &own && !body->object().going_away() &&
      body->object().active_in_hierarchy())
    deliver_to(body->object());
  hook_object_ = outer;
}

}  // namespace gw
