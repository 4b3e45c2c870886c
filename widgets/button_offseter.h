// Eases its object's local position back to a rest position every frame. Menu code pushes a
// button aside (an offset added to its position); this brings it home with a time constant of
// about a tenth of a second, whatever the frame rate, and never past the rest position. In a
// pause it holds still.
#pragma once

#include "platform/component.h"

namespace game {

class button_offseter : public gw::Component {
  GW_COMPONENT(button_offseter)
 public:
  gw::Vec3 start_pos;  // the rest position, in the parent's frame

  // How fast the easing closes the gap: the share of it closed per second of frame time.
  static constexpr float kEase = 10;

  void visit_fields(gw::FieldVisitor& v) override;
  void on_frame() override;
};

}  // namespace game
