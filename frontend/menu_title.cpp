// The title menu: the tap-to-play label, the side panels (help, shop) that slide into view, the
// buttons and the sound and music switches.
#include "core/game.h"

namespace game {

void GAME::control_title_menu() {}
void GAME::title_buttons() {}
void GAME::show_title_switches() {}

}  // namespace game
