// Conversions between the engine's math types and Bullet's, and collider shapes with the
// object's scale applied.
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/bullet/bullet_world.h"
#include "platform/object.h"

namespace gw {

btVector3 to_bt(Vec3 v) { return btVector3(v.x, v.y, v.z); }
Vec3 from_bt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion to_bt(Quat q) { return btQuaternion(q.x, q.y, q.z, q.w); }
Quat from_bt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
btTransform make_transform(Vec3 p, Quat q) { return btTransform(to_bt(q), to_bt(p)); }

ShapeParams params_with_scale(const Collider& c, Vec3 scale) {
  ShapeParams p;
  p.kind = c.shape();
  p.trigger = c.is_trigger;
  p.center = c.center;
  p.scale = scale;
  switch (p.kind) {
    case ColliderShape::Box:
      p.dims = static_cast<const BoxCollider&>(c).size;
      break;
    case ColliderShape::Sphere:
      p.dims = {static_cast<const SphereCollider&>(c).radius, 0, 0};
      break;
    case ColliderShape::Capsule: {
      auto& cap = static_cast<const CapsuleCollider&>(c);
      p.dims = {cap.radius, cap.height, 0};
      break;
    }
  }
  return p;
}

ShapeParams current_params(const Collider& c) {
  return params_with_scale(c, c.object().transform().lossy_scale());
}

// Degenerate sizes (a flat box, a zero radius) still make a valid, very thin shape.
static float at_least_tiny(float v) { return std::max(std::fabs(v), 1e-4f); }

std::unique_ptr<btCollisionShape> make_shape(const ShapeParams& p) {
  float sx = std::fabs(p.scale.x), sy = std::fabs(p.scale.y), sz = std::fabs(p.scale.z);
  switch (p.kind) {
    case ColliderShape::Box: {
      btVector3 half(at_least_tiny(p.dims.x * sx * 0.5f), at_least_tiny(p.dims.y * sy * 0.5f),
                     at_least_tiny(p.dims.z * sz * 0.5f));
      return std::make_unique<btBoxShape>(half);
    }
    case ColliderShape::Sphere:
      // A sphere stays round: the largest scale axis sets its radius.
      return std::make_unique<btSphereShape>(at_least_tiny(p.dims.x * std::max({sx, sy, sz})));
    case ColliderShape::Capsule: {
      // The height is the full length along y, end caps included.
      float r = at_least_tiny(p.dims.x * std::max(sx, sz));
      float h = std::fabs(p.dims.y * sy);
      return std::make_unique<btCapsuleShape>(r, std::max(0.0f, h - 2 * r));
    }
  }
  return nullptr;
}

void collider_pose(const Collider& c, Vec3* position, Quat* rotation) {
  const Transform& t = c.object().transform();
  *position = t.transform_point(c.center);
  *rotation = t.rotation();
}

}  // namespace gw
