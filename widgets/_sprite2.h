// A billboard that turns with the camera: late in each frame its object takes the main camera's
// world rotation, so a flat sign faces the screen square-on wherever it stands in the view.
#pragma once

#include "platform/component.h"

namespace game {

class _sprite2 : public gw::Component {
  GW_COMPONENT(_sprite2)
 public:
  gw::ObjRef cam;  // the object named "Main Camera", found again whenever it is gone

  void visit_fields(gw::FieldVisitor& v) override;
  void on_first_run() override;
  void on_late_frame() override;
};

}  // namespace game
