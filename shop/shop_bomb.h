// The bomb icon of the shop's specials panel: it bobs, and while the mega bomb is owned or
// selected (`extra`, which the shop sets every frame it is open) it swells and glows in warm
// flickering colours; otherwise it stands at its own size in a plain grey tint. Outside the
// shop nothing sets `extra`, so it glows.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace game {

class shop_bomb : public gw::Component {
  GW_COMPONENT(shop_bomb)
 public:
  float sc = 0;        // the local scale (x) at the first run
  bool extra = true;   // glow
  gw::Vec3 start_pos;  // the local position at the first run

  static constexpr float kBob = 0.075f;       // height of the bob either way
  static constexpr float kBobSpeed = 3;       // radians per second
  static constexpr float kBobPhase = -1.25f;  // radians behind an extra life icon's bob

  void visit_fields(gw::FieldVisitor& v) override;
  void on_first_run() override;
  void on_frame() override;
};

}  // namespace game
