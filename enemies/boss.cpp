// The boss: a rival bike that rides the boss zones and drops bombs. The frame step is called
// after the hearts; its body comes with the boss itself.
#include "core/game.h"

namespace game {

void GAME::visit_boss_fields(gw::FieldVisitor& v) {
  v.field("boss", boss);
  v.field("boss_source", boss_source);
  v.field("bomb_source", bomb_source);
  v.field("boss_b_timer", boss_b_timer);
  v.field("boss_b_count", boss_b_count);
  v.field("boss_flag", boss_flag);
  v.field("test_boss_mode", test_boss_mode);
}

void GAME::control_boss() {}

}  // namespace game
