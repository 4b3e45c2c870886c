#include "platform/bullet/bullet_physics.h"

namespace gw {

std::unique_ptr<PhysicsBackend> create_bullet_physics() { return nullptr; }

}  // namespace gw
