// The engine's seedable random generator. Same seed, same sequence, on every machine.
#pragma once

#include <cstdint>

namespace gw {

class Rng {
 public:
  explicit Rng(uint64_t seed = 1) { reseed(seed); }
  void reseed(uint64_t seed);
  uint64_t seed() const { return seed_; }

  // A random integer from a to b, both ends included; a, without a draw, when b < a (an empty
  // range has only its lower end to give).
  int int_from_to(int a, int b);
  // A random integer in [a, b): b excluded; returns a when b <= a.
  int int_in(int a, int b);
  // A random float in [a, b], both ends included.
  float float_from_to(float a, float b);
  // A float in [0, 1].
  float unit() { return float_from_to(0.0f, 1.0f); }

  uint32_t next_u32();

  // How one 32-bit draw maps onto a range; the draws above use these, and tests check the ends.
  // The float map sends 0 to a and 0xffffffff to b exactly.
  static float map_float(uint32_t u, float a, float b);

 private:
  uint64_t seed_ = 1;
  uint64_t state_ = 0;
  uint64_t inc_ = 0;
};

}  // namespace gw
