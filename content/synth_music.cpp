// The playlist: three short tunes written by a tiny sequencer. Each has a chord progression in a
// minor key, a bass line, a pad, drums, an arpeggio and a melody drawn from a fixed seed; the
// arrangement builds up and ends on a held chord, so one tune hands over cleanly to the next.
// Small laptop speakers give little below 250 Hz, so what carries each tune lies above it: a
// plucked bass whose filter opens on each note, bright saw leads, a high sparkle over the
// arpeggio, and hats and a shaker of filtered noise; the kick and the bass keep some weight below,
// without a sub octave.
#include <algorithm>
#include <array>
#include <string>

#include "content/synth.h"

namespace content::sounds {

using namespace synth;

namespace {

constexpr int R = kMusicRate;
// The bass and the pad hold nothing above a few kHz: they render at half the rate (half the work)
// and are resampled into the tune.
constexpr int kLowRate = kMusicRate / 2;
constexpr int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};

struct Song {
  const char* name;
  float bpm;
  int tonic;                    // midi note of the key's tonic, bass octave
  std::array<int, 4> chords;    // scale degree of each bar's chord, repeating
  int bars;                     // the last one is the held ending chord
  int style;                    // drum and bass pattern set, 0 to 2
  uint32_t seed;                // melody
  std::array<bool, 16> rhythm;  // melody onsets over two bars of eighth notes
};

const Song kSongs[kMusicTracks] = {
    {"music_ride",
     132,
     45,
     {0, 5, 2, 6},
     17,
     0,
     0x51u,
     {1, 0, 1, 1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 1, 0, 0}},
    {"music_lava",
     100,
     38,
     {0, 5, 3, 4},
     13,
     1,
     0x77u,
     {1, 0, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0, 0}},
    {"music_bones",
     150,
     40,
     {0, 3, 5, 6},
     21,
     2,
     0x93u,
     {1, 1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 1, 0, 1, 0, 0}},
};

// Midi note of a scale degree (may exceed one octave or go below 0) above the tonic.
float degree_note(const Song& song, int degree) {
  int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
  int step = degree - octave * 7;
  return static_cast<float>(song.tonic + 12 * octave + kMinor[step]);
}

// Adds one note of a plucked or held voice to a part, at the part's rate. With `bright` the note
// is lowpassed with a cutoff that falls from `bright` to a third of it: each note opens and
// closes like a plucked string.
void note(Sound& part, Wave w, float midi, float at, float len, float amp, float attack,
          float half_life, float detune = 0, float bright = 0) {
  float f = note_hz(midi);
  Sound v = tone(w, len, f, f, part.rate);
  if (detune != 0) mix(v, tone(w, len, f * (1 + detune), f * (1 + detune), part.rate), 1.0f);
  if (bright > 0) filter(v, Filter::LowPass, bright, bright / 3, 1.1f);  // on both, detuned too
  pluck(v, attack, half_life);
  fade(v, 0.0f, std::min(0.03f, len * 0.3f));
  mix(part, v, amp, at);
}

struct Drums {
  Sound kick, snare, hat, open_hat, shaker, cymbal;
  Drums() {
    // The kick's drop stops at 55 Hz, and a beater click on top is what a small speaker plays.
    kick = tone(Wave::Sine, 0.28f, 160, 55, R);
    pluck(kick, 0.001f, 0.045f);
    Sound click = noise(0.015f, 0x1C1Cu, R);
    filter(click, Filter::BandPass, 4000, 2500, 0.8f);
    pluck(click, 0.0002f, 0.003f);
    mix(kick, click, 0.5f);
    snare = noise(0.2f, 0x5A5Au, R);
    filter(snare, Filter::BandPass, 2200, 1500, 0.9f);
    mix(snare, tone(Wave::Triangle, 0.2f, 200, 170, R), 0.5f);
    Sound snap = noise(0.12f, 0x5A5Bu, R);
    highpass(snap, 4000);
    mix(snare, snap, 0.6f);
    pluck(snare, 0.001f, 0.04f);
    hat = noise(0.05f, 0x4A7u, R);
    highpass(hat, 7000);
    pluck(hat, 0.0005f, 0.01f);
    open_hat = noise(0.22f, 0x4A8u, R);
    highpass(open_hat, 6000);
    pluck(open_hat, 0.001f, 0.05f);
    shaker = noise(0.07f, 0x5AEu, R);  // a short swell, like beads thrown against a shell
    filter(shaker, Filter::BandPass, 6500, 5000, 1.2f);
    pluck(shaker, 0.012f, 0.012f);
    cymbal = noise(1.5f, 0xC1Bu, R);
    highpass(cymbal, 5000);
    pluck(cymbal, 0.002f, 0.3f);
  }
};

// Per drum style, 16 sixteenth steps: k kick, s snare, h hat, H loud hat, o open hat, b kick and
// hat; and the shaker's steps under them (x).
const char* const kDrumBar[3] = {"k.h.s.h.k.h.s.ho", "k.h.h.h.s.hkh.o.", "k.hhs.bhk.hhs.hH"};
const char* const kShakerBar[3] = {".x.x.x.x.x.x.x.x", "..x...x...x...xx", ".xx.xx.x.xx.xx.x"};
// Bass steps: 0 root, 1 octave up, 2 fifth, '.' rest.
const char* const kBassBar[3] = {"0.1.0.1.0.1.0.12", "0.....0.0...2...", "0.01.02.0.01.21."};

void add_drums(Sound& part, const Drums& d, const Song& song, float bar_at, float step) {
  const char* pat = kDrumBar[song.style];
  for (int i = 0; i < 16; ++i) {
    float at = bar_at + i * step;
    switch (pat[i]) {
      case 'k':
        mix(part, d.kick, 0.7f, at);
        break;
      case 's':
        mix(part, d.snare, 0.6f, at);
        break;
      case 'h':
        mix(part, d.hat, 0.35f, at);
        break;
      case 'H':
        mix(part, d.hat, 0.55f, at);
        break;
      case 'o':
        mix(part, d.open_hat, 0.3f, at);
        break;
      case 'b':
        mix(part, d.kick, 0.55f, at);
        mix(part, d.hat, 0.35f, at);
        break;
      default:
        break;
    }
    if (kShakerBar[song.style][i] == 'x') mix(part, d.shaker, 0.25f, at);
  }
}

// A melody over two bars, starting at the phrase's own time 0: onsets from the rhythm, pitches by a
// small random walk on the scale, pulled to the chord's tones on the beat.
void add_melody(Sound& part, const Song& song, Noise& rng, int first_bar, float bar_len) {
  const float eighth = bar_len / 8;
  int degree = 7 + song.chords[first_bar % 4];
  for (int i = 0; i < 16; ++i) {
    if (!song.rhythm[i]) continue;
    int bar = first_bar + i / 8;
    int chord = song.chords[bar % 4];
    int len = 1;
    while (i + len < 16 && !song.rhythm[i + len] && len < 4) ++len;
    degree += static_cast<int>(rng.next_u32() % 5) - 2;
    if (i % 4 == 0) {  // on the beat: the nearest chord tone
      int best = degree, dist = 99;
      for (int c = 0; c < 3; ++c)
        for (int o = 0; o < 3; ++o) {
          int cand = chord + 2 * c + 7 * o;
          if (std::abs(cand - degree) < dist) dist = std::abs(cand - degree), best = cand;
        }
      degree = best;
    }
    degree = std::clamp(degree, 5, 14);
    float at = i * eighth;
    float midi = degree_note(song, degree) + 24;
    // Two detuned saws: a lead with an edge, its filter opening at each note, and a soft
    // triangle an octave up for the air above it.
    note(part, Wave::Saw, midi, at, len * eighth, 0.4f, 0.01f, 0.22f, 0.004f, 6500);
    note(part, Wave::Triangle, midi + 12, at, len * eighth, 0.15f, 0.005f, 0.08f);
  }
}

// Bars with the same chord sound the same, so each part renders one bar per chord and the tune
// is stamped together from those: a few bars of synthesis for half a minute of music. A bar made
// at another rate is resampled to the tune's once, when it is made.
class BarCache {
 public:
  template <class Make>
  const Sound& get(int key, Make make) {
    for (auto& [k, s] : bars_)
      if (k == key) return s;
    Sound made = make();
    Sound at_rate(0, R);
    if (made.rate == R)
      at_rate = std::move(made);
    else
      mix(at_rate, made);
    bars_.emplace_back(key, std::move(at_rate));
    return bars_.back().second;
  }

 private:
  std::vector<std::pair<int, Sound>> bars_;
};

Sound pad_bar(const Song& song, int chord, float bar_len, bool ending) {
  Sound bar(bar_len, kLowRate);
  for (int c = 0; c < 3; ++c) {
    float f = note_hz(degree_note(song, chord + 2 * c) + 12);
    Sound v = tone(Wave::Saw, bar_len, f, f, kLowRate);
    mix(v, tone(Wave::Saw, bar_len, f * 1.006f, f * 1.006f, kLowRate), 1.0f);
    adsr(v, 0.25f, 0.3f, 0.7f, ending ? bar_len * 0.8f : 0.2f);
    mix(bar, v, 0.33f);
  }
  lowpass(bar, 2600, 0.8f);
  return bar;
}

Sound bass_bar(const Song& song, int chord, float bar_len, bool ending) {
  const float step = bar_len / 16;
  const char* pat = kBassBar[song.style];
  Sound bar(bar_len, kLowRate);
  for (int i = 0; i < 16; ++i) {
    if (pat[i] == '.' || (ending && i > 0)) continue;
    float midi = degree_note(song, chord + (pat[i] == '2' ? 4 : 0)) + (pat[i] == '1' ? 12 : 0);
    int len = 1;
    while (i + len < 16 && pat[i + len] == '.') ++len;
    float dur = ending ? bar_len : len * step;
    // Two saws a hair apart whose filter opens on each note: a growl with no sub octave under it.
    note(bar, Wave::Saw, midi, i * step, dur, 0.35f, 0.005f, ending ? 0.5f : 0.15f, 0.005f, 3000);
  }
  return bar;
}

Sound arp_bar(const Song& song, int chord, float bar_len) {
  const float step = bar_len / 16;
  Sound bar(bar_len, R);
  for (int i = 0; i < 16; ++i) {
    int deg = chord + 2 * (i % 4 == 3 ? 1 : i % 4) + (i % 8 >= 4 ? 7 : 0);
    const float midi = degree_note(song, deg) + 24;
    note(bar, Wave::Square, midi, i * step, step, 0.5f, 0.002f, 0.05f);
    // The sparkle: the same run an octave up, sounding like glass over the embers.
    note(bar, Wave::Triangle, midi + 12, i * step, step, 0.25f, 0.001f, 0.03f);
  }
  lowpass(bar, 6000, 0.9f);
  return bar;
}

// Drum bars: 0 the groove, 1 the light intro, 2 the ending hit with a cymbal.
Sound kit_bar(const Song& song, const Drums& d, int kind, float bar_len) {
  const float step = bar_len / 16;
  Sound bar(bar_len, R);
  if (kind == 2) {
    mix(bar, d.kick, 0.7f);
    mix(bar, d.cymbal, 0.35f);
  } else if (kind == 1) {
    for (int i = 0; i < 16; i += 4) mix(bar, d.hat, 0.35f, i * step);
    for (int i = 2; i < 16; i += 4) mix(bar, d.shaker, 0.25f, i * step);
    mix(bar, d.kick, 0.6f);
  } else {
    add_drums(bar, d, song, 0, step);
  }
  return bar;
}

Sound render(const Song& song) {
  const float bar_len = 4 * 60.0f / song.bpm;
  const float length = song.bars * bar_len;
  const int last = song.bars - 1;
  const Drums drums;

  // Two melodic phrases of two bars each, played A B A B' across the tune.
  std::array<Sound, 4> phrases;
  for (int p = 0; p < 4; ++p) {
    if (p == 2) {  // A again: the same seed and bars, so the same samples
      phrases[2] = phrases[0];
      continue;
    }
    phrases[p] = Sound(2 * bar_len, R);
    Noise phrase_rng(song.seed + static_cast<uint32_t>(p));
    add_melody(phrases[p], song, phrase_rng, 2 * (p % 2), bar_len);
  }

  BarCache pads, basses, arps, kits;
  Sound out(length, R);
  for (int b = 0; b < song.bars; ++b) {
    const float at = b * bar_len;
    const bool intro = b < 4, ending = b == last;
    const int chord = ending ? song.chords[0] : song.chords[b % 4];
    const int key = chord * 2 + (ending ? 1 : 0);
    mix(out, pads.get(key, [&] { return pad_bar(song, chord, bar_len, ending); }), 0.16f, at);
    mix(out, basses.get(key, [&] { return bass_bar(song, chord, bar_len, ending); }), 0.3f, at);
    const int kit = ending ? 2 : (b < 2 ? 1 : 0);
    mix(out, kits.get(kit, [&] { return kit_bar(song, drums, kit, bar_len); }), 0.55f, at);
    // Arpeggio after the intro, quietly at first and full in the second half; melody after the
    // intro.
    if (!intro && !ending)
      mix(out, arps.get(chord, [&] { return arp_bar(song, chord, bar_len); }),
          b >= song.bars / 2 ? 0.16f : 0.08f, at);
    if (!intro && !ending && b % 2 == 0 && b + 1 < last)
      mix(out, phrases[((b - 4) / 2) % 4], 0.32f, at);
  }
  out.data.resize(out.frame_at(length));
  saturate(out, 1.2f);
  fade(out, 0.005f, 0.3f);
  normalize(out, 0.65f);  // under the effects, which carry what happens in the ride
  return out;
}

}  // namespace

Clip music(int index) {
  const Song& song = kSongs[std::clamp(index, 0, kMusicTracks - 1)];
  return to_clip(song.name, render(song));
}

}  // namespace content::sounds
