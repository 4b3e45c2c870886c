// The way out of a scene that has no game controller (the block-field ride): the Back key
// (Escape, the pad's B) or a tap on `button` asks the program for the scene `to_scene`, which it
// builds in place of this one between frames.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/ref.h"

namespace game {

class scene_exit : public gw::Component {
  GW_COMPONENT(scene_exit)
 public:
  gw::ObjRef button;  // an object with a collider, before the main camera
  std::string to_scene = "game";

  void visit_fields(gw::FieldVisitor& v) override;
  void on_frame() override;

  // Whether the pointer's ray from the main camera meets `button`'s collider.
  bool pointer_on_button() const;
};

}  // namespace game
