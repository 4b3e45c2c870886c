// The bike's frame step: steering, speed, drift, oil, engine sound, dirt and guided riding.
#include <gtest/gtest.h>

#include <cmath>

#include "bike_fixture.h"
#include "platform/audio.h"
#include "platform/render.h"

using bike_test::kDt;
using bike_test::World;

namespace {

game::motobike* riding_bike(World& w) {
  auto* moto = w.add_bike();
  moto->stay = false;
  return moto;
}

TEST(BikeSteering, HeadingSwingsBetweenTheDiagonals) {
  struct Case {
    const char* what;
    float heading, target, seconds;
    float want_heading, want_target, tolerance;
  };
  const Case cases[] = {
      // A tap at 135 raises the target to 225, folded to 45; the full swing takes 0.6 s.
      {"fold and swing down", 135, 225, 0.58f, 45 + 150 * 0.02f, 45, 0.5f},
      {"swing done", 135, 225, 0.65f, 45, 45, 0},
      {"swing up", 45, 135, 0.3f, 90, 135, 0.5f},
      // At the target of 135 ties step down, so the heading alternates below it...
      {"tie steps down", 135, 135, kDt, 135 - 150 * kDt, 135, 1e-3f},
      {"and back up", 135, 135, 2 * kDt, 135, 135, 1e-3f},
      // ...while at 45 the clamp holds it exactly.
      {"settles at 45", 45, 45, 0.5f, 45, 45, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    World w;
    auto* moto = riding_bike(w);
    moto->move_angle = c.heading;
    moto->move_to_angle = c.target;
    w.run(c.seconds);
    if (c.tolerance == 0) {
      EXPECT_EQ(moto->move_angle, c.want_heading);
    } else {
      EXPECT_NEAR(moto->move_angle, c.want_heading, c.tolerance);
    }
    EXPECT_EQ(moto->move_to_angle, c.want_target);
  }
}

TEST(BikeSteering, DriftFollowsTheHeading) {
  struct Case {
    float start;    // heading and target
    float heading;  // this frame's heading after its turn step
    float dz_per_dx;
  };
  // At 45 the bike drifts toward +z as fast as it advances; at 135 a tie first steps the
  // heading down, so it drifts toward -z a little slower.
  for (const Case& c : {Case{45, 45, 1}, Case{135, 135 - 150 * kDt, -0.85f / 0.9f}}) {
    SCOPED_TRACE(c.start);
    World w;
    auto* moto = riding_bike(w);
    moto->move_angle = moto->move_to_angle = c.start;
    moto->speed = moto->NORMALspeed;
    w.step();
    EXPECT_FLOAT_EQ(moto->move_angle, c.heading);
    gw::Vec3 p = moto->transform().position();
    EXPECT_NEAR(p.x, 0.9f * 5.5f * kDt, 1e-5f);
    EXPECT_NEAR(p.z, c.dz_per_dx * p.x, 1e-5f);
    EXPECT_EQ(p.y, 0);
  }
}

TEST(BikeSpeed, StandsStillAfterARespawnThenReachesCruisingSpeed) {
  World w;
  auto* moto = riding_bike(w);
  moto->kill({});
  moto->restart();
  moto->god = true;  // the ride is long enough to reach the lava
  float x0 = moto->transform().position().x;
  w.run(0.18f);
  EXPECT_EQ(moto->transform().position().x, x0);
  w.run(0.1f);
  EXPECT_GT(moto->transform().position().x, x0);
  w.run(1.5f);
  EXPECT_EQ(moto->speed, moto->NORMALspeed);
  moto->speed = 9;  // after a stone or a bomb: back down at 5 per second
  w.run(0.5f);
  EXPECT_NEAR(moto->speed, 6.5f, 0.01f);
}

// A bike backing off after a respawn (speed below 0) holds its place, except while guided on
// the centre band, where the advance along the track is applied whatever its sign.
TEST(BikeSpeed, BacksUpOnlyWhenGuidedInsideTheCentreBand) {
  struct Case {
    const char* what;
    bool guided;
    float z;
    bool moves;
  };
  const Case cases[] = {
      {"guided on the centre line", true, 0, true},
      {"guided outside the band", true, 1, false},
      {"not guided", false, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    World w;
    auto* moto = riding_bike(w);
    moto->speed = -1;
    moto->transform().set_position({0, 0, c.z});
    if (c.guided) w.game->turn_timer = 2;
    w.step();
    float x = moto->transform().position().x;
    if (c.moves) {
      EXPECT_LT(x, 0);
      EXPECT_FLOAT_EQ(x, moto->move_vector.x);
    } else {
      EXPECT_EQ(x, 0);
    }
  }
}

TEST(BikeOil, EverySlickInReachAddsAFullSkidUnlessGuided) {
  struct Case {
    const char* what;
    int slicks;
    bool guided;
    float twist;
    bool sprays;
  };
  const Case cases[] = {
      {"one slick", 1, false, 360, true},
      {"two slicks at once", 2, false, 720, true},
      {"guided by the camera turn", 2, true, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    World w;
    auto* moto = riding_bike(w);
    moto->speed = -1;
    if (c.guided) w.game->turn_timer = 2;
    for (int i = 0; i < c.slicks; ++i) {
      auto* slick = w.scene().create("oil");
      slick->set_tag("oil");
      slick->transform().set_position({0.3f * i, 0, 0.5f});
    }
    w.step();
    // The skid runs down by 300 per second from the frame it was picked up.
    float twist = c.twist > 0 ? c.twist - 300 * kDt : 0;
    EXPECT_NEAR(moto->oil_twist, twist, 1e-3f);
    float rate = moto->oil->get_component<gw::ParticleEmitter>()->emission_rate;
    EXPECT_EQ(rate, c.sprays ? 35 : 0);
  }
}

TEST(BikeOil, TwoSlicksSkidForTwoPointFourSeconds) {
  World w;
  auto* moto = riding_bike(w);
  moto->speed = -1;
  moto->NORMALspeed = 0;  // stays on the spot, far from the lava
  for (int i = 0; i < 2; ++i) {
    auto* slick = w.scene().create("oil");
    slick->set_tag("oil");
    slick->transform().set_position({0.1f, 0, 0.1f * i});
  }
  w.step();
  for (auto* s : w.scene().find_all_with_tag("oil")) w.scene().destroy(s);
  w.run(2.35f);
  EXPECT_GT(moto->oil_twist, 0);
  w.run(0.1f);
  EXPECT_EQ(moto->oil_twist, 0);
}

TEST(BikeSound, EnginePitchFollowsSpeedAndPendingSwing) {
  struct Case {
    const char* what;
    bool stay;
    float speed, heading, target;
    float pitch;
  };
  const Case cases[] = {
      {"cruising", false, 5.5f, 45, 45, 1},
      // The speed is eased in the same frame only after the sound step reads it.
      {"full swing pending", false, 5.5f, 45, 135, (5.5f - 1) / 5.5f},
      {"waiting at the start", true, 5.5f, 45, 45, 0},
      {"backing off", false, -1, 45, 45, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    World w;
    auto* moto = w.add_bike();
    moto->stay = c.stay;
    moto->speed = c.speed;
    moto->move_angle = c.heading;
    moto->move_to_angle = c.target;
    w.game->music_on = false;
    w.game->volume = 0.5f;
    w.step();
    auto* src = moto->get_component<gw::AudioSource>();
    EXPECT_NEAR(src->pitch, c.pitch, 1e-4f);
    EXPECT_FLOAT_EQ(src->volume, 0.1f);
  }
}

TEST(BikeDirt, SprayPeriodFollowsTheRate) {
  struct Case {
    const char* what;
    bool guided;
    float heading, target;
    int min_particles, max_particles;
  };
  const Case cases[] = {
      // Rate 150: one behind every second frame and one ahead every frame.
      {"guided", true, 45, 45, 90, 90},
      {"riding straight", false, 45, 45, 0, 0},
      // A swing eases the rate toward 250: soon period 2 behind and 1 ahead.
      {"turning", false, 45, 135, 30, 60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    World w;
    auto* f = w.add_effects();
    auto* moto = riding_bike(w);
    moto->speed = -1;
    moto->move_angle = c.heading;
    moto->move_to_angle = c.target;
    if (c.guided) w.game->turn_timer = 2;
    auto* dirt = f->dirt->get_component<gw::ParticleEmitter>();
    uint64_t before = dirt->emitted_total();
    w.run(c.guided ? 1.0f : 0.4f);
    auto n = static_cast<int>(dirt->emitted_total() - before);
    EXPECT_GE(n, c.min_particles);
    EXPECT_LE(n, c.max_particles);
  }
}

TEST(BikeGuided, SteersOntoTheCentreLineAndWeavesThere) {
  World w;
  auto* moto = riding_bike(w);
  moto->speed = moto->NORMALspeed;
  moto->transform().set_position({0, 0, 3});
  w.game->lava_border = 6;  // the swing back toward the centre first carries it further out
  w.game->turn_timer = 2;
  w.run(1.5f);
  float max_off = 0;
  for (int i = 0; i < 120; ++i) {
    w.step();
    max_off = std::max(max_off, std::fabs(moto->transform().position().z));
  }
  EXPECT_LT(max_off, 0.6f);
  EXPECT_TRUE(moto->rides);
  EXPECT_EQ(moto->emrate, 150);
}

TEST(BikeGuided, TheBossBikeIgnoresTheCameraTurn) {
  World w;
  auto* moto = w.add_bike("boss", false);
  w.game->boss = &moto->object();
  w.game->turn_timer = 2;
  EXPECT_FALSE(moto->guided());
  w.game->turn_timer = 0;
  moto->bomb = w.scene().create("bomb");
  EXPECT_TRUE(moto->guided());
}

// The model's pitch is eased toward 0 on the angles as the engine reports them (0 to 360):
// rounding just below 0 must not read as almost a full turn.
TEST(BikeModel, StaysUprightWhileZigzagging) {
  World w;
  auto* moto = riding_bike(w);
  w.game->lava_border = 8.5f;
  moto->god = true;
  float worst = 0;
  for (int frame = 0; frame < 600; ++frame) {
    if (frame % 40 == 0) moto->move_to_angle += 90;
    w.step();
    float pitch = moto->transform().euler_angles().x;
    worst = std::max(worst, std::min(pitch, 360 - pitch));
  }
  EXPECT_LT(worst, 0.5f);
  // And it leans into its turns.
  moto->move_to_angle += 90;
  w.run(0.1f);
  EXPECT_GT(std::fabs(moto->zang), 2.0f);
}

}  // namespace
