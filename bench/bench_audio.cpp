// Audio figures: how long the sound bank takes to synthesize at start-up (target: well under
// 0.3 s), and a check that the OpenAL backend really produces sound, through OpenAL Soft's wave
// writer: a tune, two engines and eight blasts at once are played for two seconds of real time
// into a temporary file, which must then hold an audible signal that stays below full scale.
//   bench_audio            both
//   bench_audio --no-wave  the timing only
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

#include "content/synth.h"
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

// Peak and RMS of a 32-bit float WAV file's samples; false when it cannot be read.
bool measure_wave(const std::string& path, float* peak, float* rms, double* seconds) {
  std::ifstream f(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return false;
  size_t at = 12;
  uint16_t format = 0, channels = 0, bits = 0;
  uint32_t rate = 0;
  while (at + 8 <= bytes.size()) {
    uint32_t size = 0;
    std::memcpy(&size, &bytes[at + 4], 4);
    const char* id = &bytes[at];
    size_t body = at + 8;
    if (std::memcmp(id, "fmt ", 4) == 0 && body + 16 <= bytes.size()) {
      std::memcpy(&format, &bytes[body], 2);
      std::memcpy(&channels, &bytes[body + 2], 2);
      std::memcpy(&rate, &bytes[body + 4], 4);
      std::memcpy(&bits, &bytes[body + 14], 2);
    } else if (std::memcmp(id, "data", 4) == 0) {
      size = static_cast<uint32_t>(std::min<size_t>(size, bytes.size() - body));
      if (bits != 32 || channels == 0 || rate == 0) return false;  // the writer's float output
      size_t n = size / 4;
      double sum = 0;
      *peak = 0;
      for (size_t i = 0; i < n; ++i) {
        float v;
        std::memcpy(&v, &bytes[body + 4 * i], 4);
        if (!std::isfinite(v)) continue;
        *peak = std::max(*peak, std::fabs(v));
        sum += static_cast<double>(v) * v;
      }
      *rms = n ? static_cast<float>(std::sqrt(sum / n)) : 0.0f;
      *seconds = static_cast<double>(n) / channels / rate;
      return true;
    }
    at = body + size + (size & 1);
  }
  return false;
}

int wave_check() {
  const std::string dir = "/tmp/gw_wave_" + std::to_string(getpid());
  const std::string conf = dir + ".conf", wav = dir + ".wav";
  {
    std::ofstream c(conf);
    c << "[general]\ndrivers = wave\n[wave]\nfile = " << wav << "\n";
  }
  setenv("ALSOFT_CONF", conf.c_str(), 1);
  unsetenv("ALSOFT_DRIVERS");
  content::SoundBank bank = content::make_sound_bank();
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
      fx->volume = 0.7f;  // an effect's loudness through the pool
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
  float peak = 0, rms = 0;
  double seconds = 0;
  bool ok = measure_wave(wav, &peak, &rms, &seconds);
  std::remove(conf.c_str());
  std::remove(wav.c_str());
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

}  // namespace

int main(int argc, char** argv) {
  bool wave = !(argc > 1 && std::strcmp(argv[1], "--no-wave") == 0);
  time_bank();
  return wave ? wave_check() : 0;
}
