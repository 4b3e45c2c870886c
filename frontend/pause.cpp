// The pause screen and its way back to the start. The frame step runs after the device keys;
// its body comes with the pause screen itself.
#include "core/game.h"

namespace game {

void GAME::visit_pause_fields(gw::FieldVisitor& v) {
  v.field("_pause", _pause);
  v.field("restart_from_start", restart_from_start);
  v.field("Queting", Queting);
}

void GAME::control_pause() {}

}  // namespace game
