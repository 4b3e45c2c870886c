// Sound effects go through a small pool of audio sources taken in strict rotation, so several
// effects can overlap; when more start than the pool holds, the oldest is cut off.
#include "core/field_lists.h"
#include "core/game_core.h"

namespace game {

float effect_loudness(const AudioState::Sounds& snd, const std::shared_ptr<gw::AudioClip>& clip) {
  if (!clip) return kEffectLoudness;
  if (clip == snd.s_turn_angle) return 0.35f;
  if (clip == snd.s_start_game) return 0.25f;
  if (clip == snd.s_ice_up) return 0.5f;
  if (clip == snd.s_take_heart) return 0.6f;
  return kEffectLoudness;
}

gw::AudioSource* GameCore::GetAudioSource() {
  if (audio_src.empty()) return nullptr;  // no pool: effects are silent
  cur_audio_src += 1;
  if (cur_audio_src < 0 || cur_audio_src >= static_cast<int>(audio_src.size())) cur_audio_src = 0;
  return audio_src[cur_audio_src].get();
}

void GameCore::s_play(const std::shared_ptr<gw::AudioClip>& a_clip) {
  gw::AudioSource* s = GetAudioSource();
  if (!s) return;
  s->clip = a_clip;
  s->play();
  s->pitch = 1;
  s->volume = volume * effect_loudness(snd, a_clip);
}

void GameCore::s_play_pitch(const std::shared_ptr<gw::AudioClip>& a_clip, float pitch) {
  gw::AudioSource* s = GetAudioSource();
  if (!s) return;
  s->clip = a_clip;
  s->play();
  s->pitch = pitch;
  s->volume = volume * kEffectLoudness;
}

namespace {
void visit_sounds(gw::FieldVisitor& v, AudioState::Sounds& s) {
  v.field("snd.GOsound", s.GOsound);
#define GW_VISIT_SOUND(name, maker) v.field("snd." #name, s.name);
  GW_EFFECT_SOUNDS(GW_VISIT_SOUND)
#undef GW_VISIT_SOUND
}
constexpr gw::FieldRange<int> kPoolIndex{0, kMaxListLength};
}  // namespace

void AudioState::visit_audio_fields(gw::FieldVisitor& v) {
  visit_sounds(v, snd);
  visit_count(v, "audio_src", audio_src_count_, audio_src);
  for (size_t i = 0; i < audio_src.size(); ++i) v.field(list_item("audio_src", i), audio_src[i]);
  v.field("cur_audio_src", cur_audio_src, kPoolIndex);
  v.field("music", music);
  v.field("cur_music", cur_music, kListIndex);
  v.field("volume", volume);
  v.field("sound_on", sound_on);
  v.field("music_on", music_on);
}

}  // namespace game
