// The one-shot sound effects. Each is a few layers (tones, filtered noise, envelopes) mixed and
// normalised; short fades at both ends keep them click-free at any pitch. Small laptop speakers
// give little below 250 Hz, so every effect's cue has its presence between 2 and 5 kHz: a
// click, crackle or bright partials on top of whatever weight it has below.
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "content/synth.h"

namespace content::sounds {

using namespace synth;

namespace {

// The tone() and noise() calls below leave out the rate and so take kEffectRate, the same value as
// R. Changing R alone would give the buffers and the layers mixed into them different rates.
constexpr int R = kEffectRate;

// Every layer ends on a short fade, so a layer cut off before it has died away does not click.
void tail(Sound& s) { fade(s, 0.0f, std::min(0.02f, s.seconds() * 0.2f)); }

// A struck sound: sine partials (frequency, level) with one decay.
Sound partials(std::initializer_list<std::pair<float, float>> fa, float seconds, float half_life) {
  Sound s(seconds, R);
  // Each partial is added at full length and steady level. The single pluck below then shapes the
  // sum, so the levels set only the balance and all the partials die away together.
  for (auto [f, a] : fa) mix(s, steady_tone(Wave::Sine, seconds, f), a);
  pluck(s, 0.002f, half_life);
  tail(s);
  return s;
}

// A pitched knock: a sine whose pitch falls from f0 to f1.
Sound thump(float f0, float f1, float seconds, float half_life) {
  // The glide is spread over the whole length, not over the decay. For thump(1800, 1200, 0.09,
  // 0.012) the pitch has only reached about 1705 Hz after one half-life, so changing `seconds`
  // also changes how fast the audible part falls.
  Sound s = tone(Wave::Sine, seconds, f0, f1);
  pluck(s, 0.002f, half_life);
  tail(s);
  return s;
}

// Filtered noise with a percussive envelope.
Sound burst(float seconds, uint32_t seed, Filter kind, float f0, float f1, float q, float attack,
            float half_life) {
  Sound s = noise(seconds, seed);
  // Filtering comes before the envelope, so the ringing of a high q is shaped by the decay as well
  // and cannot soften the attack.
  filter(s, kind, f0, f1, q);
  pluck(s, attack, half_life);
  tail(s);
  return s;
}

// A plucked note with a little second harmonic and a glint of higher ones, for chimes and jingles.
Sound bell_note(float midi, float seconds, float half_life, Wave w = Wave::Sine) {
  float f = note_hz(midi);
  Sound s = steady_tone(w, seconds, f);
  mix(s, steady_tone(Wave::Sine, seconds, 2 * f), 0.35f);
  mix(s, steady_tone(Wave::Sine, seconds, 3.01f * f), 0.15f);
  mix(s, steady_tone(Wave::Sine, seconds, 4.17f * f), 0.06f);
  pluck(s, 0.003f, half_life);
  tail(s);
  return s;
}

// Crackle: sparse sharp ticks, thinning out over the sound, as of embers, grit or splinters. The
// ticks are single-sample impulses rung through a band at `hz`, a few per `density` per second.
Sound crackle(float seconds, uint32_t seed, float density, float hz, float half_life) {
  Sound s(seconds, R);
  Noise gen(seed);
  const float per_sample = density / R;
  for (size_t i = 0; i < s.frames(); ++i)
    if (gen.unit() < per_sample) s.data[i] = gen.white() < 0 ? -1.0f : 1.0f;
  filter(s, Filter::BandPass, hz, hz * 0.7f, 1.5f);
  pluck(s, 0.001f, half_life);
  tail(s);
  return s;
}

Clip finish(const char* name, Sound s, float peak = 0.9f) {
  // The fades come before normalize(), so a peak inside the first 2 ms cannot end up below `peak`.
  // Because the level is set here, the gains in a maker matter only relative to each other, except
  // ahead of saturate().
  fade(s, 0.002f, 0.01f);
  normalize(s, peak);
  return to_clip(name, std::move(s));
}

// A blast: a sharp crack, sub-bass drop, roaring noise that darkens, and crackle of flying
// rock and embers.
Sound blast(float seconds, float size, uint32_t seed) {
  Sound s(seconds, R);
  // The drop is felt on big speakers; the crack, the roar's top and the crackle are what small
  // ones carry.
  mix(s, thump(95 / size, 32, seconds, 0.14f * size), 0.35f);
  mix(s, thump(220 / size, 90, seconds * 0.5f, 0.06f * size), 0.5f);
  mix(s, burst(seconds, seed, Filter::LowPass, 9000, 400, 0.8f, 0.002f, 0.22f * size), 1.0f);
  mix(s, burst(seconds * 0.6f, seed + 7, Filter::BandPass, 1400, 500, 1.2f, 0.001f, 0.08f * size),
      0.6f);
  mix(s, burst(0.06f, seed + 9, Filter::BandPass, 3500, 2200, 0.8f, 0.0005f, 0.012f), 1.0f);
  mix(s, crackle(seconds * 0.8f, seed + 11, 160 / size, 3200, 0.2f * size), 1.8f, 0.03f);
  saturate(s, 2.0f);
  return s;
}

}  // namespace

Clip menu_button() {
  Sound s(0.09f, R);
  mix(s, thump(1800, 1200, 0.09f, 0.012f), 0.8f);
  mix(s, partials({{900, 0.5f}}, 0.06f, 0.01f));
  mix(s, partials({{3100, 0.5f}}, 0.03f, 0.006f));
  mix(s, burst(0.01f, 11, Filter::HighPass, 4000, 4000, 0.7f, 0.0005f, 0.002f), 0.6f);
  return finish("s_menubtn", std::move(s), 0.8f);
}

Clip start_game() {
  Sound s(0.7f, R);
  Sound rise = tone(Wave::Saw, 0.35f, 220, 880);
  filter(rise, Filter::LowPass, 700, 5000, 1.4f);
  adsr(rise, 0.03f, 0.1f, 0.7f, 0.12f);
  mix(s, rise, 0.6f);
  const float chord[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i)
    mix(s, bell_note(chord[i], 0.45f, 0.12f, Wave::Triangle), 0.4f, 0.25f + 0.02f * i);
  mix(s, burst(0.35f, 13, Filter::HighPass, 5000, 5000, 0.7f, 0.004f, 0.06f), 0.2f, 0.25f);
  return finish("s_start_game", std::move(s));
}

Clip turn_angle() {
  Sound s = noise(0.16f, 21);
  filter(s, Filter::BandPass, 600, 3600, 1.6f);
  adsr(s, 0.05f, 0.05f, 0.5f, 0.06f);
  return finish("s_turn_angle", std::move(s), 0.8f);
}

Clip take_heart() {
  Sound s(0.5f, R);
  mix(s, bell_note(84, 0.3f, 0.06f), 0.7f);
  mix(s, bell_note(91, 0.42f, 0.1f), 0.8f, 0.08f);
  mix(s, burst(0.3f, 31, Filter::HighPass, 6000, 6000, 0.7f, 0.01f, 0.05f), 0.15f, 0.08f);
  return finish("s_take_heart", std::move(s), 0.85f);
}

Clip crash() {
  Sound s(1.3f, R);
  mix(s, thump(140, 45, 0.8f, 0.1f), 0.6f);
  mix(s, burst(1.0f, 41, Filter::LowPass, 8000, 600, 0.8f, 0.001f, 0.16f), 0.9f);
  mix(s,
      partials({{523, 0.5f}, {1177, 0.35f}, {1711, 0.3f}, {2390, 0.3f}, {3417, 0.2f}}, 0.9f, 0.12f),
      0.5f);
  mix(s, partials({{661, 0.4f}, {1489, 0.3f}, {2203, 0.3f}, {3089, 0.2f}}, 0.6f, 0.08f), 0.35f,
      0.24f);
  mix(s, crackle(0.9f, 47, 120, 3000, 0.15f), 1.5f, 0.02f);  // bits of bike and bone scattering
  Sound scrape = noise(0.8f, 43);
  filter(scrape, Filter::BandPass, 2800, 900, 2.0f);
  tremolo(scrape, 23, 0.7f);
  adsr(scrape, 0.1f, 0.2f, 0.6f, 0.4f);
  mix(s, scrape, 0.35f, 0.2f);
  saturate(s, 1.5f);
  return finish("s_crash", std::move(s), 0.95f);
}

Clip use_heart() {
  Sound s(0.9f, R);
  const float notes[] = {72, 76, 79, 84, 88};
  for (int i = 0; i < 5; ++i) mix(s, bell_note(notes[i], 0.5f, 0.14f), 0.6f, 0.08f * i);
  Sound pad = steady_tone(Wave::Sine, 0.8f, note_hz(96));  // 2.1 kHz, shimmering
  tremolo(pad, 9, 0.8f);
  adsr(pad, 0.2f, 0.2f, 0.5f, 0.35f);
  mix(s, pad, 0.12f, 0.1f);
  return finish("s_use_heart", std::move(s));
}

Clip new_score() {
  Sound s(1.3f, R);
  const struct {
    float note, at, len;
  } fanfare[] = {{67, 0.0f, 0.13f}, {72, 0.13f, 0.13f}, {76, 0.26f, 0.13f},
                 {79, 0.39f, 0.8f}, {72, 0.39f, 0.8f},  {76, 0.39f, 0.8f}};
  for (auto& n : fanfare) {
    Sound v = steady_tone(Wave::Square, n.len, note_hz(n.note));
    mix(v, steady_tone(Wave::Saw, n.len, note_hz(n.note) * 1.004f), 0.5f);
    adsr(v, 0.01f, 0.08f, 0.6f, std::min(0.3f, n.len * 0.4f));
    filter(v, Filter::LowPass, 6000, 2500, 0.9f);
    mix(s, v, n.len > 0.5f && n.note != 79 ? 0.3f : 0.5f, n.at);
  }
  return finish("s_new_score", std::move(s));
}

Clip bang() { return finish("s_bang", blast(1.4f, 1.0f, 51), 0.95f); }

Clip bang_x2() {
  Sound s(2.6f, R);
  mix(s, blast(1.6f, 1.2f, 61), 0.9f);
  mix(s, blast(2.2f, 1.6f, 67), 1.0f, 0.18f);
  // This seed must differ from the four the two blasts use: 61, 68, 67 and 74.
  Sound rumble = noise(2.4f, 69);
  lowpass(rumble, 160, 0.9f);
  adsr(rumble, 0.3f, 0.5f, 0.6f, 1.2f);
  mix(s, rumble, 1.2f, 0.2f);
  return finish("s_bangX2", std::move(s), 0.95f);
}

Clip meteorite() {
  Sound s(1.7f, R);
  Sound whistle = tone(Wave::Sine, 0.8f, 1900, 320);
  Sound air = noise(0.8f, 71);
  filter(air, Filter::BandPass, 3000, 500, 2.5f);
  mix(whistle, air, 0.5f);
  // The air is already mixed in, so one envelope swells both for 0.6 s. Sustain 1 means no dip,
  // and the release from 0.75 s overlaps the blast at 0.78 s.
  adsr(whistle, 0.6f, 0.05f, 1.0f, 0.05f);
  mix(s, whistle, 0.45f);
  mix(s, blast(0.9f, 0.8f, 73), 1.0f, 0.78f);
  return finish("s_meteorit", std::move(s), 0.95f);
}

Clip ice_up() {
  Sound s(0.95f, R);
  Sound rise = noise(0.7f, 81);
  filter(rise, Filter::BandPass, 700, 6000, 3.0f);
  adsr(rise, 0.45f, 0.1f, 0.5f, 0.15f);
  mix(s, rise, 0.6f);
  mix(s, burst(0.12f, 83, Filter::HighPass, 2500, 2500, 0.7f, 0.001f, 0.02f), 0.7f);
  const float glass[] = {2093, 2637, 3136, 3951};
  for (int i = 0; i < 4; ++i)
    mix(s, partials({{glass[i], 0.6f}, {glass[i] * 2.76f, 0.2f}}, 0.5f, 0.09f), 0.35f,
        0.1f + 0.09f * i);
  return finish("s_ice_up", std::move(s), 0.85f);
}

Clip hit_skeleton() {
  Sound s(0.24f, R);
  // A dry bony clack: hollow partials, a knock, and a rattle of bones clicking against each other.
  mix(s, partials({{720, 0.6f}, {1080, 0.4f}, {2870, 0.35f}}, 0.12f, 0.018f), 1.0f);
  mix(s, thump(380, 300, 0.1f, 0.02f), 0.6f, 0.03f);
  for (int i = 0; i < 4; ++i)
    mix(s, burst(0.05f, 91 + i, Filter::BandPass, 3600, 2600, 2.0f, 0.0005f, 0.008f),
        1.3f - 0.25f * i, 0.035f * i);
  return finish("hit_skelet", std::move(s), 0.85f);
}

Clip combo() {
  Sound s(0.7f, R);
  const float notes[] = {79, 83, 86, 91};
  for (int i = 0; i < 4; ++i) {
    float len = i == 3 ? 0.5f : 0.12f;
    Sound v = steady_tone(Wave::Square, len, note_hz(notes[i]));
    filter(v, Filter::LowPass, 7000, 3000, 0.8f);
    adsr(v, 0.004f, 0.05f, 0.6f, len * 0.5f);
    mix(s, v, 0.4f, 0.055f * i);
    mix(s, bell_note(notes[i] + 12, len, 0.08f), 0.2f, 0.055f * i);
  }
  return finish("combo", std::move(s));
}

Clip take_bomb() {
  Sound s(0.36f, R);
  mix(s, partials({{1320, 0.5f}, {1980, 0.35f}, {3170, 0.25f}}, 0.3f, 0.05f), 0.8f);
  mix(s, burst(0.02f, 97, Filter::BandPass, 4000, 3000, 1.0f, 0.0005f, 0.004f), 0.5f);  // the grab
  Sound blip = tone(Wave::Triangle, 0.2f, 330, 495);
  pluck(blip, 0.003f, 0.06f);
  mix(s, blip, 0.6f, 0.02f);
  return finish("take_bomb", std::move(s), 0.85f);
}

Clip drop_bomb() {
  Sound s(0.55f, R);
  Sound whistle = tone(Wave::Triangle, 0.3f, 1300, 360);
  adsr(whistle, 0.03f, 0.05f, 0.8f, 0.05f);
  mix(s, whistle, 0.4f);
  mix(s, thump(130, 55, 0.25f, 0.05f), 0.7f, 0.28f);
  mix(s, burst(0.2f, 101, Filter::LowPass, 3000, 400, 0.8f, 0.001f, 0.03f), 0.6f, 0.28f);
  mix(s, burst(0.04f, 103, Filter::BandPass, 3200, 2400, 1.0f, 0.0005f, 0.006f), 1.0f, 0.28f);
  mix(s, crackle(0.25f, 105, 150, 3000, 0.05f), 1.2f, 0.29f);  // grit thrown up
  return finish("drop_bomb", std::move(s), 0.9f);
}

Clip oil() {
  Sound s(0.6f, R);
  Sound squelch = noise(0.55f, 111);
  filter(squelch, Filter::BandPass, 350, 1300, 4.0f);
  tremolo(squelch, 17, 0.7f);
  adsr(squelch, 0.02f, 0.15f, 0.5f, 0.25f);
  mix(s, squelch, 1.0f);
  // The gloop of the slick, pitched where small speakers still carry it (a blob near 60 Hz
  // was all but silent on them, and the skid's cue lost).
  Sound blob = tone(Wave::Triangle, 0.4f, 320, 170);
  tremolo(blob, 8, 0.9f);
  pluck(blob, 0.01f, 0.12f);
  lowpass(blob, 900);
  mix(s, blob, 0.5f);
  // Wet bubbles popping in the slick: short rising chirps.
  const float pops[][2] = {{0.05f, 1400}, {0.17f, 2100}, {0.26f, 1700}, {0.38f, 2500}};
  for (auto& p : pops) {
    Sound pop = tone(Wave::Sine, 0.04f, p[1], p[1] * 1.8f);
    pluck(pop, 0.002f, 0.008f);
    tail(pop);
    mix(s, pop, 0.35f, p[0]);
  }
  return finish("oil", std::move(s), 0.85f);
}

}  // namespace content::sounds
