// The photo card of the game-over screen and its share button. The rig that takes the photo is
// the camera's (core/camera_rig.h) and is listed with these fields.
#pragma once

#include "platform/ref.h"

namespace game {

struct PhotoState {
  gw::ObjRef FB_shot, FB_share;
  bool FB_watch_shot = false;  // the card is enlarged
};

}  // namespace game
