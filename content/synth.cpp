#include "content/synth.h"

#include <algorithm>
#include <cmath>

namespace content::synth {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Correction that rounds off a step discontinuity at phase 0 (polyBLEP).
double blep(double t, double dt) {
  if (dt <= 0) return 0;
  // Just after the step the correction runs from -1 back to 0 over one sample; just before it,
  // from 0 up to 1. Together they pull the waveform through the middle of its jump.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0;
}

// Exponential glide from a to b at fraction u in [0, 1] (both positive).
float glide(float a, float b, float u) {
  // A ratio needs two positive ends, so other values glide linearly. From 100 to 400, the halfway
  // point is 200 by ratio but 250 here.
  if (a == b || a <= 0 || b <= 0) return a + (b - a) * u;
  return a * std::pow(b / a, u);
}

// Sine by a table with linear interpolation: far cheaper than std::sin, error below 1e-6.
float sine_table(double phase) {
  constexpr int kSize = 4096;
  static const std::vector<float> table = [] {
    // One entry more than kSize, so that table[i + 1] exists for the last interval. The phase must
    // lie in [0, 1), or the index leaves the table.
    std::vector<float> t(kSize + 1);
    for (int i = 0; i <= kSize; ++i) t[i] = static_cast<float>(std::sin(2.0 * kPi * i / kSize));
    return t;
  }();
  double x = phase * kSize;
  int i = static_cast<int>(x);
  float f = static_cast<float>(x - i);
  return table[i] + (table[i + 1] - table[i]) * f;
}

}  // namespace

// The length is rounded to the nearest frame, and a negative duration gives an empty sound.
Sound::Sound(float seconds, int sample_rate) : rate(sample_rate > 0 ? sample_rate : kEffectRate) {
  data.assign(static_cast<size_t>(std::max(0.0f, seconds) * rate + 0.5f), 0.0f);
}

size_t Sound::frame_at(float seconds) const {
  if (seconds <= 0) return 0;
  // Capped at the size, so the result may be one past the last frame and is then not a valid
  // index.
  return std::min(data.size(), static_cast<size_t>(seconds * rate + 0.5f));
}

// Note 69 is 440 Hz and twelve notes double it: 81 gives 880.
float note_hz(float midi_note) { return 440.0f * std::pow(2.0f, (midi_note - 69.0f) / 12.0f); }

namespace {

// A waveform at a phase already in [0, 1).
inline float osc_value(Wave w, double phase, double dt) {
  switch (w) {
    case Wave::Sine:
      return sine_table(phase);
    case Wave::Square: {
      // The square also jumps at phase 0.5. Shifting the phase by half a cycle puts that fall at 0
      // for blep, subtracted because it goes down.
      double p2 = phase + 0.5;
      if (p2 >= 1.0) p2 -= 1.0;
      return static_cast<float>((phase < 0.5 ? 1.0 : -1.0) + blep(phase, dt) - blep(p2, dt));
    }
    case Wave::Saw:
      return static_cast<float>(2.0 * phase - 1.0 - blep(phase, dt));
    case Wave::Triangle:
      // The triangle has no jumps, only corners, so it takes no step correction.
      return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
  }
  return 0;
}

// One oscillator loop per waveform; the exponential glide is a constant ratio per sample.
template <Wave W>
void run_osc(std::vector<float>& out, double dt, double ratio) {
  double phase = 0;
  for (auto& v : out) {
    v = osc_value(W, phase, dt);
    phase += dt;
    // One subtraction is enough because tone keeps dt below half a cycle.
    if (phase >= 1.0) phase -= 1.0;
    dt *= ratio;
  }
}

}  // namespace

float wave_value(Wave w, double phase, double dt) {
  double p = phase - std::floor(phase);
  if (p >= 1.0) p = 0.0;  // a phase a hair below a whole number rounds up to it
  return osc_value(w, p, dt);
}

Sound tone(Wave w, float seconds, float f0, float f1, int rate) {
  Sound s(seconds, rate);
  const size_t n = s.frames();
  // Staying under half the sample rate avoids frequencies the buffer cannot represent.
  f0 = std::clamp(f0, 0.0f, 0.49f * s.rate);
  f1 = std::clamp(f1, 0.0f, 0.49f * s.rate);
  const double dt = static_cast<double>(f0) / s.rate;
  // There are n - 1 steps between n samples, so the last one lands on f1: 200 to 800 over three
  // samples gives a ratio of 2, hence 200, 400, 800. If either end is zero, the pitch stays at f0.
  const double ratio = (n > 1 && f0 > 0 && f1 > 0 && f0 != f1)
                           ? std::pow(static_cast<double>(f1) / f0, 1.0 / (n - 1))
                           : 1.0;
  switch (w) {
    case Wave::Sine:
      run_osc<Wave::Sine>(s.data, dt, ratio);
      break;
    case Wave::Square:
      run_osc<Wave::Square>(s.data, dt, ratio);
      break;
    case Wave::Saw:
      run_osc<Wave::Saw>(s.data, dt, ratio);
      break;
    case Wave::Triangle:
      run_osc<Wave::Triangle>(s.data, dt, ratio);
      break;
  }
  return s;
}

Sound noise(float seconds, uint32_t seed, int rate) {
  Sound s(seconds, rate);
  Noise gen(seed);
  for (auto& v : s.data) v = gen.white();
  return s;
}

void pluck(Sound& s, float attack, float half_life) {
  const size_t n = s.frames();
  const float a = std::max(attack, 0.0f) * s.rate;
  // The factor that halves the level every half_life seconds. With none, only the first sample
  // after the attack sounds.
  const float per_sample = half_life > 0 ? std::pow(0.5f, 1.0f / (half_life * s.rate)) : 0.0f;
  float level = 1.0f;
  for (size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i);
    // With no attack this branch is never entered, so there is no division by zero.
    if (t < a) {
      s.data[i] *= t / a;
    } else {
      s.data[i] *= level;
      level *= per_sample;
    }
  }
}

void adsr(Sound& s, float attack, float decay, float sustain, float release) {
  const float total = s.seconds();
  const float release_start = std::max(0.0f, total - release);
  for (size_t i = 0; i < s.frames(); ++i) {
    float t = static_cast<float>(i) / s.rate;
    float e;
    if (t < attack)
      e = t / attack;
    else if (t < attack + decay)
      e = 1.0f - (1.0f - sustain) * (t - attack) / decay;
    else
      e = sustain;
    // The release multiplies whatever stage is running, so it also works when it starts before the
    // decay ends. In a 1 s sound with a release of 0.2, the factor at 0.9 s is 0.5.
    if (t > release_start && release > 0) e *= std::max(0.0f, (total - t) / release);
    s.data[i] *= e;
  }
}

void fade(Sound& s, float in_seconds, float out_seconds) {
  const size_t n = s.frames();
  const size_t fin = std::min(n, static_cast<size_t>(in_seconds * s.rate));
  const size_t fout = std::min(n, static_cast<size_t>(out_seconds * s.rate));
  for (size_t i = 0; i < fin; ++i) s.data[i] *= static_cast<float>(i) / fin;
  // Counts back from the end, making the last sample exactly 0. Where the two fades overlap, their
  // factors multiply.
  for (size_t i = 0; i < fout; ++i) s.data[n - 1 - i] *= static_cast<float>(i) / fout;
}

void tremolo(Sound& s, float rate_hz, float depth) {
  for (size_t i = 0; i < s.frames(); ++i) {
    double t = static_cast<double>(i) / s.rate;
    // The factor swings between 1 - depth and 1, so it never amplifies: a depth of 0.4 starts at
    // 0.8 and moves between 0.6 and 1.
    s.data[i] *=
        1.0f - depth * 0.5f + depth * 0.5f * static_cast<float>(std::sin(2 * kPi * rate_hz * t));
  }
}

namespace {

// A state-variable filter in the trapezoidal (zero-delay) form: stable under fast sweeps. One loop
// per kind; a steady cutoff has its coefficients worked out once, a swept one follows the glide in
// steps of 16 samples (the cutoff multiplied by a constant ratio per step).
template <Filter Kind>
void run_filter(Sound& s, float f0, float f1, float k) {
  const size_t n = s.frames();
  const float nyquist_guard = 0.45f * s.rate;
  constexpr size_t kStep = 16;
  const bool sweeps = f0 != f1 && n > 1;
  const bool exponential = f0 > 0 && f1 > 0;
  const double step_ratio =
      sweeps && exponential ? std::pow(static_cast<double>(f1) / f0, double(kStep) / (n - 1)) : 1;
  double fc = f0;
  float ic1 = 0, ic2 = 0, a1 = 0, a2 = 0, a3 = 0;
  auto coefficients = [&] {
    const float clamped = std::clamp(static_cast<float>(fc), 10.0f, nyquist_guard);
    const float g = static_cast<float>(std::tan(kPi * clamped / s.rate));
    a1 = 1.0f / (1.0f + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
  };
  coefficients();
  for (size_t i = 0; i < n; ++i) {
    if (sweeps && i % kStep == 0 && i > 0) {
      fc = exponential ? fc * step_ratio : glide(f0, f1, static_cast<float>(i) / (n - 1));
      coefficients();
    }
    const float v0 = s.data[i];
    const float v3 = v0 - ic2;
    const float v1 = a1 * ic1 + a2 * v3;
    const float v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    if constexpr (Kind == Filter::LowPass)
      s.data[i] = v2;
    else if constexpr (Kind == Filter::HighPass)
      s.data[i] = v0 - k * v1 - v2;
    else
      s.data[i] = k * v1;  // band pass: unity gain at the centre
  }
}

}  // namespace

void filter(Sound& s, Filter kind, float f0, float f1, float q) {
  const float k = 1.0f / std::max(q, 0.05f);
  switch (kind) {
    case Filter::LowPass:
      run_filter<Filter::LowPass>(s, f0, f1, k);
      break;
    case Filter::HighPass:
      run_filter<Filter::HighPass>(s, f0, f1, k);
      break;
    case Filter::BandPass:
      run_filter<Filter::BandPass>(s, f0, f1, k);
      break;
  }
}

void gain(Sound& s, float g) {
  for (auto& v : s.data) v *= g;
}

void saturate(Sound& s, float drive) {
  if (drive <= 0) return;
  // A rational curve close to tanh (exact at 0 and flat from 3 on), cheap over long buffers.
  auto curve = [](float x) {
    x = std::clamp(x, -3.0f, 3.0f);
    return x * (27 + x * x) / (27 + 9 * x * x);
  };
  // Scales so that an input of 1 still comes out as 1. With a drive of 3, an input of 0.5 becomes
  // about 0.93: quiet parts rise while the peak stays.
  const float norm = 1.0f / curve(drive);
  for (auto& v : s.data) v = curve(drive * v) * norm;
}

void mix(Sound& into, const Sound& src, float g, float at_seconds) {
  const size_t start = static_cast<size_t>(std::max(0.0f, at_seconds) * into.rate + 0.5f);
  if (src.rate == into.rate) {
    // The target grows to hold the whole source, padded with silence, rather than cutting it off.
    if (into.data.size() < start + src.data.size()) into.data.resize(start + src.data.size(), 0.0f);
    for (size_t i = 0; i < src.data.size(); ++i) into.data[start + i] += g * src.data[i];
    return;
  }
  // Different rates: linear resampling.
  const double step = static_cast<double>(src.rate) / into.rate;
  // A source at 22050 mixed into 44100 has a step of 0.5 and fills twice as many frames.
  const size_t count = static_cast<size_t>(src.data.size() / step);
  if (into.data.size() < start + count) into.data.resize(start + count, 0.0f);
  for (size_t i = 0; i < count; ++i) {
    double p = i * step;
    size_t j = static_cast<size_t>(p);
    float f = static_cast<float>(p - j);
    float a = src.data[j], b = j + 1 < src.data.size() ? src.data[j + 1] : 0.0f;
    into.data[start + i] += g * (a + (b - a) * f);
  }
}

void normalize(Sound& s, float peak) {
  float m = 0;
  for (float v : s.data) m = std::max(m, std::fabs(v));
  // A silent or nearly silent buffer is left alone, since the division would blow up.
  if (m > 1e-9f) gain(s, peak / m);
}

void make_loop(Sound& s, float crossfade) {
  const size_t n = s.frames();
  size_t x = static_cast<size_t>(std::max(0.0f, crossfade) * s.rate);
  // At most half the sound, so the tail being read never overlaps the head being rewritten.
  x = std::min(x, n / 2);
  if (x == 0) return;
  // The loop comes out shorter by the crossfade: 1000 frames with 100 of crossfade leave 900, and
  // sample 0 takes the value of old sample 900.
  const size_t len = n - x;
  // The head fades in from the tail's continuation: sample 0 equals the one after the cut,
  // so playing the last kept sample and then the first one is like playing straight on.
  for (size_t i = 0; i < x; ++i) {
    float w = static_cast<float>(i) / x;
    s.data[i] = s.data[i] * w + s.data[len + i] * (1.0f - w);
  }
  s.data.resize(len);
}

Clip to_clip(const std::string& name, Sound s) {
  auto clip = std::make_shared<gw::AudioClip>();
  clip->name = name;
  clip->sample_rate = s.rate;
  // Finiteness is tested first because clamp would let a NaN through.
  for (auto& v : s.data) v = std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
  clip->samples = std::move(s.data);
  return clip;
}

}  // namespace content::synth
