/*
 * Builds flat one-colour meshes: rounded_box traces a convex outline and fan fills it with
 * triangles that share the first point.
 */
#include "layout/flat_shapes.h"

#include <algorithm>
#include <cmath>

namespace content::menu_kit {

std::shared_ptr<gw::Mesh> fan(const std::vector<gw::Vec2>& pts, gw::Color c) {
  auto m = std::make_shared<gw::Mesh>();
  const gw::Vec3 n{0, 0, -1};
  for (gw::Vec2 p : pts) {
    gw::Vertex v;
    v.position = {p.x, p.y, 0};
    v.normal = n;
    v.uv = p;
    v.color = c;
    m->vertices.push_back(v);
  }
  // Wound as the engine's meshes are: counter-clockwise about the normal, here -z.
  for (uint32_t i = 1; i + 1 < pts.size(); ++i) {
    gw::Vec3 a = m->vertices[0].position, b = m->vertices[i].position,
             d = m->vertices[i + 1].position;
    // A positive z means the points turn counter-clockwise about +z, so the last two indices swap;
    // outlines of either direction therefore face -z.
    if (gw::cross(b - a, d - a).z > 0)
      m->indices.insert(m->indices.end(), {0, i + 1, i});
    else
      m->indices.insert(m->indices.end(), {0, i, i + 1});
  }
  m->recompute_bounds();
  return m;
}

std::shared_ptr<gw::Mesh> rounded_box(float w, float h, float corner, gw::Color c) {
  // At exactly half the shorter side the two arcs on that side share a centre and the box becomes
  // a pill.
  corner = std::min(corner, std::min(w, h) * 0.5f);
  std::vector<gw::Vec2> pts;
  const float cx[4] = {w / 2 - corner, -w / 2 + corner, -w / 2 + corner, w / 2 - corner};
  const float cy[4] = {h / 2 - corner, h / 2 - corner, -h / 2 + corner, -h / 2 + corner};
  const int steps = 6;
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i <= steps; ++i) {
      // For example k = 1, i = 3 gives 90 x 1.5 = 135 degrees, the middle of the upper left
      // corner.
      float a = gw::kPi * 0.5f * (k + float(i) / steps);
      pts.push_back({cx[k] + corner * std::cos(a), cy[k] + corner * std::sin(a)});
    }
  return fan(pts, c);
}

}  // namespace content::menu_kit
