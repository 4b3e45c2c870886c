// The tune of the rewarded video's screen: a bright, quick jingle in a major key, as long as the
// video. A rising whoosh opens it, four bars of drums, pumping bass, arpeggio and a hook run over
// one chord each, and it ends on a held chord with a chime for the reward.
#include <algorithm>
#include <array>

#include "content/synth.h"

namespace content::sounds {

using namespace synth;

namespace {

constexpr int R = kMusicRate;
constexpr float kBeat = 0.5f;  // 120 beats a minute
constexpr float kBar = 4 * kBeat;
constexpr int kBars = 4;
constexpr float kTonic = 53;  // F3
// Each bar's chord: semitones of its root above the tonic and whether it is minor (I V vi IV).
struct Chord {
  int root;
  bool minor;
};
constexpr std::array<Chord, kBars> kChords{{{0, false}, {7, false}, {9, true}, {5, false}}};

void voice(Sound& part, Wave w, float midi, float at, float len, float amp, float half_life) {
  Sound v = steady_tone(w, len, note_hz(midi), R);
  pluck(v, 0.004f, half_life);
  fade(v, 0.0f, std::min(0.02f, len * 0.3f));
  mix(part, v, amp, at);
}

// The chord's tones from its root: root, third, fifth, octave.
std::array<int, 4> tones(const Chord& c) {
  return {c.root, c.root + (c.minor ? 3 : 4), c.root + 7, c.root + 12};
}

}  // namespace

Clip video_tune(float seconds) {
  Sound song(seconds, R);
  const float ending = kBars * kBar;

  // A whoosh rising into the first beat.
  Sound whoosh = noise(0.6f, 0xA11u, R);
  filter(whoosh, Filter::BandPass, 400, 6000, 1.2f);
  adsr(whoosh, 0.5f, 0.05f, 0.6f, 0.05f);
  mix(song, whoosh, 0.35f, 0);

  // Drums: kick on every beat, snare on two and four, hats on the eighths.
  Sound kick = tone(Wave::Sine, 0.25f, 140, 45, R);
  pluck(kick, 0.001f, 0.05f);
  Sound snare = noise(0.18f, 0x5E7u, R);
  filter(snare, Filter::BandPass, 2500, 1600, 0.8f);
  pluck(snare, 0.001f, 0.035f);
  Sound hat = noise(0.04f, 0x4A1u, R);
  highpass(hat, 7500);
  pluck(hat, 0.0005f, 0.008f);
  Sound drums(seconds, R);
  for (int beat = 0; beat < kBars * 4; ++beat) {
    const float at = beat * kBeat;
    mix(drums, kick, 0.9f, at);
    if (beat % 2 == 1) mix(drums, snare, 0.55f, at);
    mix(drums, hat, 0.18f, at + kBeat / 2);
    mix(drums, hat, 0.08f, at);
  }
  mix(song, drums, 0.8f);

  Sound bass(seconds, R), arp(seconds, R), hook(seconds, R);
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = kChords[bar];
    const std::array<int, 4> t = tones(chord);
    const float bar_at = bar * kBar;
    // Bass: the root in eighths, every second one an octave up.
    for (int i = 0; i < 8; ++i)
      voice(bass, Wave::Saw, kTonic - 12 + chord.root + (i % 2 ? 12 : 0), bar_at + i * kBeat / 2,
            kBeat / 2, 0.6f, 0.12f);
    // Arpeggio: the chord up and down in sixteenths, two octaves up.
    constexpr int kOrder[8] = {0, 1, 2, 3, 2, 1, 2, 3};
    for (int i = 0; i < 16; ++i)
      voice(arp, Wave::Square, kTonic + 12 + t[kOrder[i % 8]], bar_at + i * kBeat / 4, kBeat / 4,
            0.22f, 0.06f);
    // The hook: a falling figure on the chord's tones, answered higher in the second half.
    constexpr int kHook[6] = {3, 2, 1, 2, 3, 3};
    constexpr float kAt[6] = {0, 0.75f, 1.5f, 2, 2.5f, 3.25f};
    for (int i = 0; i < 6; ++i) {
      const float len = (i + 1 < 6 ? kAt[i + 1] : 4) - kAt[i];
      const float midi = kTonic + 24 + t[kHook[i]] + (i >= 4 ? 2 : 0);
      voice(hook, Wave::Triangle, midi, bar_at + kAt[i] * kBeat, len * kBeat, 0.7f, 0.3f);
      voice(hook, Wave::Square, midi, bar_at + kAt[i] * kBeat, len * kBeat, 0.12f, 0.2f);
    }
  }
  lowpass(bass, 700, 1.1f);
  lowpass(arp, 3500);
  mix(song, bass, 0.7f);
  mix(song, arp, 0.5f);
  mix(song, hook, 0.55f);

  // The end: the tonic chord held, and a chime climbing over it.
  const float held = std::max(seconds - ending, 0.1f);
  for (int semis : {0, 4, 7, 12}) {
    Sound v = steady_tone(Wave::Saw, held, note_hz(kTonic + 12 + semis), R);
    adsr(v, 0.01f, 0.2f, 0.6f, held * 0.6f);
    mix(song, v, 0.12f, ending);
  }
  mix(song, kick, 0.9f, ending);
  for (int i = 0; i < 4; ++i) {
    Sound bell =
        steady_tone(Wave::Sine, 0.6f, note_hz(kTonic + 36 + std::array{0, 4, 7, 12}[i]), R);
    pluck(bell, 0.002f, 0.15f);
    mix(song, bell, 0.35f, ending + i * 0.07f);
  }
  fade(song, 0.005f, 0.15f);
  normalize(song, 0.85f);
  return to_clip("video_tune", std::move(song));
}

}  // namespace content::sounds
