// An extra-life icon of the shop that bobs up and down about where it first stood.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace game {

class shop_life : public gw::Component {
  GW_COMPONENT(shop_life)
 public:
  gw::Vec3 start_pos;  // the local position at the first run

  static constexpr float kBob = 0.1f;    // height of the bob either way
  static constexpr float kBobSpeed = 3;  // radians per second

  void visit_fields(gw::FieldVisitor& v) override;
  void on_first_run() override;
  void on_frame() override;
};

}  // namespace game
