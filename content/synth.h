// Every sound of the game is made here, in code: a small synthesizer toolkit (oscillators with
// pitch sweeps, deterministic noise, envelopes, filters, mixing, normalisation, loop joining) and
// the sound bank built with it.
//
// Use: call make_sound_bank() once at start-up and hand its clips to the scene, e.g.
//   content::SoundBank bank = content::make_sound_bank();
//   game.snd.s_crash = bank.s_crash;               // one field per effect, same names
//   bike_source->clip = bank.engine_loop;          // loop = true; pitch follows the speed
//   game.music = bank.music;                       // the playlist, played one after another
// The bank is deterministic (fixed noise seeds, no clock): the same samples on every launch.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/sound_names.h"
#include "platform/audio.h"

namespace content {

using Clip = std::shared_ptr<gw::AudioClip>;

// One clip per sound the game plays. The effect fields come from the same list as the
// controller's sound record, so they carry its names; each clip's `name` is the field's name.
struct SoundBank {
#define GW_BANK_SOUND(name, maker) Clip name;
  GW_EFFECT_SOUNDS(GW_BANK_SOUND)  // core/sound_names.h
#undef GW_BANK_SOUND

  Clip engine_loop;         // the motorbike's engine: a seamless loop, a few seconds long
  std::vector<Clip> music;  // the playlist: half-minute tunes, each ends where it can start again

  // Every clip above (effects, engine loop, then the music) with its name, for checks and tools.
  std::vector<std::pair<std::string, Clip>> all() const;
};

// Builds every clip. Fast enough to call at start-up (a few tens of milliseconds).
SoundBank make_sound_bank();
// The bank made once per process, for every scene built after the first: its clips never change,
// so a scene switch back to the game need not make them again.
const SoundBank& shared_sound_bank();

// ---------------------------------------------------------------------------------------------
// The toolkit. Sounds are shaped in place, as plain mono float buffers.
namespace synth {

constexpr int kEffectRate = 44100;  // effects: short, so full rate costs little
constexpr int kMusicRate = 32000;   // music: long, but its hats and leads need highs (to 16 kHz)
// The engine loop: a firing is a whole number of samples at this rate (synth_engine.cpp), and the
// game pitches it up with the speed, so it needs no highs of its own.
constexpr int kEngineRate = 22050;

// Deterministic noise: xorshift32. The same seed gives the same sequence on every platform.
class Noise {
 public:
  explicit Noise(uint32_t seed = 0x9E3779B9u) : state_(seed ? seed : 1u) {}
  uint32_t next_u32() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // Uniform in [-1, 1).
  float white() { return static_cast<float>(next_u32() >> 8) * (2.0f / 16777216.0f) - 1.0f; }
  // Uniform in [0, 1).
  float unit() { return static_cast<float>(next_u32() >> 8) * (1.0f / 16777216.0f); }

 private:
  uint32_t state_;
};

struct Sound {
  int rate = kEffectRate;
  std::vector<float> data;

  Sound() = default;
  Sound(float seconds, int sample_rate);
  size_t frames() const { return data.size(); }
  float seconds() const { return rate > 0 ? static_cast<float>(data.size()) / rate : 0.0f; }
  size_t frame_at(float seconds) const;
};

enum class Wave { Sine, Square, Saw, Triangle };

// Frequency of a note: 69 is A4 at 440 Hz, 12 steps an octave.
float note_hz(float midi_note);
// A waveform at phase in [0, 1). With `dt` (the phase step per sample) the edges of square and
// saw are smoothed (polyBLEP), so high notes do not alias into harsh tones.
float wave_value(Wave w, double phase, double dt = 0.0);

// --- sources ---
// An oscillator whose frequency glides exponentially from f0 to f1 across the sound.
Sound tone(Wave w, float seconds, float f0, float f1, int rate = kEffectRate);
// An oscillator at one frequency. (Its own name: a tone(w, s, f, rate) overload would silently
// take a sweep's end frequency for the sample rate.)
inline Sound steady_tone(Wave w, float seconds, float f, int rate = kEffectRate) {
  return tone(w, seconds, f, f, rate);
}
// White noise from its own generator.
Sound noise(float seconds, uint32_t seed, int rate = kEffectRate);

// --- envelopes (multiply in place) ---
// Linear attack to 1, then exponential decay halving every `half_life` seconds.
void pluck(Sound& s, float attack, float half_life);
// Attack, decay to a sustain level, held until `release` seconds before the end, then to 0.
void adsr(Sound& s, float attack, float decay, float sustain, float release);
// Short linear fades at both ends (against clicks at start and end).
void fade(Sound& s, float in_seconds, float out_seconds);
// Amplitude wobble: 1 - depth/2 + depth/2 * sin(2 pi rate t).
void tremolo(Sound& s, float rate_hz, float depth);

// --- filters (in place). Cutoff glides exponentially from f0 to f1; q above 0.7 resonates. ---
enum class Filter { LowPass, HighPass, BandPass };
void filter(Sound& s, Filter kind, float f0, float f1, float q = 0.707f);
inline void lowpass(Sound& s, float f, float q = 0.707f) { filter(s, Filter::LowPass, f, f, q); }
inline void highpass(Sound& s, float f, float q = 0.707f) { filter(s, Filter::HighPass, f, f, q); }

// --- level and combination ---
void gain(Sound& s, float g);
// Soft saturation, about tanh(drive * x) / tanh(drive): warms and thickens.
void saturate(Sound& s, float drive);
// Adds `src` times `g` into `into` starting at `at_seconds`; `into` grows when needed.
void mix(Sound& into, const Sound& src, float g = 1.0f, float at_seconds = 0.0f);
// Scales so the largest magnitude is `peak` (a silent sound stays silent).
void normalize(Sound& s, float peak = 0.9f);
// Turns a sound into a seamless loop: its last `crossfade` seconds are blended into its start
// and cut off, so the final sample leads smoothly back to the first.
void make_loop(Sound& s, float crossfade);

// Wraps a finished sound as a named engine clip (samples clamped to [-1, 1], non-finite to 0).
Clip to_clip(const std::string& name, Sound s);

}  // namespace synth

// The sounds themselves, one maker per clip (used by make_sound_bank).
namespace sounds {
#define GW_SOUND_MAKER(name, maker) Clip maker();
GW_EFFECT_SOUNDS(GW_SOUND_MAKER)
#undef GW_SOUND_MAKER
Clip engine_loop();
// Tune `index` of the playlist (0, 1, 2).
Clip music(int index);
// The rewarded video's jingle, `seconds` long (synth_video.cpp); made only where a video plays in
// the game's window.
Clip video_tune(float seconds);
// The intro's whole sound, in real seconds (synth_intro.cpp).
Clip intro_track();
constexpr int kMusicTracks = 3;
}  // namespace sounds

}  // namespace content
