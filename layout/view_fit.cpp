#include "layout/view_fit.h"

#include <algorithm>

#include "platform/render.h"
#include "platform/scene.h"

namespace content {

void view_fit::visit_fields(gw::FieldVisitor& v) {
  v.field("pitch", pitch);
  v.field("yaw_in_rig", yaw_in_rig);
  v.field("distance", distance);
  v.field("nearest", nearest);
  v.field("look_at", look_at);
  v.field("framed_aspect", framed_aspect);
}

gw::Vec3 view_fit::local_position(float aspect) const {
  // Across the picture, what lies at the point looked at spans tan(fov / 2) x aspect x distance:
  // keeping that product as on the framed shape keeps the width in view. Up the picture it
  // spans tan(fov / 2) x distance, whatever the shape: that sets the nearest place.
  float away = aspect > 0 ? distance * framed_aspect / aspect : distance;
  gw::Vec3 forward = gw::Quat::euler(pitch, yaw_in_rig, 0) * gw::Vec3::forward();
  return look_at - forward * std::max(away, nearest);
}

void view_fit::place() {
  auto* camera = get_component<gw::Camera>();
  float aspect = camera ? camera->aspect() : framed_aspect;
  transform().set_local_position(local_position(aspect));
  transform().set_local_euler_angles(local_angles());
}

}  // namespace content
