// Oil: the slicks laid on a recycled plane that make the bike slide. Called by the population
// scheduler; the bodies come with the oil itself.
#include "core/game.h"

namespace game {

void GAME::visit_oil_fields(gw::FieldVisitor& v) { v.field("OIL", OIL); }

void GAME::update_oil(gw::GameObject& /*gr_plane*/) {}
gw::GameObject* GAME::add_OIL(gw::Vec3 /*Pos*/) { return nullptr; }

}  // namespace game
