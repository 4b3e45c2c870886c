// A weak reference to the game controller that headers can hold without seeing its class:
// the controller's header includes the bike's, so the bike's cannot include it back.
#pragma once

#include "platform/ref.h"

namespace gw {
class Scene;
}

namespace game {

class GAME;

class GameRef : public gw::AnyCompRef {
 public:
  GameRef() = default;
  GAME* get() const;
  GAME* operator->() const { return get(); }
  GAME& operator*() const { return *get(); }
  GameRef& operator=(GAME* g);
  bool accepts(const gw::Component* c) const override;
};

// The controller on the scene object named "GAME", or null when there is none.
GAME* find_game(gw::Scene& scene);

}  // namespace game
