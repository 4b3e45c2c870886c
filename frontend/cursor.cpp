/*
 * Works the answer out afresh on each call, keeping no state.
 */
#include "frontend/cursor.h"

#include "frontend/game_frontend.h"

namespace game {

namespace {
// An active object under an inactive parent counts as not shown.
bool shown(const gw::ObjRef& o) { return o && o->active_in_hierarchy(); }
}  // namespace

bool cursor_hidden(const GameFrontend& g) {
  const bool riding = g._moto && g._moto->rides && !g._moto->stay;
  return riding && !g.pause && !shown(g.menu) && !shown(g.Queting) && !shown(g.btn_gw2_promo);
}

}  // namespace game
