// On an explosion object that is shown by activating it: each time it becomes active its spark
// emitter bursts once, its dark smoke ring bursts outward, its flash and its hot core swell and
// fade out over `duration` seconds, and the scorch left on the ground fades over
// `scorch_duration`. The core and the scorch are drawn blended rather than added to the ground,
// so the blast reads on pale ground (snow) as on dark. A blast near the player's bike also jolts
// the view and lights it for a moment, the more the nearer. Only looks: it touches nothing of
// the run.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace content {

class blast_flash : public gw::Component {
  GW_COMPONENT(blast_flash)
 public:
  gw::ObjRef sparks;       // a child with a particle emitter, bursting on activation
  int count = 60;          // sparks per burst
  gw::ObjRef flash;        // a child whose renderer's tint fades while it swells
  float duration = 0.6f;   // seconds the flash lasts
  float max_scale = 3.0f;  // the flash's scale at its end
  gw::ObjRef core;         // a child: the hot core, swelling to core_scale while it fades
  float core_scale = 1.5f;
  gw::ObjRef ring;     // a child with a particle emitter: the smoke ring
  int ring_count = 0;  // smoke puffs per burst
  gw::ObjRef scorch;   // a child laid on the ground, fading over scorch_duration
  float scorch_duration = 1.5f;
  float scorch_scale = 3.0f;
  // What the player feels: at the bike the view jolts with `shake` (0 to 1) for shake_seconds,
  // less with distance, nothing beyond shake_reach; within flash_reach the view flashes. The
  // defaults are a meteor's impact; a bomb's blast sets its own, stronger.
  float shake = 0.4f;
  float shake_seconds = 0.3f;
  float shake_reach = 12;
  float flash_reach = 7;
  float view_flash = 0.45f;  // the view's flash at the bike, 0 to 1
  gw::Color view_flash_color{1.0f, 0.85f, 0.55f, 1};
  float elapsed = 0;  // seconds since the last activation

  void visit_fields(gw::FieldVisitor& v) override;
  void on_enabled() override;
  void on_frame() override;

 private:
  void felt_by_player();
};

}  // namespace content
