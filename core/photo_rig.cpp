#include "core/photo_rig.h"

namespace game {

void PhotoRig::visit_fields(gw::FieldVisitor& v) {
  v.field("boss_shot", boss_shot);
  v.field("some_shot", some_shot);
  v.field("added_score", added_score);
  v.field("timer", timer);
  v.field("_GM", controller);
}

void PhotoRig::copy_extra_from(const gw::Component& src) {
  const auto& o = static_cast<const PhotoRig&>(src);
  RT = o.RT;
  screenShot = o.screenShot;
}

void PhotoRig::on_first_run() {
  if (!controller) controller = find_game_core(scene());
}

void PhotoRig::my_share() {}

}  // namespace game
