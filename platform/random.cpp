// PCG32 (64-bit state, 32-bit output, XSH-RR permutation): small, fast, and the same on every
// machine. Ranges are mapped without the standard library's distributions, whose results differ
// between library versions.
#include "platform/random.h"


namespace gw {

namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ULL;

// Spreads a seed so that nearby seeds start far apart (SplitMix64 finaliser).
uint64_t mix(uint64_t z) {
  z += 0x9E3779B97F4A7C15ULL;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

}  // namespace

void Rng::reseed(uint64_t seed) {
  seed_ = seed;
  state_ = 0;
  inc_ = (mix(seed ^ 0xDA3E39CB94B95BDBULL) << 1) | 1u;
  next_u32();
  state_ += mix(seed);
  next_u32();
}

uint32_t Rng::next_u32() {
  uint64_t old = state_;
  state_ = old * kMultiplier + inc_;
  uint32_t xorshifted = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
  uint32_t rot = static_cast<uint32_t>(old >> 59);
  return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

int Rng::int_from_to(int a, int b) {
  if (b < a) return a;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a) + 1;  // 1 .. 2^32
  if (span > 0xFFFFFFFFULL) return static_cast<int>(static_cast<int64_t>(a) + next_u32());
  uint32_t range = static_cast<uint32_t>(span);
  // Rejecting the short top slice keeps every value equally likely.
  uint32_t threshold = static_cast<uint32_t>(-range) % range;
  uint32_t r;
  do r = next_u32();
  while (r < threshold);
  return static_cast<int>(static_cast<int64_t>(a) + r % range);
}

int Rng::int_in(int a, int b) {
  if (b <= a) return a;
  return int_from_to(a, b - 1);
}

float Rng::map_float(uint32_t u, float a, float b) {
  if (u == 0) return a;
  if (u == 0xFFFFFFFFu) return b;
  double t = static_cast<double>(u) / 4294967295.0;
  float v = static_cast<float>(static_cast<double>(a) + (static_cast<double>(b) - a) * t);
  float lo = a < b ? a : b, hi = a < b ? b : a;
  return v < lo ? lo : (v > hi ? hi : v);
}

float Rng::float_from_to(float a, float b) { return map_float(next_u32(), a, b); }

}  // namespace gw
