// Rotation conventions: yaw 0 faces +z and 90 faces +x, rotations apply about z, then x, then y,
// and reported angles lie in [0, 360).
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math.h"

using namespace gw;

namespace {

void expect_near(Vec3 a, Vec3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

// Angles that name the same rotation may differ by a full turn; compare them on the circle.
float circle_gap(float a, float b) {
  float d = std::fmod(std::fabs(a - b), 360.0f);
  return d > 180 ? 360 - d : d;
}

const float kS = std::sqrt(0.5f);

}  // namespace

TEST(Euler, YawFacingsOfTheDiagonals) {
  struct Case {
    float yaw;
    Vec3 facing;
  } cases[] = {
      {0, {0, 0, 1}},      {45, {kS, 0, kS}}, {90, {1, 0, 0}},
      {135, {kS, 0, -kS}}, {180, {0, 0, -1}}, {270, {-1, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.yaw);
    expect_near(Quat::euler(0, c.yaw, 0) * Vec3::forward(), c.facing);
  }
}

TEST(Euler, PitchAndRollDirections) {
  // +x pitch tilts +z toward -y; +z roll turns +x toward +y.
  expect_near(Quat::euler(90, 0, 0) * Vec3::forward(), {0, -1, 0});
  expect_near(Quat::euler(0, 0, 90) * Vec3::right(), {0, 1, 0});
}

TEST(Euler, AppliesZThenXThenY) {
  Quat composed = Quat::angle_axis(30, Vec3::up()) * Quat::angle_axis(20, Vec3::right()) *
                  Quat::angle_axis(10, Vec3::forward());
  Quat q = Quat::euler(20, 30, 10);
  Vec3 p{0.3f, -0.7f, 1.1f};
  expect_near(q * p, composed * p);
}

TEST(Euler, RoundTripsAndReportedRange) {
  const float angles[] = {0, 1, 45, 89, 135, 179, 181, 269, 300, 359.5f, -10, -90, -135, 360, 720};
  for (float x : {0.0f, 15.0f, -30.0f, 60.0f, 300.0f})
    for (float y : angles)
      for (float z : {0.0f, 5.0f, -45.0f, 170.0f}) {
        SCOPED_TRACE(::testing::Message() << x << " " << y << " " << z);
        Quat q = Quat::euler(x, y, z);
        Vec3 e = q.euler_angles();
        for (float v : {e.x, e.y, e.z}) {
          EXPECT_GE(v, 0.0f);
          EXPECT_LT(v, 360.0f);
          EXPECT_FALSE(std::signbit(v));
        }
        // The reported angles describe the same rotation...
        Quat back = Quat::euler(e);
        Vec3 p{0.2f, 0.5f, -0.9f};
        expect_near(back * p, q * p, 2e-4f);
        // ...and, with pitch inside (-90, 90), the very same angles.
        EXPECT_LT(circle_gap(e.x, x), 0.01f);
        EXPECT_LT(circle_gap(e.y, y), 0.01f);
        EXPECT_LT(circle_gap(e.z, z), 0.01f);
      }
}

TEST(Euler, ExactAnglesReportWithoutWrapNoise) {
  EXPECT_EQ(Quat::identity().euler_angles(), Vec3(0, 0, 0));
  EXPECT_EQ(Quat::euler(0, 360, 0).euler_angles().y, 0.0f);
  EXPECT_EQ(Quat::euler(0, -0.0f, 0).euler_angles().y, 0.0f);
  EXPECT_NEAR(Quat::euler(0, -90, 0).euler_angles().y, 270.0f, 1e-3f);
}

TEST(Euler, StraightUpOrDownStaysFinite) {
  for (float pitch : {90.0f, -90.0f, 270.0f})
    for (float yaw : {0.0f, 30.0f, 135.0f}) {
      SCOPED_TRACE(::testing::Message() << pitch << " " << yaw);
      Quat q = Quat::euler(pitch, yaw, 0);
      Vec3 e = q.euler_angles();
      EXPECT_TRUE(std::isfinite(e.x) && std::isfinite(e.y) && std::isfinite(e.z));
      Vec3 p{0.4f, 0.1f, 0.8f};
      expect_near(Quat::euler(e) * p, q * p, 2e-3f);
    }
}

TEST(Euler, NearlyStraightUpKeepsItsAngles) {
  for (float pitch : {89.5f, -89.5f, 88.0f}) {
    SCOPED_TRACE(pitch);
    Vec3 e = Quat::euler(pitch, 30, 20).euler_angles();
    EXPECT_LT(circle_gap(e.x, pitch), 0.01f);
    EXPECT_LT(circle_gap(e.y, 30), 0.05f);
    EXPECT_LT(circle_gap(e.z, 20), 0.05f);
  }
}

TEST(LookRotation, FacesTheTargetWithUpKeptUp) {
  Vec3 dirs[] = {{1, 0, 0}, {0, 0, -1}, {1, 0, 1}, {1, 1, 0}, {-2, -1, 3}};
  for (Vec3 d : dirs) {
    Quat q = Quat::look_rotation(d);
    expect_near(q * Vec3::forward(), d.normalized());
    EXPECT_GE((q * Vec3::up()).y, 0.0f);
    EXPECT_NEAR((q * Vec3::right()).y, 0.0f, 1e-5f);  // no roll against world up
  }
  // Along the up vector itself there is no unique answer, but there is a finite one.
  Quat up = Quat::look_rotation({0, 1, 0});
  expect_near(up * Vec3::forward(), {0, 1, 0});
  EXPECT_NEAR(Quat::look_rotation({1, 0, 1}).euler_angles().y, 45.0f, 1e-3f);
}

TEST(Mat4, InverseUndoesTrs) {
  Mat4 m = Mat4::trs({1, 2, 3}, Quat::euler(10, 20, 30), {2, 0.5f, 3});
  Vec3 p{0.3f, -4, 5};
  expect_near(m.inverse().transform_point(m.transform_point(p)), p, 1e-4f);
  Mat4 id = m * m.inverse();
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(id.m[i], (i % 5 == 0) ? 1.0f : 0.0f, 1e-5f);
}
