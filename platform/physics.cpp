// The physics components' fields and how colliders tell the backend they came and went.
#include "platform/physics.h"

#include "platform/engine.h"

namespace gw {

namespace {

// The body on the collider's object or its nearest ancestor that has one, present or away.
RigidBody* nearest_body(const Collider& c) {
  for (const GameObject* o = &c.object(); o; o = o->parent())
    for (auto& comp : o->components())
      if (auto* b = dynamic_cast<RigidBody*>(comp.get()); b && !b->destroyed()) return b;
  return nullptr;
}

}  // namespace

void RigidBody::visit_fields(FieldVisitor& v) {
  v.field("velocity", velocity);
  v.field("angular_velocity", angular_velocity);
  v.field("is_kinematic", is_kinematic);
  v.field("use_gravity", use_gravity);
  v.field("mass", mass);
  v.field("drag", drag);
  v.field("angular_drag", angular_drag);
}

void RigidBody::on_enabled() {
  in_world_ = true;
  reannounce_colliders();
}

void RigidBody::on_disabled() {
  // Colliders of a body going away would otherwise stay in the backend as parts of it.
  bool was = in_world_;
  in_world_ = false;
  if (was) reannounce_colliders();
}

void RigidBody::reannounce_colliders() {
  // A collider announced before its body appeared (or while the body was away) was announced
  // as a static one; announcing it again lets the backend rebuild it with the right owner.
  PhysicsBackend& backend = scene().engine().physics_backend();
  for (Collider* c : object().get_components_in_children<Collider>(true)) {
    // Colliders leaving along with the body (deactivated or destroyed with it) are about to
    // be removed anyway.
    if (!c->announced() || !c->is_active() || c->pending_destroy() || c->object().going_away() ||
        nearest_body(*c) != this)
      continue;
    backend.collider_removed(*c);
    backend.collider_added(*c);
  }
}

RigidBody* Collider::attached_body() const {
  RigidBody* b = nearest_body(*this);
  return b && b->in_world() ? b : nullptr;
}

void Collider::visit_fields(FieldVisitor& v) {
  v.field("is_trigger", is_trigger);
  v.field("center", center);
}

void Collider::on_enabled() {
  if (object().is_template()) return;
  announced_ = true;
  scene().engine().physics_backend().collider_added(*this);
}

void Collider::on_disabled() {
  if (!announced_) return;
  announced_ = false;
  scene().engine().physics_backend().collider_removed(*this);
}

void BoxCollider::visit_fields(FieldVisitor& v) {
  Collider::visit_fields(v);
  v.field("size", size);
}

void SphereCollider::visit_fields(FieldVisitor& v) {
  Collider::visit_fields(v);
  v.field("radius", radius);
}

void CapsuleCollider::visit_fields(FieldVisitor& v) {
  Collider::visit_fields(v);
  v.field("radius", radius);
  v.field("height", height);
}

}  // namespace gw
