// What the game-over offers tell the player while nothing else on screen moves: how long the
// extra-life offer still waits for its video's answer (the menu stays hidden for up to 20
// seconds meanwhile), and that a checkpoint was saved, shown where the checkpoint offer stood.
// It only reads the controller: the offers' rules stay the controller's.
#pragma once

#include <string>

#include "core/game_ref.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace game {

class offer_feedback : public gw::Component {
  GW_COMPONENT(offer_feedback)
 public:
  gw::ObjRef countdown;      // label first: shown with the seconds left while the hold runs
  gw::ObjRef notice;         // a plate with a label as its first child: the saved checkpoint
  float notice_time = 2.2f;  // seconds the notice stays up
  GameRef controller;

  int shown_saves = 0;    // the controller's checkpoint saves this notice has shown
  float notice_left = 0;  // seconds the notice still stays up

  void visit_fields(gw::FieldVisitor& v) override;
  void on_first_run() override;
  void on_frame() override;

  // The countdown's text for `seconds` of hold left: whole seconds, rounded up.
  static std::string countdown_text(float seconds);
};

}  // namespace game
