// Screens that hide what lies behind them: an opaque mesh marked `hides_behind` that covers the
// whole view cuts the view volume short at its plane, and every object wholly outside what is
// left is not drawn, so that the software rasteriser does not pay each hidden object's fixed
// price only for the depth test to turn away its every pixel. An object is outside when some
// direction separates its box from the shortened volume: a side of the volume (its box's
// corners all beyond it) or a face of the box (the volume's corners all beyond it).
#include <cmath>

#include "platform/gl/gl_renderer_impl.h"

namespace gw::gl {
namespace {

struct Clip {
  float x, y, z, w;
};

Clip to_clip(const Mat4& m, Vec3 p) {
  const float* a = m.m;
  return {
      a[0] * p.x + a[4] * p.y + a[8] * p.z + a[12], a[1] * p.x + a[5] * p.y + a[9] * p.z + a[13],
      a[2] * p.x + a[6] * p.y + a[10] * p.z + a[14], a[3] * p.x + a[7] * p.y + a[11] * p.z + a[15]};
}

// Whether the quad (on screen, in order around it) holds the whole view, [-1, 1] on both axes.
bool holds_view(const float (&x)[4], const float (&y)[4]) {
  float area = 0;
  for (int i = 0; i < 4; ++i) area += x[i] * y[(i + 1) % 4] - x[(i + 1) % 4] * y[i];
  if (std::fabs(area) < 1e-6f) return false;
  const float turn = area > 0 ? 1.0f : -1.0f;
  for (int i = 0; i < 4; ++i) {
    const int j = (i + 1) % 4;
    for (float cx : {-1.0f, 1.0f})
      for (float cy : {-1.0f, 1.0f})
        if (turn * ((x[j] - x[i]) * (cy - y[i]) - (y[j] - y[i]) * (cx - x[i])) < 0) return false;
  }
  return true;
}

// A screen point at NDC depth z back in the world.
Vec3 unproject(const Mat4& inverse, float x, float y, float z) {
  const Clip c = to_clip(inverse, {x, y, z});
  return Vec3{c.x, c.y, c.z} * (1.0f / c.w);
}

void box_corners(const DrawItem& item, Vec3 (&out)[8]) {
  const Mesh& m = *mesh_of(item);
  for (int k = 0; k < 8; ++k)
    out[k] = item.model.transform_point({k & 1 ? m.bounds_max.x : m.bounds_min.x,
                                         k & 2 ? m.bounds_max.y : m.bounds_min.y,
                                         k & 4 ? m.bounds_max.z : m.bounds_min.z});
}

// Whether the two point sets' spans along the axis do not meet.
bool apart_along(Vec3 axis, const Vec3 (&a)[8], const Vec3 (&b)[8]) {
  float a_lo = dot(axis, a[0]), a_hi = a_lo, b_lo = dot(axis, b[0]), b_hi = b_lo;
  for (int k = 1; k < 8; ++k) {
    const float da = dot(axis, a[k]), db = dot(axis, b[k]);
    a_lo = std::min(a_lo, da), a_hi = std::max(a_hi, da);
    b_lo = std::min(b_lo, db), b_hi = std::max(b_hi, db);
  }
  return a_hi < b_lo || b_hi < a_lo;
}

}  // namespace

bool find_cover(const CameraPass& pass, const DrawItem& item, Cover* out) {
  if (item.kind != ItemKind::Mesh || item.blended || !item.material->depth_write) return false;
  const auto& r = *static_cast<const MeshRenderer*>(item.renderer);
  if (!r.hides_behind) return false;
  const Mesh& m = *r.mesh;
  const float z = m.bounds_min.z;
  if (m.bounds_max.z - z > 1e-4f) return false;  // not flat
  const Vec3 quad[4] = {{m.bounds_min.x, m.bounds_min.y, z},
                        {m.bounds_max.x, m.bounds_min.y, z},
                        {m.bounds_max.x, m.bounds_max.y, z},
                        {m.bounds_min.x, m.bounds_max.y, z}};
  Vec3 world[4];
  float sx[4], sy[4];
  for (int i = 0; i < 4; ++i) {
    world[i] = item.model.transform_point(quad[i]);
    const Clip c = to_clip(pass.view_proj, world[i]);
    // Every corner between the near and the far side, so no part of the screen is clipped away.
    if (c.w <= 0 || c.z < -c.w || c.z > c.w) return false;
    sx[i] = c.x / c.w;
    sy[i] = c.y / c.w;
  }
  if (!holds_view(sx, sy)) return false;
  if (!item.material->double_sided) {
    // Every triangle must face the camera, or it is culled and hides nothing (a mirroring
    // placement has its triangles turned back when drawn).
    const float turn = item.model_det < 0 ? -1.0f : 1.0f;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
      if (m.indices[i] >= m.vertices.size() || m.indices[i + 1] >= m.vertices.size() ||
          m.indices[i + 2] >= m.vertices.size())
        continue;  // left out when drawn
      const Vec3 a = item.model.transform_point(m.vertices[m.indices[i]].position);
      const Vec3 b = item.model.transform_point(m.vertices[m.indices[i + 1]].position);
      const Vec3 c = item.model.transform_point(m.vertices[m.indices[i + 2]].position);
      if (turn * dot(cross(b - a, c - a), pass.position - a) <= 0) return false;
    }
  }
  Vec3 n = cross(world[1] - world[0], world[3] - world[0]);
  if (n.length() < 1e-12f) return false;
  n = n.normalized();
  if (dot(n, pass.position - world[0]) < 0) n = -n;  // toward the camera: the volume's inside
  const float offset = -dot(n, world[0]);
  // The shortened volume: the view's four sides and its near side, and the screen's plane for
  // its far side; its corners where the view's edges meet the near side and the screen.
  for (int i = 0; i < 5; ++i)
    out->planes[i] = {{pass.planes[i][0], pass.planes[i][1], pass.planes[i][2]}, pass.planes[i][3]};
  out->planes[5] = {n, offset};
  const Mat4 inverse = pass.view_proj.inverse();
  for (int k = 0; k < 4; ++k) {
    const float x = k & 1 ? 1.0f : -1.0f, y = k & 2 ? 1.0f : -1.0f;
    const Vec3 near = unproject(inverse, x, y, -1), far = unproject(inverse, x, y, 1);
    const float dn = dot(n, near) + offset, df = dot(n, far) + offset;
    if (dn <= 0 || df >= 0) return false;  // the screen must cross every edge of the view
    out->corners[k] = near;
    out->corners[4 + k] = near + (far - near) * (dn / (dn - df));
  }
  return true;
}

bool hidden_by(const Cover& c, const DrawItem& item) {
  if (item.kind == ItemKind::Particles) {
    const auto& pe = *static_cast<const ParticleEmitter*>(item.renderer);
    const bool local = pe.space == SimulationSpace::Local;
    const CoverPlane& screen = c.planes[5];
    for (const Particle& p : pe.particles()) {
      const Vec3 at = local ? item.model.transform_point(p.position) : p.position;
      if (dot(screen.normal, at) + screen.offset > -p.size) return false;
    }
    return true;
  }
  if (item.kind != ItemKind::Mesh) return false;  // text has no bounds
  Vec3 box[8];
  box_corners(item, box);
  for (const CoverPlane& p : c.planes) {
    bool all_out = true;
    for (const Vec3& v : box) all_out = all_out && dot(p.normal, v) + p.offset < 0;
    if (all_out) return true;
  }
  // A flat box's edge along its thin side is nothing: its faces come from the model instead.
  const Vec3 x = item.model.transform_dir({1, 0, 0}), y = item.model.transform_dir({0, 1, 0}),
             z = item.model.transform_dir({0, 0, 1});
  for (Vec3 axis : {cross(y, z), cross(z, x), cross(x, y)})
    if (apart_along(axis, box, c.corners)) return true;
  return false;
}

}  // namespace gw::gl
