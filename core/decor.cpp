// Decor: the scenery laid on a recycled plane, from the templates of its zone colour and from the
// ones every zone shares. Called by the population scheduler; the bodies come with the decor.
#include "core/field_lists.h"
#include "core/game.h"

namespace game {

void GAME::visit_decor_fields(gw::FieldVisitor& v) {
  visit_count(v, "zone", zone_count_, zone);
  for (size_t i = 0; i < zone.size(); ++i) v.field(list_item("zone", i, "decor"), zone[i].decor);
  v.field("universal_decor", universal_decor);
}

void GAME::update_decor(gw::GameObject& /*Gr_plane*/, int /*_zone*/) {}
void GAME::update_universal_decor(gw::GameObject& /*Gr_plane*/, int /*_zone*/) {}

}  // namespace game
