// Audio sources keep their playing state by the engine's unscaled clock, so is-playing answers
// the same with or without a sound device: a clip lasts its length divided by its pitch.
#include "platform/audio.h"

#include <cmath>

namespace gw {

namespace {

// The slowest pitch honoured; zero, negative or broken pitches play this slowly instead.
constexpr float kMinPitch = 1e-3f;

float effective_pitch(float pitch) {
  return std::isfinite(pitch) && pitch > kMinPitch ? pitch : kMinPitch;
}

}  // namespace

void AudioSource::play() {
  if (!clip || !(clip->length() > 0.0f)) {
    playing_ = false;
    position_ = 0;
    return;
  }
  playing_ = true;
  position_ = 0;
  ++serial_;
}

void AudioSource::stop() {
  playing_ = false;
  position_ = 0;
}

void AudioSource::on_created() {
  if (play_on_create) play();
}

void AudioSource::on_disabled() { stop(); }

void AudioSource::advance(float dt) {
  if (!playing_) return;
  float len = clip ? clip->length() : 0.0f;
  if (!(len > 0.0f)) {
    stop();
    return;
  }
  if (!(dt > 0.0f) || !std::isfinite(dt)) return;
  position_ += dt * effective_pitch(pitch);
  if (position_ < len) return;
  if (loop) {
    position_ = std::fmod(position_, len);
  } else {
    stop();
  }
}

void AudioSource::visit_fields(FieldVisitor& v) {
  visit_enabled(v);
  v.field("clip", clip);
  v.field("volume", volume);
  v.field("pitch", pitch);
  v.field("loop", loop);
  v.field("play_on_create", play_on_create);
  v.field("spatial", spatial);
}

}  // namespace gw
