#include "layout/view_edge.h"

#include <algorithm>
#include <cmath>

#include "layout/menu_fit.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace content {

void view_edge::visit_fields(gw::FieldVisitor& v) {
  v.field("rest", rest);
  v.field("edge_x", edge_x);
  v.field("edge_y", edge_y);
}

void view_edge::place() {
  const gw::Camera* camera = gw::main_camera(scene());
  gw::GameObject* parent = object().parent();
  if (!camera || !parent) return;
  gw::Vec3 at = parent->transform().transform_point(rest);
  float depth = camera->transform().inverse_transform_point(at).z;
  float t = std::tan(std::clamp(camera->field_of_view, 1.0f, 170.0f) * 0.5f * gw::kDeg2Rad);
  float half_height = depth * t, half_width = half_height * window_aspect(camera);
  transform().set_local_position(
      {rest.x + edge_x * half_width, rest.y + edge_y * half_height, rest.z});
}

}  // namespace content
