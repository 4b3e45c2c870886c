/*
 * Lists the component's fields by name, copies by hand the two members that list omits, and looks
 * the game up only if unset.
 */
#include "frontend/FB.h"

namespace game {

void _FB::visit_fields(gw::FieldVisitor& v) {
  v.field("boss_shot", boss_shot);
  v.field("some_shot", some_shot);
  v.field("added_score", added_score);
  v.field("timer", timer);
  v.field("_GM", _GM);
}

void _FB::copy_extra_from(const gw::Component& src) {
  const auto& o = static_cast<const _FB&>(src);
  RT = o.RT;
  screenShot = o.screenShot;
}

void _FB::on_first_run() {
  if (!_GM) _GM = find_game(scene());
}

}  // namespace game
