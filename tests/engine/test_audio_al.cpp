// The OpenAL backend on the null output (no sound card needed), and the synthesized clips.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/synth.h"
#include "core/audio.h"
#include "platform/al/al_audio.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::shared_ptr<gw::AudioClip> beep(float seconds) {
  return content::synth::to_clip(
      "beep", content::synth::tone(content::synth::Wave::Sine, seconds, 440.0f, 440.0f, 8000));
}

class OpenAlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("ALSOFT_DRIVERS", "null", 1);
    engine_ = std::make_unique<gw::Engine>(gw::EngineConfig{});
    engine_->log().set_quiet(true);
    engine_->log().set_sink([this](gw::LogLevel level, const std::string& line) {
      if (level != gw::LogLevel::Info) warnings_.push_back(line);
    });
  }
  void attach(std::unique_ptr<gw::AudioBackend> backend) {
    ASSERT_TRUE(backend);
    engine_->set_audio_backend(std::move(backend));
  }
  gw::AudioSource* add_source(std::shared_ptr<gw::AudioClip> clip, float pitch, bool loop) {
    auto* s = engine_->scene().create("sound")->add_component<gw::AudioSource>();
    s->clip = std::move(clip);
    s->pitch = pitch;
    s->loop = loop;
    return s;
  }
  // Steps frames until the source stops (or the limit); returns the seconds it played.
  float play_until_stopped(gw::AudioSource& s, float limit) {
    float t = 0;
    while (s.is_playing() && t < limit) {
      engine_->step(kFrame);
      t += kFrame;
    }
    return t;
  }
  void run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) engine_->step(kFrame);
  }
  gw::OpenAlStats stats() { return gw::openal_stats(*engine_->audio_backend()); }

  std::unique_ptr<gw::Engine> engine_;
  std::vector<std::string> warnings_;
};

TEST_F(OpenAlTest, ClipPlaysForItsLengthOverPitchAndTheDeviceFollows) {
  attach(gw::create_openal_audio(engine_->log()));
  ASSERT_TRUE(stats().device_open) << "the null output should open";
  EXPECT_TRUE(warnings_.empty());
  struct Case {
    float pitch, expected_seconds;
  } cases[] = {{1.0f, 1.0f}, {2.0f, 0.5f}, {0.5f, 2.0f}};
  auto clip = beep(1.0f);
  for (auto c : cases) {
    SCOPED_TRACE(c.pitch);
    gw::AudioSource* s = add_source(clip, c.pitch, false);
    s->play();
    engine_->step(kFrame);
    EXPECT_EQ(stats().playing, 1) << "the device should play what the engine plays";
    float played = kFrame + play_until_stopped(*s, 5.0f);
    EXPECT_NEAR(played, c.expected_seconds, 2.5f * kFrame);
    engine_->step(kFrame);
    EXPECT_EQ(stats().playing, 0) << "a finished clip should be stopped on the device too";
    engine_->scene().destroy(&s->object());
    engine_->step(kFrame);
  }
}

TEST_F(OpenAlTest, LoopKeepsPlayingUntilStoppedAndReplayRestarts) {
  attach(gw::create_openal_audio(engine_->log()));
  gw::AudioSource* s = add_source(beep(0.5f), 1.0f, true);
  s->play();
  run(2.0f);
  EXPECT_TRUE(s->is_playing());
  EXPECT_EQ(stats().playing, 1);
  s->stop();
  engine_->step(kFrame);
  EXPECT_FALSE(s->is_playing());
  EXPECT_EQ(stats().playing, 0);
  s->play();
  engine_->step(kFrame);
  EXPECT_EQ(stats().playing, 1) << "playing again after a stop";
  s->loop = false;
  run(0.2f);
  const long starts = stats().starts;
  s->play();  // while playing: starts over, on the device too, and lasts the whole clip again
  engine_->step(kFrame);
  EXPECT_EQ(stats().starts, starts + 1);
  EXPECT_NEAR(2 * kFrame + play_until_stopped(*s, 2.0f), 0.5f, 2.5f * kFrame);
}

TEST_F(OpenAlTest, PitchZeroHoldsTheSoundAndAPitchAgainResumesIt) {
  attach(gw::create_openal_audio(engine_->log()));
  gw::AudioSource* s = add_source(beep(0.5f), 1.0f, true);  // a motor's loop
  s->play();
  engine_->step(kFrame);
  const long starts = stats().starts;
  // Zero and broken pitches alike bring the sound to a standstill, not to a held sample.
  for (float standstill : {0.0f, -1.0f, std::nanf("")}) {
    SCOPED_TRACE(standstill);
    s->pitch = standstill;
    engine_->step(kFrame);
    EXPECT_EQ(stats().playing, 0);
    EXPECT_EQ(stats().paused, 1);
    EXPECT_TRUE(s->is_playing()) << "still playing for the game: it goes on once it moves";
    s->pitch = 0.8f;
    engine_->step(kFrame);
    EXPECT_EQ(stats().playing, 1);
    EXPECT_EQ(stats().paused, 0);
  }
  EXPECT_EQ(stats().starts, starts) << "resumed where it was held, not started over";
  s->pitch = 0;
  engine_->step(kFrame);
  s->play();  // a new start while held: held too, until the pitch rises
  engine_->step(kFrame);
  EXPECT_EQ(stats().starts, starts + 1);
  EXPECT_EQ(stats().paused, 1);
  s->stop();
  engine_->step(kFrame);
  EXPECT_EQ(stats().paused + stats().playing, 0);
}

TEST_F(OpenAlTest, APileOfLoudSoundsTurnsTheMixDownAndItComesBackSlowly) {
  attach(gw::create_openal_audio(engine_->log()));
  auto loud = beep(0.5f);  // a full-scale clip
  gw::AudioSource* first = add_source(loud, 1.0f, false);
  first->play();
  engine_->step(kFrame);
  const float usual = stats().mix_gain;
  EXPECT_GT(usual, 0.8f) << "one sound fits without turning anything down";
  EXPECT_LT(usual, 1.0f);
  std::vector<gw::AudioSource*> pile;
  for (int i = 0; i < 7; ++i) {
    pile.push_back(add_source(loud, 1.0f, false));
    pile.back()->play();
  }
  engine_->step(kFrame);
  // Eight full-scale sounds at full gain, each reaching a speaker at about 0.6: their peaks
  // falling together stay under full scale.
  EXPECT_LT(stats().mix_gain * 8 * 0.6f, 1.0f);
  EXPECT_GT(stats().mix_gain, 0.1f) << "turned down only as far as needed";
  run(0.6f);  // all finished
  EXPECT_EQ(stats().playing, 0);
  const float recovering = stats().mix_gain;
  EXPECT_LT(recovering, usual) << "comes back gradually, not in one jump";
  run(2.0f);
  EXPECT_FLOAT_EQ(stats().mix_gain, usual);
  engine_->audio_backend()->set_master_volume(0.5f);  // the game's master volume rides on top
  EXPECT_FLOAT_EQ(stats().mix_gain, usual);
}

TEST_F(OpenAlTest, DeviceSourcesAndBuffersAreSharedAndGivenBack) {
  attach(gw::create_openal_audio(engine_->log()));
  auto clip = beep(0.3f);
  gw::AudioSource* a = add_source(clip, 1.0f, false);
  gw::AudioSource* b = add_source(clip, 1.5f, false);
  a->play();
  b->play();
  engine_->step(kFrame);
  EXPECT_EQ(stats().sources, 2);
  EXPECT_EQ(stats().buffers, 1) << "one upload per clip";
  engine_->scene().destroy(&a->object());
  engine_->step(kFrame);
  EXPECT_EQ(stats().sources, 1);
  b->object().set_active(false);  // an inactive source is silenced and unbound
  engine_->step(kFrame);
  EXPECT_EQ(stats().sources, 0);
  EXPECT_EQ(stats().playing, 0);
  engine_->scene().destroy(&b->object());
  clip.reset();
  run(2 * kFrame);  // the source (the clip's last holder) goes at the end of the first frame
  EXPECT_EQ(stats().buffers, 0) << "a clip nobody holds gives its buffer back";
}

TEST_F(OpenAlTest, MissingDeviceWarnsOnceAndRunsSilent) {
  attach(gw::create_openal_audio(engine_->log(), "no such device"));
  ASSERT_EQ(warnings_.size(), 1u);
  EXPECT_NE(warnings_[0].find("silent"), std::string::npos) << warnings_[0];
  EXPECT_FALSE(stats().device_open);
  gw::AudioSource* s = add_source(beep(1.0f), 2.0f, false);
  s->play();
  EXPECT_NEAR(play_until_stopped(*s, 5.0f), 0.5f, 2.5f * kFrame);
  engine_->audio_backend()->set_master_volume(0.5f);
  EXPECT_EQ(warnings_.size(), 1u);
}

float largest_step(const std::vector<float>& s) {
  float m = 0;
  for (size_t i = 1; i < s.size(); ++i) m = std::max(m, std::fabs(s[i] - s[i - 1]));
  return m;
}

TEST(SoundBank, EveryClipIsAudibleCleanAndNamed) {
  content::SoundBank bank = content::make_sound_bank();
  auto all = bank.all();
#define COUNT_SOUND(name, maker) +1
  constexpr size_t kEffects = 0 GW_EFFECT_SOUNDS(COUNT_SOUND);
#undef COUNT_SOUND
  EXPECT_EQ(all.size(), kEffects + 1u + 3u);
  std::set<std::string> names;
  for (auto& [name, clip] : all) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, name);
    EXPECT_TRUE(names.insert(name).second) << "duplicate name";
    ASSERT_GT(clip->sample_rate, 0);
    ASSERT_FALSE(clip->samples.empty());
    float peak = 0;
    bool finite = true;
    for (float v : clip->samples) {
      finite = finite && std::isfinite(v);
      peak = std::max(peak, std::fabs(v));
    }
    EXPECT_TRUE(finite);
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.3f) << "too quiet to hear";
    // Effects start and end near silence, so they never click at any pitch.
    if (name != "engine_loop") {
      EXPECT_LT(std::fabs(clip->samples.front()), 0.05f);
      EXPECT_LT(std::fabs(clip->samples.back()), 0.05f);
    }
  }
  EXPECT_GE(bank.music.size(), 3u);
  for (auto& m : bank.music) {
    SCOPED_TRACE(m->name);
    EXPECT_GE(m->length(), 30.0f);
    EXPECT_LE(m->length(), 40.0f);
    // A tune hands over to the next (or to itself) at rest: silent at both ends and arriving
    // there gently, so the join neither jumps nor kinks.
    const auto& x = m->samples;
    EXPECT_LT(std::fabs(x.front()), 1e-3f);
    EXPECT_LT(std::fabs(x.back()), 1e-3f);
    EXPECT_LT(std::fabs(x[1] - x[0]), 2e-3f);
    EXPECT_LT(std::fabs(x[x.size() - 1] - x[x.size() - 2]), 2e-3f);
  }
  // The engine loop joins its ends: across the seam it steps and bends no more than anywhere
  // inside the clip (value and slope both carry on).
  const auto& e = bank.engine_loop->samples;
  ASSERT_GE(bank.engine_loop->length(), 1.0f);
  std::vector<float> slope(e.size() - 1);
  for (size_t i = 1; i < e.size(); ++i) slope[i - 1] = e[i] - e[i - 1];
  const float seam_step = e.front() - e.back();
  EXPECT_LE(std::fabs(seam_step), largest_step(e));
  EXPECT_LE(std::fabs(seam_step - slope.back()), largest_step(slope));
  EXPECT_LE(std::fabs(slope.front() - seam_step), largest_step(slope));
}

// The share of a clip's energy below `hz`, from the DFT bins of the whole clip (Parseval).
double energy_share_below(const gw::AudioClip& clip, double hz) {
  const auto& x = clip.samples;
  const size_t n = x.size();
  double total = 0, low = 0;
  for (float v : x) total += static_cast<double>(v) * v;
  for (size_t k = 0; k <= static_cast<size_t>(hz * n / clip.sample_rate); ++k) {
    const std::complex<double> turn = std::polar(1.0, -2 * 3.14159265358979323846 * k / n);
    std::complex<double> sum = 0, w = 1;
    for (size_t i = 0; i < n; ++i, w *= turn) sum += static_cast<double>(x[i]) * w;
    low += (k == 0 ? 1.0 : 2.0) * std::norm(sum) / n;
  }
  return total > 0 ? low / total : 0;
}

TEST(SoundBank, EngineAndEffectsAreHeardOnSmallSpeakersAndTheMixStaysBelowFullScale) {
  content::SoundBank bank = content::make_sound_bank();
  // Laptop and phone speakers give next to nothing below about 150 Hz: a motor whose energy
  // sits there is not heard at all under the music.
  EXPECT_LT(energy_share_below(*bank.engine_loop, 150), 0.2);
  // Nor is an effect whose cue lives there: a blast may rumble, but most of it is above.
  for (auto& [name, clip] : bank.all()) {
    if (clip == bank.engine_loop || clip->name.rfind("music", 0) == 0) continue;
    EXPECT_LT(energy_share_below(*clip, 100), 0.6) << name;
  }

  // A busy second of a ride at the game's own levels (the tune at full volume, two engines at
  // their loudness under the music, two effects through the pool at 0.8, one landing on the
  // tune's loudest sample), at the level the backend plays when it has not turned anything down
  // (0.9) and with the share of a centred sound each stereo speaker gets (0.6): below full scale.
  using namespace content::synth;
  for (auto& tune : bank.music) {
    SCOPED_TRACE(tune->name);
    auto as_sound = [](const gw::AudioClip& c) {
      Sound s;
      s.rate = c.sample_rate;
      s.data = c.samples;
      return s;
    };
    Sound tune_sound = as_sound(*tune);
    // The tune's loudest second.
    size_t loudest = 0;
    for (size_t i = 0; i < tune_sound.frames(); ++i)
      if (std::fabs(tune_sound.data[i]) > std::fabs(tune_sound.data[loudest])) loudest = i;
    const size_t from =
        loudest > static_cast<size_t>(tune_sound.rate / 2) ? loudest - tune_sound.rate / 2 : 0;
    Sound second(1.0f, tune_sound.rate);
    for (size_t i = 0; i < second.frames() && from + i < tune_sound.frames(); ++i)
      second.data[i] = tune_sound.data[from + i];
    const float tune_peak = 0.5f - static_cast<float>(loudest - from) / tune_sound.rate;
    mix(second, as_sound(*bank.engine_loop), 0.05f);
    mix(second, as_sound(*bank.engine_loop), 0.05f, 0.3f);
    mix(second, as_sound(*bank.s_crash), 0.8f, 0.5f - tune_peak);  // lands on the tune's peak
    mix(second, as_sound(*bank.s_take_heart), 0.8f, 0.2f);
    float peak = 0;
    for (float v : second.data) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.3f);
    EXPECT_LT(peak * 0.9f * 0.6f, 1.0f);
  }
}

// The share of a clip's energy that passes one of the synthesizer's filters at `hz` (a gentle
// slope: a guard against muffled sound, not a measurement; bench_audio measures).
double energy_share_through(const gw::AudioClip& clip, content::synth::Filter kind, float hz) {
  content::synth::Sound s;
  s.rate = clip.sample_rate;
  s.data = clip.samples;
  double total = 0, passed = 0;
  for (float v : s.data) total += static_cast<double>(v) * v;
  content::synth::filter(s, kind, hz, hz);
  for (float v : s.data) passed += static_cast<double>(v) * v;
  return total > 0 ? passed / total : 0;
}

double rms(const gw::AudioClip& clip) {
  double sum = 0;
  for (float v : clip.samples) sum += static_cast<double>(v) * v;
  return clip.samples.empty() ? 0 : std::sqrt(sum / clip.samples.size());
}

TEST(SoundBank, MusicAndEffectsCarryOnSmallSpeakersAndTheEffectsSitAboveTheMusic) {
  using content::synth::Filter;
  content::SoundBank bank = content::make_sound_bank();
  // A small speaker plays little below 250 Hz: a tune must have real presence above 2 kHz
  // (hats, leads, sparkle) and not sit mostly in the bass.
  double tunes_rms = 0;
  for (auto& tune : bank.music) {
    SCOPED_TRACE(tune->name);
    const double high = energy_share_through(*tune, Filter::HighPass, 2000);
    const double low = energy_share_through(*tune, Filter::LowPass, 250);
    EXPECT_GT(high, 0.06);
    EXPECT_LT(low, 0.55);
    tunes_rms += rms(*tune) / bank.music.size();
  }
  // The effects together have a good part of their energy above 2 kHz, and at the pool's
  // loudness they are heard over the music rather than under it.
  double energy = 0, high = 0, effects_rms = 0;
  int effects = 0;
  for (auto& [name, clip] : bank.all()) {
    if (clip == bank.engine_loop || name.rfind("music", 0) == 0) continue;
    const double e = rms(*clip) * rms(*clip) * clip->samples.size();
    energy += e;
    high += e * energy_share_through(*clip, Filter::HighPass, 2000);
    effects_rms += rms(*clip);
    ++effects;
  }
  EXPECT_GT(high / energy, 0.18);
  EXPECT_GT(effects_rms / effects * game::kEffectLoudness, tunes_rms);
}

TEST(SoundBank, SameSamplesOnEveryBuild) {
  content::SoundBank a = content::make_sound_bank(), b = content::make_sound_bank();
  auto x = a.all(), y = b.all();
  ASSERT_EQ(x.size(), y.size());
  for (size_t i = 0; i < x.size(); ++i)
    EXPECT_EQ(x[i].second->samples, y[i].second->samples) << x[i].first;
}

// Upward zero crossings per second in [from, to) seconds of a sound.
float measured_hz(const content::synth::Sound& s, float from, float to) {
  size_t a = s.frame_at(from), b = s.frame_at(to);
  int crossings = 0;
  for (size_t i = a + 1; i < b; ++i) crossings += s.data[i - 1] < 0 && s.data[i] >= 0;
  return crossings / (to - from);
}

TEST(Synth, ToneSweepsFromItsFirstToItsLastFrequency) {
  using namespace content::synth;
  struct Case {
    Wave wave;
    float start_hz, end_hz;
  } cases[] = {{Wave::Sine, 220, 880},
               {Wave::Saw, 880, 220},
               {Wave::Square, 300, 300},
               {Wave::Triangle, 100, 400}};
  for (auto c : cases) {
    SCOPED_TRACE(c.start_hz);
    Sound s = tone(c.wave, 1.0f, c.start_hz, c.end_hz);
    EXPECT_EQ(s.rate, kEffectRate);
    EXPECT_NEAR(measured_hz(s, 0.0f, 0.05f), c.start_hz, 0.1f * c.start_hz + 20);
    EXPECT_NEAR(measured_hz(s, 0.95f, 1.0f), c.end_hz, 0.1f * c.end_hz + 20);
  }
  // Whole numbers as written in the sound makers: still two frequencies, not a sample rate.
  Sound whistle = tone(Wave::Sine, 0.5f, 1900, 320);
  EXPECT_EQ(whistle.rate, kEffectRate);
  EXPECT_NEAR(measured_hz(whistle, 0.0f, 0.05f), 1900, 200);
}

TEST(Synth, MakeLoopRemovesTheSeamOfAnUnevenTone) {
  using namespace content::synth;
  // 3.25 cycles: played as a loop, the end (at the crest) jumps back to the start (at zero).
  Sound s = tone(Wave::Sine, 0.325f, 10.0f, 10.0f, 1000);
  const float jump = std::fabs(s.data.back() - s.data.front());
  ASSERT_GT(jump, 5 * largest_step(s.data));
  const float length = s.seconds();
  make_loop(s, 0.1f);
  EXPECT_NEAR(s.seconds(), length - 0.1f, 0.002f);
  EXPECT_LE(std::fabs(s.data.back() - s.data.front()), 1.5f * largest_step(s.data));
}

}  // namespace
