// A rising score label ("+5" for a combo, a boss's reward): it climbs 3 units in its one second
// of life while its text fades out, then removes itself. The text mesh may be on its object or
// below it.
#pragma once

#include "platform/component.h"

namespace game {

class boss_score : public gw::Component {
  GW_COMPONENT(boss_score)
 public:
  float life = 1;        // seconds left; also the text's opacity
  float stagger = 0;     // and this much more for each label still rising close by
  float near_reach = 2;  // how close, along the ground, another label counts as close by

  void visit_fields(gw::FieldVisitor& v) override;
  void on_first_run() override;
  void on_frame() override;

 private:
  bool placed_ = false;  // placed: labels that appear later stack above it
};

}  // namespace game
