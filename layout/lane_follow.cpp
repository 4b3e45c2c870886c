#include "layout/lane_follow.h"

#include "platform/object.h"

namespace content {

void lane_follow::visit_fields(gw::FieldVisitor& v) { v.field("plane", plane); }

void lane_follow::follow() {
  if (!plane) return;
  // Along the plane, on the centre line.
  const gw::Vec3 at{plane->transform().position().x, 0, 0};
  if (transform().position() != at) transform().set_position(at);
}

}  // namespace content
