// Chance: both ends of every draw reachable and never passed; same seed, same sequence.
#include <gtest/gtest.h>

#include <climits>
#include <utility>

#include "platform/random.h"

using namespace gw;

TEST(Random, IntegerDrawsReachBothEndsAndStayInside) {
  struct Case {
    int a, b;
    bool upper_included;
  } cases[] = {{0, 1, true}, {-3, 4, true}, {2, 7, false}, {-5, -4, false}, {10, 12, true}};
  Rng rng(42);
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.a << " " << c.b << " " << c.upper_included);
    int top = c.upper_included ? c.b : c.b - 1;
    bool low_seen = false, top_seen = false;
    for (int i = 0; i < 2000; ++i) {
      int v = c.upper_included ? rng.int_from_to(c.a, c.b) : rng.int_in(c.a, c.b);
      ASSERT_GE(v, c.a);
      ASSERT_LE(v, top);
      low_seen |= v == c.a;
      top_seen |= v == top;
    }
    EXPECT_TRUE(low_seen);
    EXPECT_TRUE(top_seen);
  }
}

TEST(Random, DegenerateAndExtremeIntegerRanges) {
  Rng rng(3);
  EXPECT_EQ(rng.int_in(5, 5), 5);
  EXPECT_EQ(rng.int_in(5, 2), 5);
  EXPECT_EQ(rng.int_from_to(9, 9), 9);
  // An empty range, its upper end below its lower, has one answer: the lower end, without a draw.
  const std::pair<int, int> empty[] = {{1, 0}, {4, 1}, {0, -1}, {INT_MAX, INT_MIN}};
  for (auto [lo, hi] : empty) {
    Rng drawn(3), untouched(3);
    EXPECT_EQ(drawn.int_from_to(lo, hi), lo) << lo << " to " << hi;
    EXPECT_EQ(drawn.next_u32(), untouched.next_u32()) << "the empty range drew a number";
  }
  // The full int range does not overflow.
  bool negative = false, positive = false;
  for (int i = 0; i < 100; ++i) {
    int v = rng.int_from_to(INT_MIN, INT_MAX);
    negative |= v < 0;
    positive |= v > 0;
  }
  EXPECT_TRUE(negative && positive);
}

TEST(Random, FloatDrawsIncludeBothEnds) {
  // The extreme raw draws land exactly on the ends; a real draw hits them once in 2^32.
  EXPECT_EQ(Rng::map_float(0, -2.5f, 7.0f), -2.5f);
  EXPECT_EQ(Rng::map_float(0xFFFFFFFFu, -2.5f, 7.0f), 7.0f);
  EXPECT_EQ(Rng::map_float(0xFFFFFFFEu, 0.1f, 0.3f) <= 0.3f, true);
  EXPECT_EQ(Rng::map_float(0x80000000u, 0.0f, 2.0f), 1.0f);
  EXPECT_EQ(Rng::map_float(0xFFFFFFFFu, 3.0f, 3.0f), 3.0f);
  Rng rng(9);
  float lo = 1, hi = 0;
  for (int i = 0; i < 20000; ++i) {
    float v = rng.float_from_to(0.25f, 0.75f);
    ASSERT_GE(v, 0.25f);
    ASSERT_LE(v, 0.75f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    float u = rng.unit();
    ASSERT_TRUE(u >= 0.0f && u <= 1.0f);
  }
  EXPECT_LT(lo, 0.2501f);
  EXPECT_GT(hi, 0.7499f);
}

TEST(Random, SameSeedSameSequence) {
  Rng a(1234), b(1234), c(1235);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    uint32_t va = a.next_u32();
    EXPECT_EQ(va, b.next_u32());
    differs |= va != c.next_u32();
  }
  EXPECT_TRUE(differs);
  a.reseed(77);
  b.reseed(77);
  EXPECT_EQ(a.int_from_to(0, 1000000), b.int_from_to(0, 1000000));
  EXPECT_EQ(a.seed(), 77u);
  // Pinned values: the sequence must not change between machines or builds, or recorded runs
  // would replay differently.
  Rng pinned(1);
  EXPECT_EQ(pinned.next_u32(), 1139163645u);
  EXPECT_EQ(pinned.next_u32(), 125133143u);
  EXPECT_EQ(pinned.next_u32(), 903176774u);
  Rng dice(2024);
  EXPECT_EQ(dice.int_from_to(1, 6), 6);
  EXPECT_EQ(dice.int_in(0, 100), 78);
  EXPECT_NEAR(dice.float_from_to(0, 1), 0.0265992f, 1e-6f);
}
