// Transforms: local and world values through the parent chain, look-at and re-parenting.
#include <gtest/gtest.h>

#include "platform/engine.h"

using namespace gw;

namespace {

void expect_near(Vec3 a, Vec3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

struct Rig {
  Engine engine{EngineConfig{}};
  GameObject* parent;
  GameObject* child;
  Rig() {
    parent = engine.scene().create("parent");
    child = engine.scene().create("child", parent);
    parent->transform().set_position({10, 0, 0});
    parent->transform().set_euler_angles({0, 90, 0});
    parent->transform().set_local_scale(2);
    child->transform().set_local_position({0, 0, 1});
  }
};

}  // namespace

TEST(Transform, WorldValuesFollowTheParent) {
  Rig r;
  Transform& c = r.child->transform();
  expect_near(c.position(), {12, 0, 0});  // +z of a parent turned to +x, scaled by 2
  expect_near(c.forward(), {1, 0, 0});
  expect_near(c.lossy_scale(), {2, 2, 2});
  expect_near(c.transform_point({0, 1, 0}), {12, 2, 0});
  expect_near(c.inverse_transform_point({12, 2, 0}), {0, 1, 0});
  expect_near(c.local_to_world().transform_point({0, 1, 0}), {12, 2, 0});

  c.set_position({10, 4, 0});
  expect_near(c.local_position(), {0, 2, 0});
  c.set_euler_angles({0, 135, 0});
  EXPECT_NEAR(c.local_euler_angles().y, 45.0f, 1e-3f);
  EXPECT_NEAR(c.euler_angles().y, 135.0f, 1e-3f);
}

TEST(Transform, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
  Rig r;
  Transform& c = r.child->transform();
  r.child->set_parent(nullptr, true);
  expect_near(c.position(), {12, 0, 0});
  expect_near(c.local_scale(), {2, 2, 2});
  EXPECT_NEAR(c.euler_angles().y, 90.0f, 1e-3f);
  EXPECT_EQ(r.parent->child_count(), 0);

  r.child->set_parent(r.parent, false);
  expect_near(c.local_position(), {12, 0, 0});
  expect_near(c.position(), {10, 0, -24});  // local +x turned by 90 about y is world -z
  EXPECT_EQ(r.parent->child(0), r.child);

  // A parent cannot become a child of its own descendant.
  r.parent->set_parent(r.child);
  EXPECT_EQ(r.parent->parent(), nullptr);
}

TEST(Transform, LookAtTurnsForwardToTheTarget) {
  Rig r;
  Transform& c = r.child->transform();
  c.look_at({12, 0, 5});  // from (12,0,0) straight toward +z
  expect_near(c.forward(), {0, 0, 1});
  EXPECT_NEAR(c.euler_angles().y, 0.0f, 1e-3f);
  c.look_at({13, 1, 0});
  Vec3 f = c.forward();
  expect_near(f, Vec3(1, 1, 0).normalized());
  EXPECT_GT(c.up().y, 0.0f);
  Vec3 before = c.forward();
  c.look_at(c.position());  // no direction: unchanged
  expect_near(c.forward(), before);
}
