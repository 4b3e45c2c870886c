// Audio figures: how long the sound bank takes to synthesize at start-up (target: well under
// 0.3 s), and a check that the OpenAL backend really produces sound, through OpenAL Soft's wave
// writer: a tune, two engines and eight blasts at once are played for two seconds of real time
// into a temporary file, which must then hold an audible signal that stays below full scale.
// Then where the energy of a ride's sound lies on small speakers, through the same writer: a
// stretch of the music alone, a run of effects alone, and both with the bike's engine, each as
// shares below 250 Hz, 250 Hz - 2 kHz and above 2 kHz, with the effects' level against the
// music's and the mix's peak (and the same shares for each clip of the bank, from its samples).
//   bench_audio            all of it
//   bench_audio --no-wave  the timing and the clips' figures only
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "audio_bands.h"
#include "content/synth.h"
#include "core/audio.h"
#include "platform/al/al_audio.h"
#include "platform/engine.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// The engine loop's level and how much of its energy lies below 100 Hz, where laptop and phone
// speakers give next to nothing (by a plain DFT of the loop's low bins: a loop is one period).
void report_engine(const gw::AudioClip& clip) {
  const std::vector<float>& x = clip.samples;
  const size_t n = x.size();
  if (n == 0) return;
  double total = 0, peak = 0;
  for (float v : x) {
    total += static_cast<double>(v) * v;
    peak = std::max(peak, static_cast<double>(std::fabs(v)));
  }
  const size_t low_bins = static_cast<size_t>(100.0 * n / clip.sample_rate);
  double low = 0;
  for (size_t k = 0; k <= low_bins; ++k) {
    double re = 0, im = 0;
    for (size_t i = 0; i < n; ++i) {
      const double a = 2 * 3.14159265358979323846 * static_cast<double>(k * i % n) / n;
      re += x[i] * std::cos(a);
      im -= x[i] * std::sin(a);
    }
    low += (k == 0 ? 1.0 : 2.0) * (re * re + im * im) / n;
  }
  const double rms = std::sqrt(total / n);
  std::printf(
      "  engine loop: peak %.2f, rms %.3f (%.1f dBFS; %.1f dBFS at the 0.05 under music), %.0f%% "
      "of its energy below 100 Hz\n",
      peak, rms, 20 * std::log10(rms), 20 * std::log10(rms * 0.05), 100 * low / total);
}

void time_bank() {
  std::vector<double> runs;
  for (int i = 0; i < 7; ++i) {
    auto t0 = Clock::now();
    content::SoundBank bank = content::make_sound_bank();
    runs.push_back(ms_since(t0));
  }
  std::sort(runs.begin(), runs.end());
  std::printf(
      "sound bank: median %.1f ms, slowest %.1f ms, fastest %.1f ms (budget 300 ms: %.0f%%)\n",
      runs[runs.size() / 2], runs.back(), runs.front(), runs[runs.size() / 2] / 3.0);
  auto t0 = Clock::now();
  for (int i = 0; i < content::sounds::kMusicTracks; ++i) content::sounds::music(i);
  std::printf("  the three tunes one after another on one thread: %.1f ms\n", ms_since(t0));
  t0 = Clock::now();
  content::Clip engine = content::sounds::engine_loop();
  std::printf("  engine loop: %.1f ms\n", ms_since(t0));
  report_engine(*engine);
}

int wave_check(const content::SoundBank& bank, const std::string& wav) {
  {
    gw::Engine engine{gw::EngineConfig{}};
    auto backend = gw::create_openal_audio(engine.log());
    if (!gw::openal_stats(*backend).device_open) {
      std::printf("wave writer: could not be opened\n");
      return 1;
    }
    engine.set_audio_backend(std::move(backend));
    // The loudest moment a ride can have: a tune, the bike's and the boss's engines as loud as
    // they get under the music, and every effect voice starting a blast at the same instant.
    auto* tune = engine.scene().create("music")->add_component<gw::AudioSource>();
    tune->clip = bank.music[0];
    auto* motor = engine.scene().create("motor")->add_component<gw::AudioSource>();
    motor->clip = bank.engine_loop;
    motor->loop = true;
    motor->pitch = 1.3f;
    motor->volume = 0.05f;
    auto* boss_motor = engine.scene().create("boss motor")->add_component<gw::AudioSource>();
    boss_motor->clip = bank.engine_loop;
    boss_motor->loop = true;
    boss_motor->pitch = 1.1f;
    boss_motor->volume = 0.05f;
    tune->play();
    motor->play();
    boss_motor->play();
    const gw::AudioClip* blasts[] = {bank.s_bang.get(), bank.s_bangX2.get(), bank.s_meteorit.get(),
                                     bank.s_crash.get()};
    for (int i = 0; i < 8; ++i) {
      auto* fx = engine.scene().create("effect")->add_component<gw::AudioSource>();
      for (auto& [name, clip] : bank.all())
        if (clip.get() == blasts[i % 4]) fx->clip = clip;
      fx->volume = game::kEffectLoudness;  // an effect's loudness through the pool
      fx->play();
    }
    const auto frame = std::chrono::microseconds(16667);
    auto next = Clock::now();
    for (int i = 0; i < 120; ++i) {  // 2 s of real time: the writer runs on the wall clock
      engine.step(1.0f / 60.0f);
      next += frame;
      std::this_thread::sleep_until(next);
    }
  }  // closing the device finishes the file
  std::vector<float> mono;
  int rate = 0;
  float peak = 0;
  bool ok = bench::read_wave(wav, &mono, &rate, &peak);
  std::remove(wav.c_str());
  const double seconds = rate > 0 ? static_cast<double>(mono.size()) / rate : 0;
  const float rms = static_cast<float>(bench::measure_bands(mono, rate > 0 ? rate : 1).rms);
  if (!ok) {
    std::printf("wave writer: no readable output\n");
    return 1;
  }
  bool audible = peak > 0.05f && rms > 0.005f;
  bool clean = peak < 1.0f;
  std::printf(
      "wave writer, everything at once: %.2f s written, peak %.3f (%.1f dBFS), rms %.4f: %s, %s\n",
      seconds, peak, 20 * std::log10(std::max(peak, 1e-9f)), rms,
      audible ? "sound is produced" : "SILENT", clean ? "below full scale" : "CLIPS");
  return audible && clean ? 0 : 1;
}

// One run of the wave writer: `start` sets up and starts the sources (given the engine and
// the frame number), called every frame; `seconds` of real time are written, then read back.
template <class Start>
bool render_through_writer(const std::string& wav, float seconds, Start start,
                           std::vector<float>* mono, int* rate, float* peak) {
  {
    gw::Engine engine{gw::EngineConfig{}};
    auto backend = gw::create_openal_audio(engine.log());
    if (!gw::openal_stats(*backend).device_open) return false;
    engine.set_audio_backend(std::move(backend));
    const auto frame = std::chrono::microseconds(16667);
    auto next = Clock::now();
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames; ++i) {
      start(engine, i);
      engine.step(1.0f / 60.0f);
      next += frame;
      std::this_thread::sleep_until(next);
    }
  }
  const bool ok = bench::read_wave(wav, mono, rate, peak);
  std::remove(wav.c_str());
  return ok;
}

// A stretch of each tune from the middle, where the whole arrangement plays, joined with short
// fades: what a ride hears most of the time.
content::Clip music_stretch(const content::SoundBank& bank, float seconds_each) {
  auto out = std::make_shared<gw::AudioClip>();
  out->name = "music stretch";
  out->sample_rate = bank.music[0]->sample_rate;
  for (auto& tune : bank.music) {
    const auto& x = tune->samples;
    const size_t n = static_cast<size_t>(seconds_each * tune->sample_rate);
    const size_t from = std::min(x.size() * 55 / 100, x.size() > n ? x.size() - n : 0);
    const size_t fade = tune->sample_rate / 50;
    for (size_t i = 0; i < n && from + i < x.size(); ++i) {
      const float w =
          std::min({1.0f, static_cast<float>(i) / fade, static_cast<float>(n - i) / fade});
      out->samples.push_back(x[from + i] * w);
    }
  }
  return out;
}

// Effects as a busy stretch of a ride plays them, each at the effect pool's loudness for it.
struct Cue {
  float at;
  content::Clip content::SoundBank::*clip;
  float pitch;  // 0: played by s_play, at the clip's own loudness
};
using B = content::SoundBank;
const Cue kRideCues[] = {
    {0.0f, &B::s_start_game, 0},  {0.5f, &B::s_turn_angle, 0},  {0.8f, &B::hit_skelet, 1.0f},
    {1.1f, &B::hit_skelet, 1.1f}, {1.4f, &B::hit_skelet, 1.2f}, {1.6f, &B::combo, 0},
    {2.2f, &B::s_take_heart, 0},  {2.6f, &B::s_turn_angle, 0},  {3.0f, &B::take_bomb, 0},
    {3.6f, &B::drop_bomb, 0},     {3.9f, &B::s_bang, 0},        {4.9f, &B::oil, 0},
    {5.4f, &B::s_ice_up, 0},      {5.9f, &B::s_turn_angle, 0},  {6.3f, &B::s_meteorit, 0},
    {7.4f, &B::s_crash, 0},       {8.6f, &B::s_use_heart, 0},   {9.3f, &B::s_bangX2, 0},
    {10.8f, &B::s_menubtn, 0},    {11.1f, &B::s_new_score, 0},
};
constexpr float kRideSeconds = 12.5f;

void print_bands(const char* what, const bench::Bands& b) {
  std::printf(
      "  %-22s below 250 Hz %5.1f%%   250 Hz-2 kHz %5.1f%%   above 2 kHz %5.1f%%   rms %6.1f dBFS  "
      " peak %6.1f dBFS\n",
      what, 100 * b.share(b.low), 100 * b.share(b.mid), 100 * b.share(b.high), b.rms_db(),
      b.peak_db());
}

// Each clip's shares from its own samples, at its own rate.
void clip_bands(const content::SoundBank& bank) {
  std::printf("the bank's clips, from their samples:\n");
  for (auto& [name, clip] : bank.all())
    print_bands(name.c_str(), bench::measure_bands(clip->samples, clip->sample_rate));
}

int band_check(const content::SoundBank& bank, const std::string& wav) {
  game::AudioState::Sounds snd;
#define GW_POOL_SOUND(name, maker) snd.name = bank.name;
  GW_EFFECT_SOUNDS(GW_POOL_SOUND)
#undef GW_POOL_SOUND
  const content::Clip stretch = music_stretch(bank, kRideSeconds / 3);
  auto start_music = [&](gw::Engine& engine, int frame, bool with_engine) {
    if (frame != 0) return;
    auto* tune = engine.scene().create("music")->add_component<gw::AudioSource>();
    tune->clip = stretch;
    tune->play();
    if (!with_engine) return;
    auto* motor = engine.scene().create("motor")->add_component<gw::AudioSource>();
    motor->clip = bank.engine_loop;
    motor->loop = true;
    motor->pitch = 1.2f;
    motor->volume = 0.05f;  // the bike's loudness (content/template_bike.cpp)
    motor->play();
  };
  auto start_effects = [&](gw::Engine& engine, int frame) {
    for (const Cue& c : kRideCues) {
      if (static_cast<int>(c.at * 60) != frame) continue;
      auto* fx = engine.scene().create("effect")->add_component<gw::AudioSource>();
      fx->clip = bank.*c.clip;
      fx->pitch = c.pitch > 0 ? c.pitch : 1.0f;
      fx->volume = c.pitch > 0 ? game::kEffectLoudness : game::effect_loudness(snd, fx->clip);
      fx->play();
    }
  };
  struct Run {
    const char* what;
    bool music, effects;
    bench::Bands bands;
  } runs[] = {{"the music alone", true, false, {}},
              {"the effects alone", false, true, {}},
              {"the whole mix", true, true, {}}};
  std::printf("wave writer, %.1f s of a busy ride (each band's share of the energy):\n",
              kRideSeconds);
  for (Run& r : runs) {
    std::vector<float> mono;
    int rate = 0;
    float peak = 0;
    bool ok = render_through_writer(
        wav, kRideSeconds,
        [&](gw::Engine& engine, int frame) {
          if (r.music) start_music(engine, frame, r.effects);
          if (r.effects) start_effects(engine, frame);
        },
        &mono, &rate, &peak);
    if (!ok) {
      std::printf("wave writer: no readable output\n");
      return 1;
    }
    r.bands = bench::measure_bands(mono, rate);
    r.bands.peak = peak;  // the loudest speaker, not their average
    print_bands(r.what, r.bands);
  }
  std::printf("  effects against music: %+.1f dB; the mix's peak %.1f dBFS (%s)\n",
              runs[1].bands.rms_db() - runs[0].bands.rms_db(), runs[2].bands.peak_db(),
              runs[2].bands.peak < 1.0 ? "below full scale" : "CLIPS");
  return runs[2].bands.peak < 1.0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  bool wave = !(argc > 1 && std::strcmp(argv[1], "--no-wave") == 0);
  time_bank();
  const content::SoundBank bank = content::make_sound_bank();
  clip_bands(bank);
  if (!wave) return 0;
  const std::string dir = "/tmp/gw_wave_" + std::to_string(getpid());
  const std::string conf = dir + ".conf", wav = dir + ".wav";
  {
    std::ofstream c(conf);
    c << "[general]\ndrivers = wave\n[wave]\nfile = " << wav << "\n";
  }
  setenv("ALSOFT_CONF", conf.c_str(), 1);
  unsetenv("ALSOFT_DRIVERS");
  int failed = wave_check(bank, wav);
  failed |= band_check(bank, wav);
  std::remove(conf.c_str());
  return failed;
}
