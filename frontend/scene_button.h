// A button of the title menu that leaves the lava ride for another scene (the block-field ride):
// a tap on it, or a press of the keys' highlight on it, asks the program for `to_scene`, which it
// builds in place of this one between frames. The state is a component on the controller's
// object; the title's button step presses it in its place among the title's buttons.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/ref.h"

namespace game {

class GameFrontend;

class SceneButton : public gw::Component {
  GW_COMPONENT(SceneButton)
 public:
  gw::ObjRef button;  // a button of the title panel, with its own collider
  std::string to_scene = "blocks";

  void visit_fields(gw::FieldVisitor& v) override;
};

// The title's step for the scene button on the controller's object, if any: a tap on it takes
// the latch, clicks and asks for its scene.
void press_scene_button(GameFrontend& g);

}  // namespace game
