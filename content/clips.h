// Helpers for the figures' animation clips: looping swings of a part's transform, written as
// float curves that the engine's animator evaluates and cross-fades.
#pragma once

#include <string>

#include "platform/animation.h"

namespace content::clips {

// A curve that swings around `base` by `amp` as a sine of `cycles` whole periods over `length`
// seconds, starting at `phase` (in periods). Keys every eighth of a period carry the sine's own
// slopes, so the loop has no kink at its seam.
gw::FloatCurve swing(float length, float base, float amp, int cycles, float phase = 0);

// A looping clip built one swinging track at a time.
class LoopClip {
 public:
  LoopClip(std::string name, float length);
  LoopClip& swing(std::string path, gw::AnimProperty property, float base, float amp, int cycles,
                  float phase = 0);
  const gw::AnimClip& clip() const { return clip_; }

 private:
  gw::AnimClip clip_;
};

// Adds the clip under its own name.
inline void add(gw::Animator& animator, const gw::AnimClip& clip) {
  animator.clips[clip.name] = clip;
}

}  // namespace content::clips
