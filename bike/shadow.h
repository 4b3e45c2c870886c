// A flat dark blob that follows another object on the ground, shrinking and fading as that
// object rises. Its object needs a MeshRenderer whose material has a tint colour.
#pragma once

#include "platform/component.h"

namespace game {

class shadow : public gw::Component {
  GW_COMPONENT(shadow)
 public:
  gw::ObjRef from_obj;       // the object that casts this shadow
  float opacity = 0.5f;      // opacity when the caster is on the ground
  float size = 0.65f;        // scale when the caster is on the ground
  float hi_scale = 0.5f;     // how fast size and opacity fall with the caster's height
  bool rotate = false;       // designer switch, not read
  float rotate_correct = 0;  // designer value, not read

  void visit_fields(gw::FieldVisitor& v) override;
  void on_late_frame() override;
};

}  // namespace game
