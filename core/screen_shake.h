// A short jolt of the view: on the main camera, it nudges the camera across its own picture
// plane for a few tenths of a second after a kick (a blast, the player's crash), then puts it
// back exactly where the camera's fit left it. The nudge is a sum of sines of the time since the
// kick, so it draws nothing from the game's random generator and seeded runs keep their
// sequence. With the player's "reduce screen shake" choice (stored::screen_shake_on off) every
// kick keeps only `reduced_share` of its strength.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace gw {
class Scene;
}

namespace game {

class screen_shake : public gw::Component {
  GW_COMPONENT(screen_shake)
 public:
  // The largest nudge on either axis of the picture, in world units, of a kick of strength 1
  // (about 14 pixels on a 540x960 screen). The view keeps over a unit of room around the widest
  // corridor on every screen shape; this stays well inside it.
  float max_offset = 0.4f;
  float longest = 0.4f;         // seconds: no kick lasts longer
  float reduced_share = 0.25f;  // what a kick keeps when the player reduced screen shake
  float rate = 19;              // the nudge's main sway, in turns per second
  float crash_strength = 1.0f;  // the player's crash
  float crash_seconds = 0.35f;

  // Run-time: the kick being played out.
  float strength = 0;  // 0 to 1, already reduced by the player's choice
  float seconds = 0;   // its length
  float elapsed = 0;   // unscaled seconds since it started

  void visit_fields(gw::FieldVisitor& v) override;
  void on_late_frame() override;

  // Starts a jolt of `strength` (0 to 1, times max_offset) lasting `duration` seconds, unless the
  // one playing is still stronger at this moment.
  void kick(float kick_strength, float duration);
  // The nudge at this moment, in the camera's own frame (x right, y up), world units.
  gw::Vec3 offset() const;
  // Whether a kick is still playing.
  bool shaking() const { return strength > 0 && elapsed < seconds; }

 private:
  gw::Vec3 written_;  // the local position this component last gave the camera
  gw::Vec3 applied_;  // the nudge inside it
  bool wrote_ = false;
};

// The jolt on the main camera, or null in a scene without one.
screen_shake* find_screen_shake(gw::Scene& scene);

}  // namespace game
