#include "content/menu_fit.h"

#include <algorithm>
#include <cmath>

#include "platform/render.h"
#include "platform/scene.h"

namespace content {

using namespace menu_frame;

namespace {
constexpr float kFramedAspect = 9.0f / 16;  // the phone shape the anchors are laid out on

float window_aspect(const gw::Camera* camera) {
  float a = camera ? camera->aspect() : kFramedAspect;
  return a > 0 && std::isfinite(a) ? a : kFramedAspect;
}
}  // namespace

MenuView menu_view(float aspect) {
  if (!(aspect > 0) || !std::isfinite(aspect)) aspect = kFramedAspect;
  // The safe box fits the shorter side: a tall window shows the box's width and more height, a
  // wide one its height and more width.
  float half_height = std::max(kSafeHalfSide, kSafeHalfSide / aspect);
  return {half_height * aspect, half_height};
}

float menu_holder_scale(float aspect, float fov_degrees, float distance) {
  // At holder scale s the panels' plane stands kHolderDistance + kPanelPlane x s in front of the
  // camera, where the view is tan(fov / 2) times that distance high either way; in menu units
  // that is divided by s. Solved for s, the plane shows the view's half height.
  float t = std::tan(std::clamp(fov_degrees, 1.0f, 170.0f) * 0.5f * gw::kDeg2Rad);
  float shown = menu_view(aspect).half_height - kPanelPlane * t;
  return shown > 0 ? t * distance / shown : 1.0f;
}

void menu_fit::visit_fields(gw::FieldVisitor& v) { v.field("distance", distance); }

void menu_fit::place() {
  gw::GameObject* parent = object().parent();
  const gw::Camera* camera = parent ? parent->get_component<gw::Camera>() : nullptr;
  float fov = camera ? camera->field_of_view : 60.0f;
  transform().set_local_position({0, 0, distance});
  transform().set_local_euler_angles({0, 0, 0});
  transform().set_local_scale(menu_holder_scale(window_aspect(camera), fov, distance));
}

void menu_anchor::visit_fields(gw::FieldVisitor& v) {
  v.field("rest", rest);
  v.field("edge_x", edge_x);
  v.field("edge_y", edge_y);
}

gw::Vec3 menu_anchor::position_for(float aspect) const {
  MenuView view = menu_view(aspect);
  return {rest.x + edge_x * view.half_width, rest.y + edge_y * view.half_height, rest.z};
}

void menu_anchor::place() {
  transform().set_local_position(position_for(window_aspect(gw::main_camera(scene()))));
}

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

void panel_slot::visit_fields(gw::FieldVisitor& v) {
  v.field("content", content);
  v.field("frame", frame);
  v.field("reach", reach);
}

void panel_slot::show() {
  if (!content || !frame) return;
  float across = frame->transform().inverse_transform_point(transform().position()).x;
  bool near = std::fabs(across) < reach;
  if (content->active_self() != near) content->set_active(near);
}

gw::GameObject* slot_content(gw::Scene& scene, gw::GameObject* panel, gw::GameObject* frame) {
  auto* content = scene.create("content", panel);
  auto* slot = panel->add_component<panel_slot>();
  slot->content = content;
  slot->frame = frame;
  return content;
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
