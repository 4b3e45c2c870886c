// A weak reference to the game controller that headers can hold without seeing its class. It
// reaches the ride's part of the controller (GameCore), which is all a component below the
// controller may read.
#pragma once

#include "platform/ref.h"

namespace gw {
class Scene;
}

namespace game {

class GameCore;

class GameRef : public gw::AnyCompRef {
 public:
  GameRef() = default;
  GameCore* get() const;
  GameCore* operator->() const { return get(); }
  GameCore& operator*() const { return *get(); }
  GameRef& operator=(GameCore* g);
  bool accepts(const gw::Component* c) const override;
};

// The ride's part of the controller on the scene object named "GAME", or null when there is none.
GameCore* find_game_core(gw::Scene& scene);

}  // namespace game
