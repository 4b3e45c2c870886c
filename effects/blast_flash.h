// On an explosion object that is shown by activating it: each time it becomes active its spark
// emitter bursts once and its flash swells and fades out over `duration` seconds. Only looks:
// it touches nothing of the run.
#pragma once

#include "platform/component.h"

namespace content {

class blast_flash : public gw::Component {
  GW_COMPONENT(blast_flash)
 public:
  gw::ObjRef sparks;       // a child with a particle emitter, bursting on activation
  int count = 60;          // sparks per burst
  gw::ObjRef flash;        // a child whose renderer's tint fades while it swells
  float duration = 0.6f;   // seconds the flash lasts
  float max_scale = 3.0f;  // the flash's scale at its end
  float elapsed = 0;       // seconds since the last activation

  void visit_fields(gw::FieldVisitor& v) override;
  void on_enabled() override;
  void on_frame() override;
};

}  // namespace content
