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

gw::Vec3 view_edge::position_for(float aspect) const {
  MenuView view = menu_view(aspect);
  return {rest.x + edge_x * view.half_width, rest.y + edge_y * view.half_height, rest.z};
}

bool view_edge::in_menu_holder() const {
  for (gw::GameObject* up = object().parent(); up; up = up->parent())
    if (up->get_component<menu_fit>()) return true;
  return false;
}

void view_edge::place() {
  // In the holder, what the window shows is known in menu units (the holder's fit sets it), one
  // view for every group of a panel: measured at each group's own depth instead, the groups a
  // panel lines up would drift apart.
  if (in_menu_holder()) {
    transform().set_local_position(position_for(window_aspect(gw::main_camera(scene()))));
    return;
  }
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

view_edge* anchor(gw::GameObject* group, gw::Vec3 rest, float edge_x, float edge_y) {
  auto* a = group->add_component<view_edge>();
  a->rest = rest;
  a->edge_x = edge_x;
  a->edge_y = edge_y;
  group->transform().set_local_position(a->position_for(kFramedAspect));
  return a;
}

}  // namespace content
