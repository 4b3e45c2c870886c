// The engine clock: scaled and limited frame time.
#include <gtest/gtest.h>

#include <limits>

#include "platform/engine.h"

using namespace gw;

TEST(Time, LongFramesAreLimitedAndScaled) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float frame, scale, dt;
  } cases[] = {
      {1.0f / 60, 1, 1.0f / 60}, {0.2f, 1, 0.05f}, {0.05f, 1, 0.05f}, {0.2f, 0.1f, 0.005f},
      {0.02f, 1.35f, 0.027f},    {0.02f, 0, 0},    {-1, 1, 0},        {nan, 1, 0},
      {0.02f, nan, 0},           {0.02f, -2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.frame << " x " << c.scale);
    Time t;
    t.set_time_scale(c.scale);
    t.advance(c.frame);
    EXPECT_NEAR(t.delta_time(), c.dt, 1e-6f);
    EXPECT_NEAR(t.unscaled_delta_time(), c.frame > 0 ? c.frame : 0, 1e-6f);
    EXPECT_NEAR(t.time_since_start(), c.dt, 1e-6f);
    EXPECT_NEAR(t.unscaled_time(), c.frame > 0 ? c.frame : 0, 1e-6f);
  }
}

TEST(Time, EngineStepAdvancesTheClockEvenWhenPaused) {
  Engine e(EngineConfig{});
  e.step(0.5f);
  EXPECT_FLOAT_EQ(e.time().delta_time(), 0.05f);
  EXPECT_FLOAT_EQ(e.time().time_since_start(), 0.05f);
  e.time().set_time_scale(0);
  e.step(0.02f);
  e.step(0.02f);
  EXPECT_EQ(e.time().delta_time(), 0.0f);
  EXPECT_FLOAT_EQ(e.time().time_since_start(), 0.05f);
  EXPECT_FLOAT_EQ(e.time().unscaled_time(), 0.54f);
  EXPECT_EQ(e.time().frame_count(), 3u);
  EXPECT_EQ(e.time().max_delta_time(), 0.05f);
  EXPECT_EQ(e.time().target_frame_rate(), 60);
}

TEST(Time, TotalsKeepFrameAccurateTimeInLongRuns) {
  // Ten million frames of a 60th of a second (46 hours), then at a 60th past the point (2^19 s)
  // where a float total stops growing.
  Time t;
  const float frame = 1.0f / 60;
  for (int i = 0; i < 10'000'000; ++i) t.advance(frame);
  EXPECT_NEAR(t.time_since_start(), 10'000'000.0 * frame, 1e-3);
  EXPECT_NEAR(t.unscaled_time(), 10'000'000.0 * frame, 1e-3);
  double before = t.time_since_start();
  for (int i = 0; i < 22'000'000; ++i) t.advance(frame);
  EXPECT_GT(before + 22'000'000.0 * frame, 524288.0);
  EXPECT_NEAR(t.time_since_start() - before, 22'000'000.0 * frame, 1e-3);
}

TEST(Time, WavesOfTheClockStayFineInLongRuns) {
  struct Case {
    double seconds, rate;
    float degrees;
  } cases[] = {
      {0, 500, 0},   {1, 500, 140}, {0.5, 300, 150},
      {-1, 90, 270}, {3, 120, 0},   {1e6, 500, 320},  // 5e8 degrees: a float product is off by tens
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.seconds << " s at " << c.rate);
    float d = wave_degrees(c.seconds, c.rate);
    EXPECT_GE(d, 0);
    EXPECT_LT(d, 360);
    EXPECT_NEAR(std::fmod(d - c.degrees + 540, 360) - 180, 0, 1e-3);
  }
  // A frame later a day into the run, the wave has moved by one frame's worth.
  double day = 86400;
  EXPECT_NEAR(wave_degrees(day + 1.0 / 60, 500) - wave_degrees(day, 500), 500.0 / 60, 1e-3);
}
