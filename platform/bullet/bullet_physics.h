// Physics on Bullet: rigid bodies, box, sphere and capsule colliders, triggers, ray casts.
#pragma once

#include <memory>

#include "platform/physics.h"

namespace gw {

std::unique_ptr<PhysicsBackend> create_bullet_physics();

}  // namespace gw
