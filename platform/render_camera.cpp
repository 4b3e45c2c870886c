// Camera math: view and projection matrices and conversions between screen pixels (y from the
// bottom) and the world, plus the choice of the main camera.
//
// Handedness: the world has x right along the track, y up, z across, and a camera looks along
// its own +z. So that a camera with yaw 0 (looking along +z) shows +x on the RIGHT of the
// screen, the camera's right is its rotation applied to +x, which equals cross(up, forward).
// The view matrix's rows are (right, up, -forward): eye space keeps the usual "looking down -z"
// form the projection expects, but the view is mirrored (determinant -1), so the renderer
// flips its front-face winding to match.
#include <cmath>

#include "platform/engine.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace gw {

namespace {

struct Frame {
  Vec3 pos, right, up, forward;
};

Frame camera_frame(const Transform& t) {
  Quat r = t.rotation();
  return {t.position(), r * Vec3::right(), r * Vec3::up(), r * Vec3::forward()};
}

float half_tan(float fov_deg) {
  float fov = clampf(fov_deg, 1e-3f, 179.0f);
  return std::tan(fov * 0.5f * kDeg2Rad);
}

}  // namespace

bool Camera::render_now_to(const std::shared_ptr<Texture>& target) {
  if (!target) return false;
  RenderBackend* r = scene().engine().drawing_renderer();
  return r && r->render_camera_now(scene(), *this, target);
}

bool read_back_pixels(Scene& scene, Texture& t) {
  if (RenderBackend* r = scene.engine().drawing_renderer()) return r->read_back(t);
  return t.width > 0 && t.height > 0 &&
         t.rgba.size() >= static_cast<size_t>(t.width) * static_cast<size_t>(t.height) * 4;
}

float Camera::aspect() const {
  const Input& in = input();
  int w = in.screen_width(), h = in.screen_height();
  if (w <= 0 || h <= 0) return 1.0f;
  return static_cast<float>(w) / static_cast<float>(h);
}

Mat4 Camera::view_matrix() const {
  Frame f = camera_frame(transform());
  Vec3 back = -f.forward;
  Mat4 m;
  m.m[0] = f.right.x;
  m.m[4] = f.right.y;
  m.m[8] = f.right.z;
  m.m[12] = -dot(f.right, f.pos);
  m.m[1] = f.up.x;
  m.m[5] = f.up.y;
  m.m[9] = f.up.z;
  m.m[13] = -dot(f.up, f.pos);
  m.m[2] = back.x;
  m.m[6] = back.y;
  m.m[10] = back.z;
  m.m[14] = -dot(back, f.pos);
  m.m[3] = m.m[7] = m.m[11] = 0;
  m.m[15] = 1;
  return m;
}

Mat4 Camera::projection_matrix() const {
  float n = near_clip > 1e-6f ? near_clip : 1e-6f;
  float fa = far_clip > n ? far_clip : n + 1.0f;
  float f = 1.0f / half_tan(field_of_view);
  Mat4 m;
  for (float& x : m.m) x = 0;
  m.m[0] = f / aspect();
  m.m[5] = f;
  m.m[10] = (fa + n) / (n - fa);
  m.m[11] = -1;
  m.m[14] = 2 * fa * n / (n - fa);
  return m;
}

Vec3 Camera::screen_to_world_point(Vec3 screen) const {
  const Input& in = input();
  float w = in.screen_width() > 0 ? static_cast<float>(in.screen_width()) : 1.0f;
  float h = in.screen_height() > 0 ? static_cast<float>(in.screen_height()) : 1.0f;
  float nx = 2.0f * screen.x / w - 1.0f, ny = 2.0f * screen.y / h - 1.0f;
  Frame f = camera_frame(transform());
  float hh = screen.z * half_tan(field_of_view), hw = hh * aspect();
  return f.pos + f.forward * screen.z + f.right * (nx * hw) + f.up * (ny * hh);
}

Ray Camera::screen_point_to_ray(Vec2 screen) const {
  Vec3 pos = transform().position();
  Vec3 on_near = screen_to_world_point({screen.x, screen.y, near_clip});
  Vec3 dir = (on_near - pos).normalized();
  if (dir == Vec3{}) dir = transform().forward();
  return {on_near, dir};
}

// x and y in pixels, z the distance in front of the camera along its forward axis.
Vec3 Camera::world_to_screen_point(Vec3 world) const {
  const Input& in = input();
  Frame f = camera_frame(transform());
  Vec3 d = world - f.pos;
  float depth = dot(d, f.forward);
  float th = half_tan(field_of_view);
  if (std::fabs(depth) < 1e-6f) depth = depth < 0 ? -1e-6f : 1e-6f;
  float nx = dot(d, f.right) / (depth * th * aspect());
  float ny = dot(d, f.up) / (depth * th);
  return {(nx + 1.0f) * 0.5f * in.screen_width(), (ny + 1.0f) * 0.5f * in.screen_height(),
          dot(d, f.forward)};
}

Camera* main_camera(Scene& scene) {
  Camera* best = nullptr;
  for (GameObject* o : scene.find_all_with_tag("MainCamera")) {
    for (const auto& c : o->components()) {
      auto* cam = dynamic_cast<Camera*>(c.get());
      if (!cam || !cam->is_active()) continue;
      if (!best || cam->depth < best->depth) best = cam;
      break;  // the first camera of each object
    }
  }
  return best;
}

}  // namespace gw
