// The attract demo's banner: while the built-in player rides the title's demo, a label at the
// foot of the view says that it is a demo and how to play, so nobody mistakes it for their own
// ride. It only reads the controller's demo flag; its own object stays active so that it can
// show and hide its first child, the banner itself.
#pragma once

#include "core/game_ref.h"
#include "platform/component.h"

namespace game {

class demo_banner : public gw::Component {
  GW_COMPONENT(demo_banner)
 public:
  float pulse_rate = 2.5f;     // radians per second of the banner's gentle breathing
  float pulse_amount = 0.04f;  // share of its size it swells by
  GameRef controller;

  void visit_fields(gw::FieldVisitor& v) override;
  void on_first_run() override;
  void on_frame() override;
};

}  // namespace game
