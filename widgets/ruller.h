// Keeps a long ground strip under a camera that travels along x: each frame the strip stands on
// the multiple of 20 nearest the camera's x (the even multiple when the camera is exactly half way
// between two), at y and z 0. It moves in whole steps of 20, so a strip whose pattern repeats
// every 20 units looks as if it never moved.
#pragma once

#include "platform/component.h"

namespace game {

class ruller : public gw::Component {
  GW_COMPONENT(ruller)
 public:
  gw::ObjRef CameraT;  // the camera whose position is followed

  static constexpr float kGrid = 20;

  // The multiple of kGrid nearest x, ties to the even multiple.
  static float snap(float x);

  void visit_fields(gw::FieldVisitor& v) override;
  void on_frame() override;
};

}  // namespace game
