/*
 * Copies the main camera's rotation; without a camera the object keeps its own.
 */
#include "layout/face_camera.h"

#include "platform/render.h"

namespace content {

void face_camera::turn() {
  if (gw::Camera* c = gw::main_camera(scene())) transform().set_rotation(c->transform().rotation());
}

}  // namespace content
