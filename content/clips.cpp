/*
 * Samples a sine into keyframes and gathers such curves as the tracks of one looping clip.
 */
#include "content/clips.h"

#include <cmath>
#include <utility>
#include <vector>

namespace content::clips {

gw::FloatCurve swing(float length, float base, float amp, int cycles, float phase) {
  std::vector<gw::Keyframe> keys;
  // Eight keys per period and one to close the loop: 2 cycles give 17 keys, the last at t =
  // length. Neither cycles nor length may be zero, as both are divided by.
  int n = 8 * cycles;
  float w = 2 * gw::kPi * static_cast<float>(cycles) / length;
  for (int i = 0; i <= n; ++i) {
    float t = length * static_cast<float>(i) / static_cast<float>(n);
    float a = w * t + 2 * gw::kPi * phase;
    // The derivative of the sine below, used as the slope on both sides of the key.
    float slope = amp * w * std::cos(a);
    keys.push_back({t, base + amp * std::sin(a), slope, slope});
  }
  return gw::FloatCurve(std::move(keys));
}

LoopClip::LoopClip(std::string name, float length) {
  clip_.name = std::move(name);
  clip_.length = length;
  clip_.loop = true;
}

LoopClip& LoopClip::swing(std::string path, gw::AnimProperty property, float base, float amp,
                          int cycles, float phase) {
  clip_.tracks.push_back(
      {std::move(path), property, clips::swing(clip_.length, base, amp, cycles, phase)});
  return *this;
}

}  // namespace content::clips
