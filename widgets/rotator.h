// Turns its object about the vertical axis of the world at 50 degrees per second of game time,
// so it stands still while the game is paused.
#pragma once

#include "platform/component.h"

namespace game {

class rotator : public gw::Component {
  GW_COMPONENT(rotator)
 public:
  static constexpr float kDegreesPerSecond = 50;

  void on_frame() override;
};

}  // namespace game
