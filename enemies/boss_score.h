// A rising score label ("+5" for a combo, a boss's reward): it climbs 3 units in its one second
// of life while its text fades out, then removes itself. The text mesh may be on its object or
// below it.
#pragma once

#include "platform/component.h"

namespace game {

class boss_score : public gw::Component {
  GW_COMPONENT(boss_score)
 public:
  float life = 1;  // seconds left; also the text's opacity

  void visit_fields(gw::FieldVisitor& v) override;
  void on_frame() override;
};

}  // namespace game
