// Sound effects go through a small pool of audio sources taken in strict rotation, so several
// effects can overlap; when more start than the pool holds, the oldest is cut off.
#include "core/game.h"

namespace game {

namespace {
constexpr float kEffectLoudness = 0.7f;
}

gw::AudioSource* GAME::GetAudioSource() {
  if (audio_src.empty()) return nullptr;  // no pool: effects are silent
  cur_audio_src += 1;
  if (cur_audio_src < 0 || cur_audio_src >= static_cast<int>(audio_src.size())) cur_audio_src = 0;
  return audio_src[cur_audio_src].get();
}

void GAME::s_play(const std::shared_ptr<gw::AudioClip>& a_clip) {
  gw::AudioSource* s = GetAudioSource();
  if (!s) return;
  s->clip = a_clip;
  s->play();
  s->pitch = 1;
  s->volume = volume * kEffectLoudness;
  // A few clips have loudness of their own.
  if (!a_clip) return;
  if (a_clip == snd.s_turn_angle)
    s->volume = volume * 0.35f;
  else if (a_clip == snd.s_start_game)
    s->volume = volume * 0.25f;
  else if (a_clip == snd.s_ice_up)
    s->volume = volume * 0.5f;
  else if (a_clip == snd.s_take_heart)
    s->volume = volume * 0.6f;
}

void GAME::s_play_pitch(const std::shared_ptr<gw::AudioClip>& a_clip, float pitch) {
  gw::AudioSource* s = GetAudioSource();
  if (!s) return;
  s->clip = a_clip;
  s->play();
  s->pitch = pitch;
  s->volume = volume * kEffectLoudness;
}

}  // namespace game
