// The marker over a bomb the player may pick up: an arrow that pops up over the newest unarmed
// bomb lying on a ground plane, bobs and swings its yaw between 25 and 65 degrees, and shrinks
// away once nothing is left to pick up. A carried bomb has no parent and is not marked; the
// aiming arrow over a carried bomb is another object, moved by the camera step.
#pragma once

#include "platform/component.h"

namespace game {

class bomb_arrow : public gw::Component {
  GW_COMPONENT(bomb_arrow)
 public:
  float size = 0;      // target size: kShownSize while there is a bomb to mark
  float size_go = 0;   // current size, eased toward size
  gw::ObjRef oldbomb;  // the bomb marked in the previous frame
  gw::ObjRef bbomb;    // the bomb marked in this frame

  static constexpr float kShownSize = 2.5f;
  static constexpr float kPopFrom = -2;  // a new bomb's marker grows from below nothing

  void visit_fields(gw::FieldVisitor& v) override;
  void on_late_frame() override;
};

}  // namespace game
