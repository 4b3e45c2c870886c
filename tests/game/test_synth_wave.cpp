// The synthesizer's waveform at any phase: every phase, negative or past one, folds into one
// cycle, and the table-driven sine keeps to std::sin on the way.
#include <gtest/gtest.h>

#include <cmath>

#include "content/synth.h"

namespace {

using content::synth::Wave;
using content::synth::wave_value;

TEST(SynthWave, SineMatchesStdSinAtPhasesOutsideOneCycle) {
  // Phases a hair below a whole number fold to exactly 1.0 in double arithmetic: the fold must
  // still land inside the cycle (the table has no entry past its end).
  const double phases[] = {0.0,  0.25, 0.999999, -1e-20,       -1e-300,  -0.25,
                           -1.5, 3.0,  7.125,    -3.0 - 1e-17, 1e6 + 0.3};
  for (double p : phases) {
    SCOPED_TRACE(p);
    const double expected = std::sin(2.0 * 3.14159265358979323846 * (p - std::floor(p)));
    const float v = wave_value(Wave::Sine, p);
    ASSERT_TRUE(std::isfinite(v));
    EXPECT_NEAR(v, expected, 1e-6);
  }
}

TEST(SynthWave, EveryWaveRepeatsEachWholeCycle) {
  for (Wave w : {Wave::Sine, Wave::Square, Wave::Saw, Wave::Triangle})
    for (double p : {0.1, 0.3, 0.6, 0.9}) {
      SCOPED_TRACE(p);
      const float v = wave_value(w, p);
      EXPECT_NEAR(wave_value(w, p + 5.0), v, 1e-5);
      EXPECT_NEAR(wave_value(w, p - 2.0), v, 1e-5);
      EXPECT_LE(std::fabs(v), 1.0f);
    }
}

}  // namespace
