// The pause screen's intro switch: whether the next launch opens on the intro. Two buttons in
// one place, one shown at a time, like the sound and music switches; the choice is the stored
// "intro" switch (core/stored_settings.h), which the program reads at launch.
#pragma once

#include "platform/fields.h"
#include "platform/ref.h"

namespace game {

struct IntroSwitchState {
  gw::ObjRef btn_P_intro;    // shown while the intro plays at launch; a tap turns it off
  gw::ObjRef btn_P_nointro;  // shown while launches skip it; a tap turns it on

  void visit_intro_switch_fields(gw::FieldVisitor& v);
};

}  // namespace game
