// The boss's big head: a nodding wobble around seven degrees of pitch, as if too heavy to hold.
#pragma once

#include "platform/component.h"

namespace game {

class boss_head : public gw::Component {
  GW_COMPONENT(boss_head)
 public:
  void on_frame() override;
};

}  // namespace game
