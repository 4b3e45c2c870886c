// The OpenAL backend follows the engine's audio sources: the engine decides what is playing (by
// its own clock), this file makes the device agree once per frame. AL sources are taken from a
// pool when an audio source is first seen and go back when it is removed or inactive; each clip
// is uploaded once as 16-bit mono and shared by every source that plays it.
#include "platform/al/al_audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/al/al_env.h"
#include "platform/log.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace gw {

namespace {

constexpr float kMinPitch = 1e-3f;  // as slow as the engine's clock lets a clip play
constexpr float kMaxPitch = 64.0f;
constexpr uint64_t kNeverPlayed = UINT64_MAX;
constexpr float kFullLoudnessDistance = 8.0f;
// The mix never reaches full scale. Each frame the backend adds up how loud every sound it plays
// can get at most (its clip's peak times its gain) and turns the whole mix down just enough that
// even their peaks falling together stay under kCeiling; it comes back up slowly (kRecovery a
// frame), so a pile of blasts dips the music without pumping it. kHeadroom is the level when
// little plays: the music and an effect together already fit under it.
constexpr float kHeadroom = 0.9f;
constexpr float kCeiling = 0.95f;
constexpr float kRecovery = 1.03f;
// The share of a mono sound that reaches each speaker of a stereo pair when it is heard the
// same wherever it is (measured on OpenAL Soft's stereo output); a sound placed in the scene may
// sit on one side, so it counts whole.
constexpr float kCentredShare = 0.6f;
// At a pitch this low a sound is at a standstill: the device pauses it, since a source slowed to
// nearly nothing holds one sample for seconds, which is heard as a thump and a silent offset.
constexpr float kStandstillPitch = 0.01f;

bool at_standstill(float pitch) { return !(std::isfinite(pitch) && pitch >= kStandstillPitch); }

float finite_or(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

// Stands in when no device can be opened: the engine still keeps every source's state.
class SilentAudio : public AudioBackend {
 public:
  void update(Scene&) override {}
};

class OpenAlAudio : public AudioBackend {
 public:
  OpenAlAudio(ALCdevice* device, ALCcontext* context, Log& log)
      : device_(device), context_(context), log_(log) {
    can_disconnect_ = alcIsExtensionPresent(device, "ALC_EXT_disconnect") == ALC_TRUE;
    if (alIsExtensionPresent("AL_SOFT_deferred_updates") == AL_TRUE) {
      defer_updates_ =
          reinterpret_cast<LPALDEFERUPDATESSOFT>(alGetProcAddress("alDeferUpdatesSOFT"));
      process_updates_ =
          reinterpret_cast<LPALPROCESSUPDATESSOFT>(alGetProcAddress("alProcessUpdatesSOFT"));
      if (!defer_updates_ || !process_updates_) defer_updates_ = nullptr;
    }
  }
  ~OpenAlAudio() override;

  void update(Scene& scene) override;
  void source_removed(AudioSource& s) override;
  void set_master_volume(float v) override;
  OpenAlStats stats() const;

 private:
  struct Voice {
    ALuint source = 0;  // 0: none could be had yet
    const AudioClip* clip = nullptr;
    uint64_t serial = kNeverPlayed;
    uint64_t seen = 0;  // the frame it was last visited
    bool started = false;
    bool paused = false;  // held at a standstill (pitch 0), to resume where it stopped
    float reach = 0;      // the most it can add to a speaker: clip peak x gain x share
    float pitch = -1, gain = -1;
    int looping = -1, relative = -1;
  };
  struct Buffer {
    std::weak_ptr<AudioClip> owner;
    ALuint id = 0;
    size_t frames = 0;
    int rate = 0;
    float peak = 0;  // the largest sample magnitude as uploaded
  };

  void sync(AudioSource& s);
  void place(Voice& v, const AudioSource& s);
  void hold_or_resume(Voice& v, bool standstill);
  ALuint buffer_for(const std::shared_ptr<AudioClip>& clip);
  ALuint take_source();
  void release(Voice& v);
  void collect_buffers();
  void place_listener(Scene& scene);
  void keep_below_full_scale();

  bool device_lost();

  ALCdevice* device_;
  ALCcontext* context_;
  Log& log_;
  bool can_disconnect_ = false;
  LPALDEFERUPDATESSOFT defer_updates_ = nullptr;  // both or neither
  LPALPROCESSUPDATESSOFT process_updates_ = nullptr;
  bool lost_ = false;
  std::unordered_map<const AudioSource*, Voice> voices_;
  std::unordered_map<const AudioClip*, Buffer> buffers_;
  std::vector<ALuint> free_sources_;
  std::vector<int16_t> scratch_;
  uint64_t frame_ = 0;
  float master_ = 1.0f;         // the game's master volume
  float mix_gain_ = kHeadroom;  // the level the mix is played at now, before the master volume
  bool source_limit_reached_ = false;
  long starts_ = 0;
};

OpenAlAudio::~OpenAlAudio() {
  alcMakeContextCurrent(context_);
  for (auto& [src, v] : voices_)
    if (v.source) free_sources_.push_back(v.source);
  for (ALuint s : free_sources_) {
    alSourceStop(s);
    alSourcei(s, AL_BUFFER, 0);
    alDeleteSources(1, &s);
  }
  for (auto& [clip, b] : buffers_) alDeleteBuffers(1, &b.id);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

// A device can go away while the game runs (headphones unplugged): then say so once and carry
// on silently, as when there was no device at all.
bool OpenAlAudio::device_lost() {
  if (lost_ || !can_disconnect_ || frame_ % 30 != 0) return lost_;
  ALCint connected = 1;
  alcGetIntegerv(device_, ALC_CONNECTED, 1, &connected);
  if (!connected) {
    lost_ = true;
    log_.warning("the audio device was lost: the game runs silent");
  }
  return lost_;
}

void OpenAlAudio::update(Scene& scene) {
  alcMakeContextCurrent(context_);
  ++frame_;
  if (device_lost()) return;
  place_listener(scene);
  // Every change of the frame reaches the device at once: a sound started here and the lower
  // level that makes room for it are heard together.
  if (defer_updates_) defer_updates_();
  for (AudioSource* s : scene.audio_sources())
    if (s && s->is_active()) sync(*s);
  // Sources not visited are inactive or gone: silence them and give their AL source back.
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (it->second.seen != frame_) {
      release(it->second);
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
  keep_below_full_scale();
  if (defer_updates_) process_updates_();
  collect_buffers();
}

void OpenAlAudio::keep_below_full_scale() {
  float reach = 0;
  for (auto& [src, v] : voices_)
    if (v.source && v.started && !v.paused) reach += v.reach;
  float fits = reach > 0 ? kCeiling / reach : kHeadroom;
  float gain = std::min({kHeadroom, fits, mix_gain_ * kRecovery});
  if (gain != mix_gain_) {
    mix_gain_ = gain;
    alListenerf(AL_GAIN, mix_gain_ * master_);
  }
}

void OpenAlAudio::sync(AudioSource& s) {
  Voice& v = voices_[&s];
  v.seen = frame_;
  if (!v.source) {
    v.source = take_source();
    if (!v.source) return;
    v.serial = s.is_playing() ? kNeverPlayed : s.play_serial();
  }
  const AudioClip* clip = s.clip.get();
  const bool want = s.is_playing() && clip && !clip->samples.empty();
  // Uploads on first use; replaced samples are uploaded again (which unbinds the old ones).
  const ALuint buffer = buffer_for(s.clip);
  if (clip != v.clip) {
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, static_cast<ALint>(buffer));
    v.clip = clip;
    v.started = false;
    v.paused = false;
    if (want) v.serial = kNeverPlayed;  // a new clip under a playing source starts it
  }
  place(v, s);
  if (!want) {
    if (v.started) alSourceStop(v.source);
    v.started = false;
    v.paused = false;
    v.serial = s.play_serial();
    return;
  }
  if (s.play_serial() == v.serial) {  // already playing this request
    hold_or_resume(v, at_standstill(s.pitch));
    return;
  }
  v.serial = s.play_serial();
  v.paused = false;
  alSourceStop(v.source);
  // A source first seen well into its clip joins where the engine's clock says it is.
  float pos = s.play_position();
  if (pos > 0.1f && pos < clip->length()) alSourcef(v.source, AL_SEC_OFFSET, pos);
  alSourcePlay(v.source);
  v.started = true;
  ++starts_;
  hold_or_resume(v, at_standstill(s.pitch));
}

void OpenAlAudio::hold_or_resume(Voice& v, bool standstill) {
  if (standstill == v.paused) return;
  if (standstill)
    alSourcePause(v.source);
  else
    alSourcePlay(v.source);  // a paused source goes on from where it was held
  v.paused = standstill;
}

// Pitch, gain, looping and position; AL calls only for what changed.
void OpenAlAudio::place(Voice& v, const AudioSource& s) {
  float pitch = std::clamp(finite_or(s.pitch, 1.0f), kMinPitch, kMaxPitch);
  float gain = std::max(0.0f, finite_or(s.volume, 0.0f));
  int looping = s.loop ? 1 : 0, relative = s.spatial ? 0 : 1;
  if (pitch != v.pitch) alSourcef(v.source, AL_PITCH, v.pitch = pitch);
  if (gain != v.gain) alSourcef(v.source, AL_GAIN, v.gain = gain);
  auto b = v.clip ? buffers_.find(v.clip) : buffers_.end();
  v.reach =
      (b != buffers_.end() ? b->second.peak : 1.0f) * gain * (s.spatial ? 1.0f : kCentredShare);
  if (looping != v.looping) alSourcei(v.source, AL_LOOPING, v.looping = looping);
  if (relative != v.relative) {
    alSourcei(v.source, AL_SOURCE_RELATIVE, v.relative = relative);
    if (relative) alSource3f(v.source, AL_POSITION, 0, 0, 0);
  }
  if (!relative) {
    // The engine's z runs forward, OpenAL's backward.
    Vec3 p = s.transform().position();
    alSource3f(v.source, AL_POSITION, p.x, p.y, -p.z);
  }
}

void OpenAlAudio::place_listener(Scene& scene) {
  Camera* cam = main_camera(scene);
  if (!cam) return;
  Vec3 p = cam->transform().position();
  Vec3 f = cam->transform().forward(), u = cam->transform().up();
  ALfloat orientation[6] = {f.x, f.y, -f.z, u.x, u.y, -u.z};
  alListener3f(AL_POSITION, p.x, p.y, -p.z);
  alListenerfv(AL_ORIENTATION, orientation);
}

ALuint OpenAlAudio::buffer_for(const std::shared_ptr<AudioClip>& clip) {
  if (!clip || clip->samples.empty() || clip->sample_rate <= 0) return 0;
  Buffer& b = buffers_[clip.get()];
  if (b.id && b.owner.lock() == clip && b.frames == clip->samples.size() &&
      b.rate == clip->sample_rate)
    return b.id;
  if (!b.id) {
    alGetError();
    alGenBuffers(1, &b.id);
    if (alGetError() != AL_NO_ERROR) {
      buffers_.erase(clip.get());
      return 0;
    }
  } else {
    // Same address, new samples (or a new clip where an old one lived): detach, then refill.
    for (auto& [src, v] : voices_)
      if (v.source && v.clip == clip.get()) {
        alSourceStop(v.source);
        alSourcei(v.source, AL_BUFFER, 0);
        v.clip = nullptr;
        v.started = false;
        v.paused = false;
      }
  }
  scratch_.resize(clip->samples.size());
  float peak = 0;
  for (size_t i = 0; i < scratch_.size(); ++i) {
    float x = std::clamp(finite_or(clip->samples[i], 0.0f), -1.0f, 1.0f);
    peak = std::max(peak, std::fabs(x));
    scratch_[i] = static_cast<int16_t>(std::lround(x * 32767.0f));
  }
  b.peak = peak;
  alBufferData(b.id, AL_FORMAT_MONO16, scratch_.data(),
               static_cast<ALsizei>(scratch_.size() * sizeof(int16_t)), clip->sample_rate);
  b.owner = clip;
  b.frames = clip->samples.size();
  b.rate = clip->sample_rate;
  return b.id;
}

ALuint OpenAlAudio::take_source() {
  if (!free_sources_.empty()) {
    ALuint s = free_sources_.back();
    free_sources_.pop_back();
    return s;
  }
  if (source_limit_reached_) return 0;
  ALuint s = 0;
  alGetError();
  alGenSources(1, &s);
  if (alGetError() != AL_NO_ERROR) {
    source_limit_reached_ = true;  // the device has no more: the rest stay unheard
    return 0;
  }
  // Spatial sounds keep full loudness within a few units, about the camera's distance.
  alSourcef(s, AL_REFERENCE_DISTANCE, kFullLoudnessDistance);
  return s;
}

void OpenAlAudio::release(Voice& v) {
  if (!v.source) return;
  alSourceStop(v.source);
  alSourcei(v.source, AL_BUFFER, 0);
  alSourcei(v.source, AL_LOOPING, 0);
  v.paused = false;
  free_sources_.push_back(v.source);
  v.source = 0;
  source_limit_reached_ = false;
}

void OpenAlAudio::source_removed(AudioSource& s) {
  auto it = voices_.find(&s);
  if (it == voices_.end()) return;
  alcMakeContextCurrent(context_);
  release(it->second);
  voices_.erase(it);
}

// Clips nobody holds any more give their buffer back, once no AL source is bound to it.
void OpenAlAudio::collect_buffers() {
  for (auto it = buffers_.begin(); it != buffers_.end();) {
    bool bound = false;
    if (it->second.owner.expired())
      for (auto& [src, v] : voices_) bound = bound || (v.source && v.clip == it->first);
    if (it->second.owner.expired() && !bound) {
      alDeleteBuffers(1, &it->second.id);
      it = buffers_.erase(it);
    } else {
      ++it;
    }
  }
}

void OpenAlAudio::set_master_volume(float v) {
  alcMakeContextCurrent(context_);
  master_ = std::clamp(finite_or(v, 1.0f), 0.0f, 1.0f);
  alListenerf(AL_GAIN, mix_gain_ * master_);
}

OpenAlStats OpenAlAudio::stats() const {
  alcMakeContextCurrent(context_);
  OpenAlStats st;
  st.device_open = true;
  st.buffers = static_cast<int>(buffers_.size());
  st.starts = starts_;
  st.mix_gain = mix_gain_;
  for (auto& [src, v] : voices_) {
    if (!v.source) continue;
    ++st.sources;
    ALint state = 0;
    alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) ++st.playing;
    if (state == AL_PAUSED) ++st.paused;
  }
  return st;
}

std::unique_ptr<AudioBackend> open(Log& log, const char* device_name) {
  ALCdevice* device = alcOpenDevice(device_name);
  if (!device) {
    log.warning(std::string("no audio device could be opened") +
                (device_name ? std::string(" (\"") + device_name + "\")" : std::string()) +
                ": the game runs silent");
    return std::make_unique<SilentAudio>();
  }
  // The library's output limiter catches the rare moment when the music, the engines and a pile
  // of blasts add up past full scale: asked for by name, as some builds leave it off for float
  // output (the wave writer's).
  std::vector<ALCint> attributes;
  if (alcIsExtensionPresent(device, "ALC_SOFT_output_limiter") == ALC_TRUE)
    attributes = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
  attributes.push_back(0);
  ALCcontext* context = alcCreateContext(device, attributes.data());
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    log.warning("the audio device could not be started: the game runs silent");
    return std::make_unique<SilentAudio>();
  }
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  alListenerf(AL_GAIN, kHeadroom);
  return std::make_unique<OpenAlAudio>(device, context, log);
}

}  // namespace

std::unique_ptr<AudioBackend> create_openal_audio(Log& log) {
  prepare_openal_environment();
  return open(log, nullptr);
}

std::unique_ptr<AudioBackend> create_openal_audio(Log& log, const std::string& device_name) {
  prepare_openal_environment();
  return open(log, device_name.c_str());
}

OpenAlStats openal_stats(const AudioBackend& backend) {
  if (auto* al = dynamic_cast<const OpenAlAudio*>(&backend)) return al->stats();
  return {};
}

}  // namespace gw
