// The motorbike's engine: a low, pulsing rumble that loops without a seam. The game raises its
// pitch with the speed, so it is kept low and dark at pitch 1.
#include "content/synth.h"

namespace content::sounds {

using namespace synth;

Clip engine_loop() {
  constexpr int rate = kMusicRate;
  constexpr float loop_seconds = 2.0f;
  constexpr float crossfade = 0.25f;
  constexpr float total = loop_seconds + crossfade;
  // Every periodic layer fits a whole number of cycles into the loop (45 Hz: 90 cycles), so the
  // crossfade only has to blend the noise.
  constexpr float firing = 45.0f;

  Sound s(total, rate);
  mix(s, tone(Wave::Saw, total, firing, firing, rate), 0.55f);
  mix(s, tone(Wave::Square, total, firing * 0.5f, firing * 0.5f, rate), 0.3f);
  mix(s, tone(Wave::Sine, total, firing * 2, firing * 2, rate), 0.25f);
  filter(s, Filter::LowPass, 420, 420, 1.1f);

  // Exhaust breath: dark noise that puffs with each firing.
  Sound breath = noise(total, 0xE61u, rate);
  lowpass(breath, 260, 0.8f);
  tremolo(breath, firing, 0.8f);
  mix(s, breath, 0.9f);

  tremolo(s, 3.0f, 0.15f);  // a slow wobble, six cycles a loop
  saturate(s, 1.4f);
  lowpass(s, 1100, 0.7f);  // keeps the rumble round: no fizz from the saturation
  make_loop(s, crossfade);
  normalize(s, 0.8f);
  return to_clip("engine_loop", std::move(s));
}

}  // namespace content::sounds
