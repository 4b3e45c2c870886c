// The music: the playlist, played one tune after another while music is switched on. The frame
// step is the last of the frame; its body comes with the music player.
#include "core/game.h"

namespace game {

void GAME::visit_music_fields(gw::FieldVisitor& v) {
  v.field("music", music);
  v.field("cur_music", cur_music);
}

void GAME::control_music() {}

}  // namespace game
