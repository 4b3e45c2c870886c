// Sound clips made of PCM samples, and the sources that play them. The engine keeps the playing
// state by its own clock (a clip plays for its length divided by its pitch, unaffected by the
// time scale); an audio backend (OpenAL, or none) makes it heard.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"

namespace gw {

class AudioClip {
 public:
  std::string name;
  int sample_rate = 44100;
  std::vector<float> samples;  // mono, -1 to 1
  float length() const {
    return sample_rate > 0 ? static_cast<float>(samples.size()) / sample_rate : 0.0f;
  }
};

class AudioSource : public Component {
  GW_COMPONENT(AudioSource)
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool play_on_create = false;
  bool spatial = false;  // false: heard the same wherever it is

  void play();
  void stop();
  bool is_playing() const { return playing_; }
  // Seconds into the clip.
  float play_position() const { return position_; }
  // Counts a play request, so a backend can restart the sound even when it was already playing.
  uint64_t play_serial() const { return serial_; }

  void on_created() override;
  void on_disabled() override;
  // Called by the engine once per frame with the unscaled frame time.
  void advance(float dt);
  void visit_fields(FieldVisitor& v) override;

 private:
  bool playing_ = false;
  float position_ = 0;
  uint64_t serial_ = 0;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Brings the device in line with every audio source's state; once per frame.
  virtual void update(Scene& scene) = 0;
  virtual void source_removed(AudioSource&) {}
  virtual void set_master_volume(float) {}
};

}  // namespace gw
