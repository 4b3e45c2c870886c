// Makes a label breathe: its scale swells and shrinks by 2.5% around the scale it had when it
// first ran, on a wave of the game clock. With `timer_on` set each enable of the object plays the
// pulse for one second of game time and then leaves the scale where the last pulse frame put it;
// with it clear the pulse never stops. Labels side by side pulse out of step by their `offset`.
#pragma once

#include "platform/component.h"

namespace game {

class font_alpha : public gw::Component {
  GW_COMPONENT(font_alpha)
 public:
  float offset = 0;       // phase of the wave, radians
  gw::Vec3 size;          // the base scale, taken at the first run and kept through re-enables
  bool timer_on = false;  // pulse for a second after each enable rather than forever
  float timer = kCreatedTimer;  // seconds of pulse left while timer_on is set

  static constexpr float kAmplitude = 0.025f;  // share of the base scale the pulse adds or takes
  static constexpr float kAngularSpeed = 5;    // radians of the wave per second of game time
  static constexpr float kEnabledTimer = 1;    // seconds of pulse each enable gives
  static constexpr float kCreatedTimer = 2;    // held from creation until the first enable
  static constexpr float kMaxTimer = 2;        // the timer never holds more

  void visit_fields(gw::FieldVisitor& v) override;
  void on_enabled() override;
  void on_first_run() override;
  void on_frame() override;
};

}  // namespace game
