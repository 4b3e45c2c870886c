/*
 * Recomputes a group's local position from the window's aspect every frame, so nothing accumulates
 * and a resize is followed at once.
 */
#include "layout/menu_anchor.h"

#include "layout/menu_fit.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace content {

void menu_anchor::visit_fields(gw::FieldVisitor& v) {
  v.field("rest", rest);
  v.field("edge_x", edge_x);
  v.field("edge_y", edge_y);
}

gw::Vec3 menu_anchor::position_for(float aspect) const {
  MenuView view = menu_view(aspect);
  // With rest.y -2 and edge_y 1, a 9:16 window (half height 14.22) puts the group at 12.22, and a
  // 16:9 one (half height 8) at 6.
  return {rest.x + edge_x * view.half_width, rest.y + edge_y * view.half_height, rest.z};
}

void menu_anchor::place() {
  transform().set_local_position(position_for(window_aspect(gw::main_camera(scene()))));
}

menu_anchor* anchor(gw::GameObject* group, gw::Vec3 rest, float edge_x, float edge_y) {
  auto* a = group->add_component<menu_anchor>();
  a->rest = rest;
  a->edge_x = edge_x;
  a->edge_y = edge_y;
  group->transform().set_local_position(a->position_for(kFramedAspect));
  return a;
}

}  // namespace content
