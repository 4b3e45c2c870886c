/*
 * Casts the untyped component reference to GAME and finds the controller by object name, where the
 * full class is visible.
 */
#include "core/game_ref.h"

#include "core/game.h"
#include "platform/scene.h"

namespace game {

GAME* GameRef::get() const { return static_cast<GAME*>(get_any()); }

GameRef& GameRef::operator=(GAME* g) {
  set_any(g);
  return *this;
}

bool GameRef::accepts(const gw::Component* c) const {
  // get() casts without checking, so anything but null or a GAME must be refused here.
  return c == nullptr || dynamic_cast<const GAME*>(c) != nullptr;
}

GAME* find_game(gw::Scene& scene) {
  gw::GameObject* o = scene.find("GAME");
  return o ? o->get_component<GAME>() : nullptr;
}

}  // namespace game
