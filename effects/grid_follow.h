// Keeps its object under a moving target in whole steps, so that a ground of tiles repeating
// every `step` units seems to lie still in the world while it goes along with the target: the
// block-field ride's ground, which the bike could otherwise ride off.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace content {

class grid_follow : public gw::Component {
  GW_COMPONENT(grid_follow)
 public:
  gw::ObjRef target;
  float step = 10;  // the ground's period in x and z

  // Where an object stands for a target at (x, z): each rounded to the nearest whole step.
  static float snapped(float at, float step);

  void visit_fields(gw::FieldVisitor& v) override;
  void on_first_run() override { follow(); }
  void on_late_frame() override { follow(); }

 private:
  void follow();
};

}  // namespace content
