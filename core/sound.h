// A one-shot sound object that removes itself: once the audio source on its own object has
// stopped playing, the object is destroyed. For sounds that outlive whatever made them (a sound
// left behind at a place), without anyone having to clean up after them. It has no fields.
#pragma once

#include "platform/component.h"

namespace game {

class sound : public gw::Component {
  GW_COMPONENT(sound)
 public:
  void on_frame() override;
};

}  // namespace game
