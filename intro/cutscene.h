// The intro's script: a bike rides in from the left in slow motion and then at speed, a fire rises
// and stops, and the game's logo fades in from black. Everything follows the scene's clock
// (Time::scene_time), so the intro plays from the moment its scene opens. It sets the global
// time scale, which every component sees: a tenth for the first quarter second, then 1.35 for as
// long as it runs (intro_handover puts it back to 1 when the intro hands over).
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace game {

class cutscene : public gw::Component {
  GW_COMPONENT(cutscene)
 public:
  gw::ObjRef player;  // the bike that rides in
  gw::ObjRef fire;    // the rising fire
  gw::ObjRef logo;    // the logo: its renderer's material carries the tint that fades it in

  static constexpr float kSlowScale = 0.1f;   // the slow-motion start
  static constexpr float kFastScale = 1.35f;  // from the end of the slow motion on
  static constexpr double kSlowUntil = 0.25;  // scene seconds of slow motion
  static constexpr float kRideSpeed = 7.5f;   // the bike's units per scene second
  static constexpr float kRideStartX = -10;   // where the bike starts, left of the view
  static constexpr float kFireRise = 1;       // the fire's units per scene second
  static constexpr float kFireTop = 1.57f;    // the local height where the fire stops
  static inline const gw::Vec3 kFireRest{-0.47f, 1.57f, 1.3f};  // its local place once stopped
  static constexpr double kLogoRate = 0.35;                     // brightness per scene second
  static constexpr double kLogoDelay = 0.85;  // the brightness taken off at the start

  // The bike's world position at scene time t.
  static gw::Vec3 player_position(double t);
  // The logo's brightness at scene time t, 0 (black) to 1 (white), clamped at both ends.
  static float logo_level(double t);
  // The scene time at which the logo has reached full brightness.
  static double logo_bright_time() { return (1 + kLogoDelay) / kLogoRate; }

  void visit_fields(gw::FieldVisitor& v) override;
  void on_first_run() override;
  void on_frame() override;
};

}  // namespace game
