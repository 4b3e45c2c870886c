// The motorbike's engine: a twin whose exhaust barks in the middle of the range, so it is heard
// on small laptop and phone speakers, which give almost nothing below 150 Hz. Each firing is a
// short pulse rung through a few exhaust resonances; the two cylinders fire unevenly (a strong
// and a weaker beat) for a lope. The game raises the pitch with the speed, so at pitch 1 it is a
// relaxed cruise. The loop holds a whole number of firings, so it joins without a seam.
#include <cmath>

#include "content/synth.h"

namespace content::sounds {

using namespace synth;

namespace {

constexpr int kRate = kEngineRate;
// One firing every 350 samples (63 Hz at 22050 Hz): a whole number of samples per firing keeps
// every firing of the loop alike, and 126 of them fill the two seconds exactly.
constexpr int kFiringSamples = 350;
constexpr float kLoopSeconds = 2.0f;

// The firing pulses: a sharp knock with a short tail, the second cylinder a little weaker and a
// little late (an uneven twin), and a sliver of randomness so no two beats are exactly alike.
Sound firing_pulses(float seconds) {
  Sound s(seconds, kRate);
  Noise jitter(0xB1CEu);
  const size_t n = s.frames();
  for (size_t start = 0, beat = 0; start < n; start += kFiringSamples, ++beat) {
    const float strength = (beat % 2 == 0 ? 1.0f : 0.72f) * (0.92f + 0.08f * jitter.unit());
    const size_t at = start + (beat % 2 == 0 ? 0 : 9);
    for (size_t i = 0; i < 40 && at + i < n; ++i)
      s.data[at + i] += strength * std::exp(-static_cast<float>(i) / 6.0f);
  }
  return s;
}

// The pulses rung through one resonance of the exhaust.
Sound resonance(const Sound& pulses, float hz, float q, float level) {
  Sound r = pulses;
  filter(r, Filter::BandPass, hz, hz, q);
  gain(r, level);
  return r;
}

}  // namespace

Clip engine_loop() {
  constexpr float crossfade = 0.25f;
  constexpr float total = kLoopSeconds + crossfade;

  const Sound pulses = firing_pulses(total);
  Sound s(total, kRate);
  mix(s, resonance(pulses, 190, 2.5f, 1.0f));   // the body of the bark
  mix(s, resonance(pulses, 430, 3.0f, 0.9f));   // the growl laptop speakers carry
  mix(s, resonance(pulses, 950, 3.5f, 0.55f));  // the rasp
  mix(s, resonance(pulses, 2100, 4.0f, 0.2f));  // the edge that cuts through music
  Sound low = pulses;
  lowpass(low, 110, 0.7f);
  mix(s, low, 0.5f);  // a little weight for speakers that have it

  // Exhaust breath: noise puffing with each firing, in the mids.
  Sound breath = noise(total, 0xE61u, kRate);
  filter(breath, Filter::BandPass, 800, 800, 0.9f);
  tremolo(breath, static_cast<float>(kRate) / kFiringSamples, 0.9f);
  mix(s, breath, 0.12f);

  highpass(s, 60, 0.7f);  // no rumble a small speaker would only rattle with
  normalize(s, 1.0f);
  saturate(s, 5.0f);  // a dense, loud motor: little difference between its peaks and its body
  lowpass(s, 4500, 0.7f);
  make_loop(s, crossfade);
  normalize(s, 0.95f);  // it plays quietly under the music: every decibel of the clip counts
  return to_clip("engine_loop", std::move(s));
}

}  // namespace content::sounds
