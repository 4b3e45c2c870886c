// The stand-in physics backend used until a real one is set: dynamic bodies move by their
// velocity (and gravity), nothing overlaps and rays hit nothing.
#pragma once

#include <memory>

#include "platform/physics.h"

namespace gw {

class NullPhysics : public PhysicsBackend {
 public:
  void collider_added(Collider&) override {}
  void collider_removed(Collider&) override {}
  void step(Scene& scene, float dt, std::vector<TriggerPair>* overlaps) override;
  bool raycast_collider(const Collider&, const Ray&, float, RaycastHit*) override { return false; }
  bool raycast(const Ray&, float, uint32_t, RaycastHit*) override { return false; }
};

std::unique_ptr<PhysicsBackend> create_null_physics();

}  // namespace gw
