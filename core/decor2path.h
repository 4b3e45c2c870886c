// Carried by decor templates: during its first second on the track, a freshly laid object slides
// sideways off the path pieces it overlaps, so the line the path marks stays free to ride. Gates
// that overlap anything in that second are removed instead of being left half inside something.
// The object needs a rigid body with a trigger collider, or the path pieces are never reported.
#pragma once

#include "platform/component.h"

namespace game {

class decor2path : public gw::Component {
  GW_COMPONENT(decor2path)
 public:
  float autodestruct = 1;  // seconds until this component removes itself

  void visit_fields(gw::FieldVisitor& v) override;
  void on_frame() override;
  void on_trigger_stay(gw::Collider& other) override;
  // Removes this component; the object stays where it is.
  void dstr();
};

}  // namespace game
