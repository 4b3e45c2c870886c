// Audio figures: how long the sound bank takes to synthesize at start-up (target: well under
// 0.3 s), and a check that the OpenAL backend really produces sound, through OpenAL Soft's wave
// writer: a bomb blast and the engine loop are played for about a second of real time into a
// temporary file, which must then hold an audible signal.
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
  content::sounds::engine_loop();
  std::printf("  engine loop: %.1f ms\n", ms_since(t0));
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
    auto* blast = engine.scene().create("blast")->add_component<gw::AudioSource>();
    blast->clip = bank.s_bang;
    auto* motor = engine.scene().create("motor")->add_component<gw::AudioSource>();
    motor->clip = bank.engine_loop;
    motor->loop = true;
    motor->pitch = 1.3f;
    motor->volume = 0.5f;
    blast->play();
    motor->play();
    const auto frame = std::chrono::microseconds(16667);
    auto next = Clock::now();
    for (int i = 0; i < 72; ++i) {  // 1.2 s of real time: the writer runs on the wall clock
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
  std::printf("wave writer: %.2f s written, peak %.3f, rms %.4f: %s\n", seconds, peak, rms,
              audible ? "sound is produced" : "SILENT");
  return audible ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  bool wave = !(argc > 1 && std::strcmp(argv[1], "--no-wave") == 0);
  time_bank();
  return wave ? wave_check() : 0;
}
