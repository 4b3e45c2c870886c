// A one-shot particle burst: when its object first runs, the emitter on it throws `count`
// particles at once, and the object removes itself once they have had time to die.
#pragma once

#include "platform/component.h"

namespace content {

class burst : public gw::Component {
  GW_COMPONENT(burst)
 public:
  int count = 30;       // particles thrown at once
  float linger = 1.5f;  // seconds the object stays, at least the particles' lifetime

  void visit_fields(gw::FieldVisitor& v) override;
  void on_first_run() override;
  void on_frame() override;
};

}  // namespace content
