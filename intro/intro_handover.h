// What follows the intro: the scene named by `next_scene` opens when the player taps, presses a
// key or a button, or `hold_seconds` of scene time after the logo has reached full brightness.
// The hand-over puts the time scale back to 1, which the intro's script leaves at 1.35, so the
// scene that opens next runs at the normal pace whatever it is.
#pragma once

#include <string>

#include "platform/component.h"

namespace game {

class intro_handover : public gw::Component {
  GW_COMPONENT(intro_handover)
 public:
  std::string next_scene = "game";
  float hold_seconds = 2.5f;  // scene seconds the bright logo stays before the intro ends
  bool handed_over = false;   // asked for the next scene (once)

  // The scene time at which the intro ends by itself.
  double end_time() const;

  void visit_fields(gw::FieldVisitor& v) override;
  // Late in the frame, after the script's own step has set the time scale for this frame.
  void on_late_frame() override;
};

}  // namespace game
