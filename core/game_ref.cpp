/*
 * Keeps the controller as an untyped component reference, cast back on reading, and looks it up by
 * object name.
 */
#include "core/game_ref.h"

#include "core/game_core.h"
#include "platform/scene.h"

namespace game {

// This cast is unchecked, so it relies on the held component passing the test in accepts().
GameCore* GameRef::get() const { return static_cast<GameCore*>(get_any()); }

GameRef& GameRef::operator=(GameCore* g) {
  set_any(g);
  return *this;
}

bool GameRef::accepts(const gw::Component* c) const {
  return c == nullptr || dynamic_cast<const GameCore*>(c) != nullptr;
}

GameCore* find_game_core(gw::Scene& scene) {
  gw::GameObject* o = scene.find("GAME");
  return o ? o->get_component<GameCore>() : nullptr;
}

}  // namespace game
