#include "layout/menu_fit.h"

#include <algorithm>
#include <cmath>

#include "platform/render.h"
#include "platform/scene.h"

namespace content {

using namespace menu_frame;

float window_aspect(const gw::Camera* camera) {
  float a = camera ? camera->aspect() : kFramedAspect;
  return a > 0 && std::isfinite(a) ? a : kFramedAspect;
}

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

}  // namespace content
