// Keeps its object turned the way the main camera looks, so a text or sprite on it reads
// square-on from the screen whichever way the view has turned.
#pragma once

#include "platform/component.h"

namespace content {

class face_camera : public gw::Component {
  GW_COMPONENT(face_camera)
 public:
  void on_first_run() override { turn(); }
  void on_late_frame() override { turn(); }

 private:
  void turn();
};

}  // namespace content
