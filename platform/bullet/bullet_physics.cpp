/*
 * Builds a new BulletWorld per call, owned by the caller, who sees only PhysicsBackend.
 */
#include "platform/bullet/bullet_physics.h"

#include "platform/bullet/bullet_world.h"

namespace gw {

std::unique_ptr<PhysicsBackend> create_bullet_physics() { return std::make_unique<BulletWorld>(); }

}  // namespace gw
