// Camera conversions in the game's frame: x right along the track, y up, z across.
#include <gtest/gtest.h>

#include "platform/engine.h"

namespace {

// The tolerance bounds each axis on its own, not the distance between the points.
void expect_near(gw::Vec3 a, gw::Vec3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class CameraMath : public ::testing::Test {
 protected:
  CameraMath() : engine_(gw::EngineConfig{}) {
    // Every expected pixel below rests on this size: aspect 500 / 1000 = 0.5 and screen centre
    // (250, 500).
    engine_.input().set_screen_size(500, 1000);
    obj_ = engine_.scene().create("cam");
    cam_ = obj_->add_component<gw::Camera>();
  }
  gw::Engine engine_;
  gw::GameObject* obj_;
  gw::Camera* cam_;
};

TEST_F(CameraMath, PlusXIsOnTheRightForACameraLookingAlongPlusZ) {
  EXPECT_FLOAT_EQ(cam_->aspect(), 0.5f);
  gw::Vec3 right = cam_->world_to_screen_point({1, 0, 10});
  gw::Vec3 above = cam_->world_to_screen_point({0, 1, 10});
  EXPECT_GT(right.x, 250);
  EXPECT_NEAR(right.y, 500, 1e-3);
  EXPECT_GT(above.y, 500);  // screen y counts up from the bottom
  EXPECT_NEAR(right.z, 10, 1e-4);
  expect_near(cam_->world_to_screen_point({0, 0, 7}), {250, 500, 7});
}

TEST_F(CameraMath, ScreenAndWorldConversionsRoundTrip) {
  obj_->transform().set_position({3, 4, -2});
  obj_->transform().set_euler_angles({20, 135, 0});
  // The z of a screen point is its depth in front of the camera. Two opposite corners and an inner
  // pixel, at different depths, catch a swapped axis or a wrong scale that the centre would hide.
  for (gw::Vec3 s : {gw::Vec3{0, 0, 1}, gw::Vec3{500, 1000, 30}, gw::Vec3{120, 730, 5}}) {
    gw::Vec3 w = cam_->screen_to_world_point(s);
    expect_near(cam_->world_to_screen_point(w), s);
    // The ray through the pixel passes through that world point.
    gw::Ray r = cam_->screen_point_to_ray({s.x, s.y});
    // Normalizing drops the depth, so one ray must match whatever z the point was unprojected at.
    gw::Vec3 to = (w - r.origin).normalized();
    expect_near(to, r.direction, 1e-4f);
  }
  gw::Ray centre = cam_->screen_point_to_ray({250, 500});
  expect_near(centre.direction, obj_->transform().forward(), 1e-5f);
}

TEST_F(CameraMath, ViewAndProjectionMatchTheConversions) {
  obj_->transform().set_position({1, 2, 3});
  obj_->transform().set_euler_angles({10, 90, 0});
  gw::Vec3 world = cam_->screen_to_world_point({400, 200, 12});
  gw::Mat4 vp = cam_->projection_matrix() * cam_->view_matrix();
  // Column-major storage: a row's entries lie four apart, so clip x uses m[0], m[4], m[8] and
  // m[12].
  const float* m = vp.m;
  float cx = m[0] * world.x + m[4] * world.y + m[8] * world.z + m[12];
  float cy = m[1] * world.x + m[5] * world.y + m[9] * world.z + m[13];
  float cw = m[3] * world.x + m[7] * world.y + m[11] * world.z + m[15];
  // Divides by w, then maps -1..1 to pixels: x = 400 needs cx / cw = 0.6, since (0.6 + 1) * 0.5 *
  // 500 = 400.
  EXPECT_NEAR((cx / cw + 1) * 0.5f * 500, 400, 0.05);
  EXPECT_NEAR((cy / cw + 1) * 0.5f * 1000, 200, 0.05);
  EXPECT_NEAR(cw, 12, 1e-3);  // eye space looks down -z: w is the distance in front
}

TEST_F(CameraMath, MainCameraIsTheLowestActiveTaggedOne) {
  EXPECT_EQ(gw::main_camera(engine_.scene()), nullptr);  // not tagged
  obj_->set_tag("MainCamera");
  auto* other = engine_.scene().create("cam2");
  other->set_tag("MainCamera");
  auto* low = other->add_component<gw::Camera>();
  // Created second, so it can win only by its lower depth, not by creation order.
  low->depth = -1;
  EXPECT_EQ(gw::main_camera(engine_.scene()), low);
  low->set_enabled(false);
  EXPECT_EQ(gw::main_camera(engine_.scene()), cam_);
  // The other camera is still disabled, so no candidate is left.
  obj_->set_active(false);
  EXPECT_EQ(gw::main_camera(engine_.scene()), nullptr);
}

}  // namespace
