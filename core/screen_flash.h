// A flash over the whole picture: on a quad just in front of the main camera, it lights the
// view for a few frames after a blast near the player or the player's crash, then fades out and
// hides its renderer. Its colour is the moment's own (a blast's white heat, a crash's red), laid
// over the scene by the quad's blended material, so it reads on pale ground as well as on dark.
// With the player's "reduce screen shake" choice every flash keeps only `reduced_share` of its
// strength.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace gw {
class Scene;
}

namespace game {

class screen_flash : public gw::Component {
  GW_COMPONENT(screen_flash)
 public:
  float peak = 0.6f;            // the quad's opacity at a flash of strength 1
  float longest = 0.3f;         // seconds: no flash lasts longer
  float reduced_share = 0.25f;  // what a flash keeps when the player reduced screen shake
  gw::Color crash_color{0.85f, 0.08f, 0.05f, 1};  // the player's crash
  float crash_strength = 0.8f;
  float crash_seconds = 0.25f;

  // Run-time: the flash being played out.
  gw::Color color = gw::Color::white();
  float strength = 0;  // 0 to 1, already reduced by the player's choice
  float seconds = 0;
  float elapsed = 0;  // unscaled seconds since it started

  void visit_fields(gw::FieldVisitor& v) override;
  void on_first_run() override;
  void on_late_frame() override;

  // Lights the view in `tint` at `flash_strength` (0 to 1, times peak) for `duration` seconds,
  // unless the flash showing is still brighter at this moment.
  void flash(gw::Color tint, float flash_strength, float duration);
  // The quad's opacity at this moment.
  float opacity() const;

 private:
  void show();
};

// The flash in front of the main camera, or null in a scene without one.
screen_flash* find_screen_flash(gw::Scene& scene);

// What the player feels of their own crash: the view's jolt and the red flash.
void crash_feedback(gw::Scene& scene);

}  // namespace game
