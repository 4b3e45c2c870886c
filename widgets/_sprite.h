// A billboard that looks at the camera: late in each frame, after the camera has moved, its object
// turns its forward axis toward the main camera's position. Up stays toward the world's up.
#pragma once

#include "platform/component.h"

namespace game {

class _sprite : public gw::Component {
  GW_COMPONENT(_sprite)
 public:
  gw::ObjRef cam;  // the object named "Main Camera", found again whenever it is gone

  void visit_fields(gw::FieldVisitor& v) override;
  void on_first_run() override;
  void on_late_frame() override;
};

// The scene's object named "Main Camera", or null.
gw::GameObject* find_main_camera_object(gw::Scene& scene);

}  // namespace game
