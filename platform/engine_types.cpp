// The engine's component types. A new component class in platform/ goes on this list.
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/component_types.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace gw {

void register_engine_types(ComponentTypes& types) {
  types.add<RigidBody>();
  types.add<BoxCollider>();
  types.add<SphereCollider>();
  types.add<CapsuleCollider>();
  types.add<MeshRenderer>();
  types.add<TextMesh>();
  types.add<ParticleEmitter>();
  types.add<Camera>();
  types.add<Animator>();
  types.add<AudioSource>();
}

}  // namespace gw
