// The physics components' fields and how colliders tell the backend they came and went.
#include "platform/physics.h"

#include "platform/engine.h"

namespace gw {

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
  // Colliders announced before this body existed were announced as static ones.
  PhysicsBackend& backend = engine().physics_backend();
  for (Collider* c : object().get_components_in_children<Collider>(true)) {
    if (!c->announced() || c->attached_body() != this) continue;
    backend.collider_removed(*c);
    backend.collider_added(*c);
  }
}

RigidBody* Collider::attached_body() const {
  for (const GameObject* o = &object(); o; o = o->parent())
    for (auto& c : o->components())
      if (auto* b = dynamic_cast<RigidBody*>(c.get()); b && !b->destroyed()) return b;
  return nullptr;
}

void Collider::visit_fields(FieldVisitor& v) {
  v.field("is_trigger", is_trigger);
  v.field("center", center);
}

void Collider::on_enabled() {
  if (object().is_template()) return;
  announced_ = true;
  engine().physics_backend().collider_added(*this);
}

void Collider::on_disabled() {
  if (!announced_) return;
  announced_ = false;
  engine().physics_backend().collider_removed(*this);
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
