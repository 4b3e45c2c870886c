// The game's sound: every effect clip, the pool of sources they play on, the music playlist and
// the sound and music switches. Effects play through GameCore::s_play (sound_pool.cpp).
#pragma once

#include <memory>
#include <vector>

#include "core/sound_names.h"
#include "platform/audio.h"
#include "platform/fields.h"
#include "platform/ref.h"

namespace game {

struct AudioState {
  // Every effect clip (core/sound_names.h), played through s_play / s_play_pitch.
  struct Sounds {
    gw::ObjRef GOsound;  // not read
#define GW_SOUND_FIELD(name, maker) std::shared_ptr<gw::AudioClip> name;
    GW_EFFECT_SOUNDS(GW_SOUND_FIELD)
#undef GW_SOUND_FIELD
  };
  Sounds snd;
  std::vector<gw::CompRef<gw::AudioSource>> audio_src;  // the effect pool
  int cur_audio_src = 0;
  std::vector<std::shared_ptr<gw::AudioClip>> music;  // the playlist
  int cur_music = 100;
  float volume = 1;
  bool sound_on = true;
  bool music_on = true;

  void visit_audio_fields(gw::FieldVisitor& v);

 private:
  int audio_src_count_ = 0;  // the count of `audio_src` while it is listed (field_lists.h)
};

// The loudness an effect plays at through the pool, before the sound switch: most at
// kEffectLoudness, a few clips of the record at their own (sound_pool.cpp). A pitched effect
// always plays at kEffectLoudness.
constexpr float kEffectLoudness = 0.8f;
float effect_loudness(const AudioState::Sounds& snd, const std::shared_ptr<gw::AudioClip>& clip);

}  // namespace game
