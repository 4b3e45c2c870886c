// The camera rig that follows the bike and turns with the track, the turn signs, the start guide,
// and the photo rig that takes the run's pictures. The step is GameCore::control_camera(), late
// in the frame (camera.cpp).
#pragma once

#include "core/photo_rig.h"
#include "platform/fields.h"
#include "platform/ref.h"

namespace game {

struct CameraState {
  gw::ObjRef cam;  // the rig; child "cam_root"
  float cam2ang = 90;
  float cam_ang = 90;
  float cam_ang_go = 90;
  bool turn_cam_on = true;
  float turn_timer = 0;
  gw::ObjRef sign_left, sign_right, sign_alarm;
  gw::ObjRef start_guide;
  // Crashes, combos and bomb hits ask it for a photo; it is listed with the photo's fields, as
  // "_FB", since the game-over screen shows and shares what it takes.
  gw::CompRef<PhotoRig> photo_rig;

  void visit_camera_fields(gw::FieldVisitor& v);
};

}  // namespace game
