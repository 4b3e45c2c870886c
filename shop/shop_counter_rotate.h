// A counter icon of the shop that settles facing half round (yaw 180) and every 7.5 seconds of
// game time makes one full turn back into the same pose; it starts a full turn further back, so
// its first appearance turns one and a half times.
#pragma once

#include "platform/component.h"

namespace game {

class shop_counter_rotate : public gw::Component {
  GW_COMPONENT(shop_counter_rotate)
 public:
  float timer = 0;  // seconds to the next turn
  float Y = 0;      // current yaw, degrees

  static constexpr float kInterval = 7.5f;
  static constexpr float kRestYaw = 180;
  static constexpr float kEase = 3;

  void visit_fields(gw::FieldVisitor& v) override;
  void on_frame() override;
};

}  // namespace game
