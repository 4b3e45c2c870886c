// The intro's sound, one clip on the clock of the screen (audio runs in real time, whatever the
// time scale): the bike's engine thudding in slow motion for the first 2.5 seconds, then
// screaming away down the road as the slow motion ends, the fire's roar growing under it, and a
// deep blow with a swelling chord as the logo comes out of the dark (from 4.1 s, bright at
// 6.2 s).
#include <cmath>

#include "content/synth.h"

namespace content::sounds {

using namespace synth;

namespace {

constexpr int kRate = kMusicRate;
constexpr float kLength = 8.6f;
constexpr float kSlowEnd = 2.5f;   // the real second at which the slow motion ends
constexpr float kLogoDawn = 4.1f;  // the logo starts to show
constexpr float kLogoFull = 6.2f;  // and is fully bright

// The engine's firings, their rate following the story: a slowed thud, then a rising scream
// that drops in pitch as the bike rides away, fading out.
Sound engine_firings() {
  Sound s(kLength, kRate);
  Noise jitter(0x1D7Eu);
  double at = 0;
  for (int beat = 0; at < kLength; ++beat) {
    const float t = static_cast<float>(at);
    float rate, level;
    if (t < kSlowEnd) {
      rate = 11 + 5 * t / kSlowEnd;
      level = 0.3f + 0.25f * t / kSlowEnd;
    } else {
      const float u = t - kSlowEnd;
      rate = u < 0.25f ? 16 + 104 * u / 0.25f : 120 - 40 * std::min(1.0f, (u - 0.25f) / 1.2f);
      level = std::exp(-std::max(0.0f, u - 0.4f) / 0.8f);
    }
    const size_t start = static_cast<size_t>(at * kRate);
    const float strength = level * (beat % 2 == 0 ? 1.0f : 0.7f) * (0.9f + 0.1f * jitter.unit());
    // Slowed down, a firing rings longer.
    const float ring = t < kSlowEnd ? 60.0f : 6.0f;
    for (size_t i = 0; i < 400 && start + i < s.frames(); ++i)
      s.data[start + i] += strength * std::exp(-static_cast<float>(i) / ring);
    at += 1.0 / rate;
  }
  return s;
}

Sound engine() {
  const Sound pulses = engine_firings();
  Sound s(kLength, kRate);
  Sound body = pulses;
  filter(body, Filter::BandPass, 120, 260, 2.0f);
  mix(s, body, 1.0f);
  Sound growl = pulses;
  filter(growl, Filter::BandPass, 300, 520, 2.5f);
  mix(s, growl, 0.8f);
  Sound low = pulses;
  lowpass(low, 90, 0.7f);
  mix(s, low, 0.6f);
  saturate(s, 2.5f);
  return s;
}

// The whoosh of the bike tearing off once the slow motion lets go.
Sound whoosh() {
  Sound s = noise(1.4f, 0x5EEDu, kRate);
  filter(s, Filter::BandPass, 400, 2600, 1.4f);
  adsr(s, 0.25f, 0.3f, 0.5f, 0.8f);
  return s;
}

// The fire: a low roar that swells as it rises, with crackles.
Sound fire() {
  Sound s = noise(kLength, 0xF1AEu, kRate);
  lowpass(s, 700, 0.9f);
  tremolo(s, 3.1f, 0.35f);
  Noise pops(0xC4ACu);
  for (size_t i = 0; i < s.frames(); ++i)
    if (pops.unit() < 0.0009f)
      for (size_t k = 0; k < 30 && i + k < s.frames(); ++k)
        s.data[i + k] += (pops.white() * 0.8f) * std::exp(-static_cast<float>(k) / 5.0f);
  // Rises from nothing to full over the first four seconds, then burns on more quietly.
  for (size_t i = 0; i < s.frames(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float swell = std::min(1.0f, t / 4.0f);
    const float settle = t < 4.0f ? 1.0f : 1.0f - 0.4f * std::min(1.0f, (t - 4.0f) / 1.5f);
    s.data[i] *= swell * swell * settle;
  }
  return s;
}

// The logo's blow and chord: a deep falling knock, then a dark minor chord whose filter opens
// until the logo is bright, with a chime at full brightness.
Sound logo() {
  Sound s(kLength, kRate);
  Sound blow = tone(Wave::Sine, 2.5f, 80, 32, kRate);
  pluck(blow, 0.004f, 0.5f);
  mix(s, blow, 0.55f, kLogoDawn);
  Sound chord(kLength - kLogoDawn, kRate);
  for (float note : {45.0f, 52.0f, 57.0f, 60.0f, 64.0f})
    mix(chord, tone(Wave::Saw, chord.seconds(), note_hz(note), note_hz(note) * 1.003f, kRate),
        0.22f);
  filter(chord, Filter::LowPass, 200, 2400, 0.9f);
  adsr(chord, kLogoFull - kLogoDawn, 0.6f, 0.7f, 1.4f);
  mix(s, chord, 0.8f, kLogoDawn);
  for (float note : {76.0f, 81.0f}) {
    Sound chime = steady_tone(Wave::Sine, 2.0f, note_hz(note), kRate);
    mix(chime, steady_tone(Wave::Sine, 2.0f, 2 * note_hz(note), kRate), 0.25f);
    pluck(chime, 0.003f, 0.45f);
    mix(s, chime, 0.35f, kLogoFull);
  }
  return s;
}

}  // namespace

Clip intro_track() {
  Sound s(kLength, kRate);
  mix(s, engine(), 1.4f);
  mix(s, whoosh(), 0.5f, kSlowEnd - 0.15f);
  mix(s, fire(), 0.45f);
  mix(s, logo(), 0.9f);
  fade(s, 0.02f, 0.8f);
  normalize(s, 0.85f);
  return to_clip("intro_track", std::move(s));
}

}  // namespace content::sounds
