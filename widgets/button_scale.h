// Eases its object's local scale back to a rest scale every frame. Menu code hides a button by
// zeroing its scale; this grows it back to full size with a time constant of about a tenth of a
// second, whatever the frame rate, and never past the rest scale. In a pause it holds still.
#pragma once

#include "platform/component.h"

namespace game {

class button_scale : public gw::Component {
  GW_COMPONENT(button_scale)
 public:
  gw::Vec3 start_scale;  // the rest scale

  // How fast the easing closes the gap: the share of it closed per second of frame time.
  static constexpr float kEase = 10;

  void visit_fields(gw::FieldVisitor& v) override;
  void on_frame() override;
};

}  // namespace game
