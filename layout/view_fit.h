// Places the camera below its rig so the picture keeps the corridor's whole width on any screen:
// looking down at the rig's point from a set pitch, it stands back along its line of sight in
// proportion to how narrow the screen is, so that what fits across the framed shape (a 9:16
// phone) fits across any other, and no nearer than the distance at which the picture's height
// still holds the corridor on a wide screen.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace content {

class view_fit : public gw::Component {
  GW_COMPONENT(view_fit)
 public:
  float pitch = 50;                 // degrees below the horizon
  float yaw_in_rig = -45;           // degrees: the bike's two headings run up and across
  float distance = 20;              // from the point looked at, on the framed screen shape
  float nearest = 12;               // never nearer than this, however wide the screen
  gw::Vec3 look_at{0, 0, 0};        // in the rig's frame
  float framed_aspect = 9.0f / 16;  // width over height the distance was chosen for

  void visit_fields(gw::FieldVisitor& v) override;
  void on_first_run() override { place(); }
  void on_frame() override { place(); }

  // The camera's place and angles in the rig's frame for a screen of this width over height.
  gw::Vec3 local_position(float aspect) const;
  gw::Vec3 local_angles() const { return {pitch, yaw_in_rig, 0}; }

 private:
  void place();
};

}  // namespace content
