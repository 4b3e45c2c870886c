// Skeletons on the track and the score they bring: laying them on a recycled plane, running them
// over, and the kill combo's timer. The steps are called from their places in the frame and the
// population scheduler; their bodies come with the skeletons themselves.
#include "core/game.h"

namespace game {

void GAME::visit_skeleton_fields(gw::FieldVisitor& v) {
  v.field("skelet", skelet);
  v.field("skelet_prts", skelet_prts);
  v.field("skelet_prts2", skelet_prts2);
}

void GAME::update_skelets(gw::GameObject& /*Gr_plane*/, int /*_zone*/) {}
void GAME::control_skelets() {}
void GAME::kill_skelet(gw::GameObject& /*skelet*/) {}
void GAME::control_SC() {}

}  // namespace game
