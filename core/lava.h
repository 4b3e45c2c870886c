// The lava walls on both sides of the track. The frame step is GameCore::control_lava(); the run
// restarts call reset_lava() to set the corridor back to its starting width at once.
#pragma once

#include "platform/fields.h"
#include "platform/ref.h"

namespace game {

class GameCore;

struct LavaState {
  gw::ObjRef gr_lava;  // children "lava1", "lava2", "lava1_add", "lava2_add"
  float Set_lava_border = 4.2f;
  float lava_border = 4.2f;
  float lava_timer = 0;

  void visit_lava_fields(gw::FieldVisitor& v);
};

// Width and target 4.2, walls and their glowing layers placed without easing.
void reset_lava(GameCore& g);

}  // namespace game
