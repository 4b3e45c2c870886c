// The Bullet physics backend, internal declarations shared by the files of platform/bullet.
// Bullet's own headers stay in the .cpp files; here its classes are only named.
//
// How the scene maps onto Bullet:
// - every rigid body is one btRigidBody whose shape is a compound of the solid colliders on its
//   object and on its children (empty when it has none);
// - every static solid collider (no rigid body above it) is a collision object of its own in
//   the world, placed at the collider's world pose;
// - triggers have collision objects too (shape and pose), but outside the world: the trigger
//   pass after the step pairs every body collider with the static colliders a grid names and
//   with the other body colliders, and only shapes that really penetrate count, so no
//   bounding-box margin ever makes an overlap start early or end late.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/physics.h"

struct btDbvtBroadphase;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btCompoundShape;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class btRigidBody;
class btTransform;
class btVector3;
class btQuaternion;

namespace gw {

struct BodyEntry;
struct ColliderEntry;

// A shape placed in the world, for the trigger overlap tests: a box (centre, axes, half
// extents) or a round shape, the points within `radius` of the segment p0-p1 (a sphere has
// p0 == p1).
struct PlacedShape {
  bool valid = false;
  bool box = false;
  Vec3 center;
  Vec3 axis[3];
  Vec3 half;
  Vec3 p0, p1;
  float radius = 0;
};

// What a collider's Bullet shape was built from; a change of any of these rebuilds it.
struct ShapeParams {
  ColliderShape kind = ColliderShape::Box;
  bool trigger = false;
  Vec3 center;
  Vec3 dims;   // box: size; sphere: (radius, 0, 0); capsule: (radius, height, 0)
  Vec3 scale;  // the object's lossy scale
  bool operator==(const ShapeParams& o) const {
    return kind == o.kind && trigger == o.trigger && center == o.center && dims == o.dims &&
           scale == o.scale;
  }
  bool operator!=(const ShapeParams& o) const { return !(*this == o); }
};

// One object's place in the hierarchy as it was when last looked at.
struct ObjectLink {
  const GameObject* object = nullptr;
  const GameObject* parent = nullptr;
  Vec3 position;
  Quat rotation;
  Vec3 scale;
  bool active = true;
  void take(const GameObject* o);
  // Reads the object, which must still exist.
  bool changed() const;
};

// An ancestor of static colliders' objects (a ground plane, say): shared by all of them, so a
// step compares it once however many colliders sit below it.
struct AncestorNode {
  ObjectLink link;
  int parent = -1;  // node of link.parent, -1 for a root
  int refs = 0;     // static colliders and child nodes that hang on it
  uint32_t stamp = 0;
  bool moved = false;
};

// A static collider, as the per-step check sees it: its own object and the node above it.
struct StaticSlot {
  ObjectLink link;
  int parent_node = -1;
  ColliderEntry* entry = nullptr;
  // Copies of the entry's, read without touching it.
  const Collider* collider = nullptr;
  std::weak_ptr<Component> alive;
  ShapeParams params;
};

struct ColliderEntry {
  ColliderEntry();
  ~ColliderEntry();

  Collider* collider = nullptr;
  std::weak_ptr<Component> alive;  // guards against a collider freed without notice
  GameObject* object = nullptr;
  BodyEntry* body = nullptr;  // the rigid body it belongs to; null for a static collider
  bool built = false;         // has a shape and sits in the world (or in its body)
  bool queued = false;        // waits in BulletWorld::pending_ to be built at the next step

  ShapeParams params;
  // Where overlaps of this collider sort: its object's creation index, then its own.
  uint64_t order_object = 0, order_component = 0;
  std::unique_ptr<btCollisionShape> shape;
  // Triggers and static solids: their own collision object (in the world for static solids
  // only). Solids of a body: none, they are child `child_index` of the body's compound.
  std::unique_ptr<btCollisionObject> own;
  int child_index = -1;
  // Compound children: the pose in the body's frame. Own objects: the world pose last placed.
  Vec3 pose_position;
  Quat pose_rotation;

  size_t static_slot = SIZE_MAX;  // static colliders: index in BulletWorld::statics_

  // Own objects: the shape where it was last placed and its world bounding box; static ones
  // are filed under that box in the grid.
  PlacedShape placed;
  Vec3 aabb_min, aabb_max;
  std::vector<int64_t> grid_cells;
  bool grid_big = false;
  uint32_t grid_stamp = 0;
};

struct BodyEntry {
  BodyEntry();
  ~BodyEntry();

  RigidBody* rb = nullptr;
  std::weak_ptr<Component> alive;
  GameObject* object = nullptr;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> bt;
  std::vector<ColliderEntry*> colliders;  // every built collider that belongs to this body
  bool in_world = false;
  bool rebuild = true;  // the solid set or the kinematic switch changed: rebuild and re-add

  // As built into Bullet.
  bool kinematic = false;
  bool use_gravity = true;
  float mass = 1;
  float drag = 0, angular_drag = 0;
  Vec3 gravity;
  // The pose and velocities last taken from or written to the scene: a difference at the next
  // step means game code moved the object or set a velocity.
  Vec3 position;
  Quat rotation;
  Vec3 velocity, angular_velocity;
};

// Static colliders by the ground-plane cells (x, z) their bounding boxes cover.
class StaticGrid {
 public:
  void insert(ColliderEntry& e);  // files e under e.aabb_min / e.aabb_max
  void remove(ColliderEntry& e);
  // Appends the filed colliders whose boxes touch lo-hi, each once.
  void query(Vec3 lo, Vec3 hi, std::vector<ColliderEntry*>* out);

 private:
  static constexpr float kCell = 2.0f;
  bool range(Vec3 lo, Vec3 hi, int* x0, int* x1, int* z0, int* z1) const;
  std::unordered_map<int64_t, std::vector<ColliderEntry*>> cells_;
  std::vector<ColliderEntry*> big_;
  uint32_t stamp_ = 0;
};

class BulletWorld final : public PhysicsBackend {
 public:
  BulletWorld();
  ~BulletWorld() override;

  void collider_added(Collider& c) override;
  void collider_removed(Collider& c) override;
  void step(Scene& scene, float dt, std::vector<TriggerPair>* overlaps) override;
  bool raycast_collider(const Collider& c, const Ray& ray, float max_distance,
                        RaycastHit* hit) override;
  bool raycast(const Ray& ray, float max_distance, uint32_t layer_mask, RaycastHit* hit) override;

  // Collision groups: static colliders never pair with each other in the broadphase.
  enum Group : int {
    kStaticSolid = 1 << 6,
    kBodySolid = 1 << 8,
  };

  // Which collider a ray hit on `obj` (child `child` of a compound) belongs to.
  ColliderEntry* entry_of(const btCollisionObject* obj, int child) const;

 private:
  // Registration (bullet_world.cpp).
  void discover_bodies(Scene& scene);
  BodyEntry& body_entry(RigidBody& rb);
  void unbuild(ColliderEntry& e);
  void requeue(ColliderEntry& e);
  void forget(ColliderEntry& e);
  void drop_overlaps_of(const Collider* c);
  void drop_expired_bodies();

  // Colliders (bullet_colliders.cpp).
  void build_pending();
  bool build(ColliderEntry& e);
  void place_own(ColliderEntry& e);
  void take_placement(ColliderEntry& e);

  // Static colliders (bullet_statics.cpp).
  void refresh_statics();
  void add_statics_slot(ColliderEntry& e);
  void remove_statics_slot(ColliderEntry& e);
  void retake_slot(StaticSlot& s);
  int acquire_node(const GameObject* o);
  void release_node(int i);
  bool node_moved(int i);

  // Bodies (bullet_bodies.cpp).
  void refresh_bodies();
  void refresh_body_colliders(BodyEntry& b);
  void rebuild_body(BodyEntry& b);
  void remove_body_from_world(BodyEntry& b);
  void sync_body_in(BodyEntry& b);
  void write_back_dynamics();
  // Places the own objects (triggers) of kinematic or of dynamic bodies.
  void place_body_triggers(bool kinematic);
  void destroy_body(BodyEntry& b);

  // Steps the world, or only its broadphase when no body is dynamic.
  void simulate(float dt);

  // Overlaps (bullet_triggers.cpp).
  void find_overlaps();

  std::unique_ptr<btCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;

  // Lookup by pointer. Work that Bullet's results depend on goes through the ordered vectors,
  // so that runs with the same inputs do the same work in the same order.
  std::unordered_map<const Collider*, std::unique_ptr<ColliderEntry>> colliders_;
  std::unordered_map<const RigidBody*, std::unique_ptr<BodyEntry>> bodies_;
  std::vector<BodyEntry*> body_order_;
  std::vector<ColliderEntry*> pending_;
  std::vector<StaticSlot> statics_;
  StaticGrid grid_;
  std::vector<AncestorNode> nodes_;
  std::vector<int> free_nodes_;
  std::unordered_map<const GameObject*, int> node_index_;
  std::vector<int> moved_nodes_;
  uint32_t stamp_ = 0;
  std::vector<TriggerPair> overlaps_;
  Vec3 gravity_{0, -9.81f, 0};
};

// Conversions and shapes (bullet_shapes.cpp).
btVector3 to_bt(Vec3 v);
Vec3 from_bt(const btVector3& v);
btQuaternion to_bt(Quat q);
Quat from_bt(const btQuaternion& q);
btTransform make_transform(Vec3 p, Quat q);
// The collider's parameters as they stand now (reads the object's lossy scale).
ShapeParams current_params(const Collider& c);
// Whether the collider's own fields (not the scale) still match what its shape was built from.
// Inline: it runs for every static collider in every step.
inline bool same_fields(const Collider& c, const ShapeParams& p) {
  if (c.is_trigger != p.trigger || c.center != p.center) return false;
  switch (p.kind) {
    case ColliderShape::Box:
      return static_cast<const BoxCollider&>(c).size == p.dims;
    case ColliderShape::Sphere:
      return static_cast<const SphereCollider&>(c).radius == p.dims.x;
    case ColliderShape::Capsule: {
      auto& cap = static_cast<const CapsuleCollider&>(c);
      return cap.radius == p.dims.x && cap.height == p.dims.y;
    }
  }
  return false;
}
// Like current_params, with a scale already known.
ShapeParams params_with_scale(const Collider& c, Vec3 scale);
std::unique_ptr<btCollisionShape> make_shape(const ShapeParams& p);
// The collider's world pose: its object's pose moved by the scaled centre offset.
void collider_pose(const Collider& c, Vec3* position, Quat* rotation);
// Box, sphere or capsule shape placements and their overlap test (bullet_overlap.cpp).
bool place_shape(const btCollisionShape* s, const btTransform& t, PlacedShape* out);
// Whether the shapes penetrate; touching counts as apart.
bool shapes_overlap(const PlacedShape& a, const PlacedShape& b);
// Whether two bounding boxes (low and high corners) meet; touching counts.
inline bool boxes_touch(Vec3 alo, Vec3 ahi, Vec3 blo, Vec3 bhi) {
  return alo.x <= bhi.x && blo.x <= ahi.x && alo.y <= bhi.y && blo.y <= ahi.y && alo.z <= bhi.z &&
         blo.z <= ahi.z;
}

}  // namespace gw
