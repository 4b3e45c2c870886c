// The music: the playlist on the controller's own audio source, played one tune after another,
// forever. The frame step is the last of the frame. Switching music off silences the player but
// never stops it, so the playlist keeps moving on as the tunes end.
#include "core/stored_settings.h"
#include "frontend/game_frontend.h"
#include "frontend/options_panel.h"

namespace game {

void GameFrontend::control_music() {
  // Every later effect follows the switch and the options' loudness, whoever changed them.
  const OptionsPanel* options = get_component<OptionsPanel>();
  volume = sound_on ? (options ? options->sound_level() : 1.0f) : 0.0f;
  auto* player = get_component<gw::AudioSource>();
  if (!player) return;
  // The switch displays set the player's volume too; doing it here keeps the switch heard
  // in every state, with or without a screen that shows it.
  // A video the game draws has a sound of its own: the music keeps quiet under it.
  const float tune = options ? options->music_level() : 1.0f;
  player->volume = music_on && !video_on_screen() ? tune : 0.0f;
  if (player->is_playing()) return;
  if (music.empty()) return;  // no playlist: nothing to index, the game plays without music
  cur_music += 1;
  if (cur_music < 0 || cur_music > static_cast<int>(music.size()) - 1) cur_music = 0;
  player->clip = music[cur_music];
  player->play();
}

void GameFrontend::switch_sound(bool on) {
  sound_on = on;
  stored::save_switch(settings(), stored::kSound, on);
  const OptionsPanel* options = get_component<OptionsPanel>();
  volume = on ? (options ? options->sound_level() : 1.0f) : 0.0f;
  click();
}

void GameFrontend::switch_music(bool on) {
  music_on = on;
  stored::save_switch(settings(), stored::kMusic, on);
  click();
}

void GameFrontend::show_switches(const gw::ObjRef& sound_on_face, const gw::ObjRef& sound_off_face,
                                 const gw::ObjRef& music_on_face,
                                 const gw::ObjRef& music_off_face) {
  if (auto* player = get_component<gw::AudioSource>()) player->volume = music_on ? 1.0f : 0.0f;
  set_active(music_on_face, music_on);
  set_active(music_off_face, !music_on);
  set_active(sound_off_face, !sound_on);
  set_active(sound_on_face, sound_on);
}

}  // namespace game
