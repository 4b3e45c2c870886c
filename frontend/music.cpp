// The music: the playlist on the controller's own audio source, played one tune after another,
// forever. The frame step is the last of the frame. Switching music off silences the player but
// never stops it, so the playlist keeps moving on as the tunes end.
#include "core/field_lists.h"
#include "core/game.h"
#include "core/stored_settings.h"

namespace game {

void GAME::visit_music_fields(gw::FieldVisitor& v) {
  v.field("music", music);
  v.field("cur_music", cur_music, kListIndex);
}

void GAME::control_music() {
  volume = sound_on ? 1.0f : 0.0f;  // every later effect follows the switch, whoever changed it
  auto* player = get_component<gw::AudioSource>();
  if (!player) return;
  // The switch displays set the player's volume too; doing it here keeps the switch heard
  // in every state, with or without a screen that shows it.
  player->volume = music_on ? 1.0f : 0.0f;
  if (player->is_playing()) return;
  if (music.empty()) return;  // no playlist: nothing to index, the game plays without music
  cur_music += 1;
  if (cur_music < 0 || cur_music > static_cast<int>(music.size()) - 1) cur_music = 0;
  player->clip = music[cur_music];
  player->play();
}

void GAME::switch_sound(bool on) {
  sound_on = on;
  stored::save_switch(settings(), stored::kSound, on);
  volume = on ? 1.0f : 0.0f;
  click();
}

void GAME::switch_music(bool on) {
  music_on = on;
  stored::save_switch(settings(), stored::kMusic, on);
  click();
}

void GAME::show_switches(const gw::ObjRef& sound_on_face, const gw::ObjRef& sound_off_face,
                         const gw::ObjRef& music_on_face, const gw::ObjRef& music_off_face) {
  if (auto* player = get_component<gw::AudioSource>()) player->volume = music_on ? 1.0f : 0.0f;
  set_active(music_on_face, music_on);
  set_active(music_off_face, !music_on);
  set_active(sound_off_face, !sound_on);
  set_active(sound_on_face, sound_on);
}

}  // namespace game
