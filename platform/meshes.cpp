// Meshes built in code, with normals and texture coordinates. Pure CPU work: the render
// backend uploads them later.
#include "platform/meshes.h"

#include <algorithm>
#include <cmath>

namespace gw::meshes {
namespace {

// Collects vertices and triangles; add_tri orders each triangle so that it is counter-clockwise
// seen from the side its vertex normals point to (outside), whatever order the caller used.
class Builder {
 public:
  explicit Builder(std::string name) : mesh_(std::make_shared<Mesh>()) {
    mesh_->name = std::move(name);
  }
  uint32_t vert(Vec3 p, Vec3 n, Vec2 uv) {
    mesh_->vertices.push_back(Vertex{p, n, uv, Color::white()});
    return static_cast<uint32_t>(mesh_->vertices.size() - 1);
  }
  void tri(uint32_t a, uint32_t b, uint32_t c) {
    const auto& v = mesh_->vertices;
    Vec3 face = cross(v[b].position - v[a].position, v[c].position - v[a].position);
    Vec3 n = v[a].normal + v[b].normal + v[c].normal;
    if (dot(face, n) < 0) std::swap(b, c);
    mesh_->indices.insert(mesh_->indices.end(), {a, b, c});
  }
  // Two triangles over a, b, c, d taken around the quad's edge.
  void quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    tri(a, b, c);
    tri(a, c, d);
  }
  std::shared_ptr<Mesh> done() {
    mesh_->recompute_bounds();
    return std::move(mesh_);
  }

 private:
  std::shared_ptr<Mesh> mesh_;
};

// A grid of (cols + 1) x (rows + 1) vertices from a surface function, triangulated by cells.
// Cells whose triangle collapses (poles, apexes) are skipped.
template <typename Surface>
void grid(Builder& b, int cols, int rows, Surface surface) {
  std::vector<uint32_t> ids;
  ids.reserve(static_cast<size_t>((cols + 1) * (rows + 1)));
  std::vector<Vec3> pos;
  for (int r = 0; r <= rows; ++r) {
    for (int c = 0; c <= cols; ++c) {
      Vec3 p, n;
      float u = static_cast<float>(c) / cols, v = static_cast<float>(r) / rows;
      surface(u, v, p, n);
      ids.push_back(b.vert(p, n, {u, v}));
      pos.push_back(p);
    }
  }
  auto at = [&](int c, int r) { return static_cast<size_t>(r * (cols + 1) + c); };
  auto area = [&](size_t i, size_t j, size_t k) {
    return cross(pos[j] - pos[i], pos[k] - pos[i]).length();
  };
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      size_t a = at(c, r), bb = at(c + 1, r), cc = at(c + 1, r + 1), d = at(c, r + 1);
      if (area(a, bb, cc) > 1e-10f) b.tri(ids[a], ids[bb], ids[cc]);
      if (area(a, cc, d) > 1e-10f) b.tri(ids[a], ids[cc], ids[d]);
    }
  }
}

// A flat disc of the given radius at height y facing `up` (+1) or down (-1).
void disc(Builder& b, float radius, float y, float up, int segments) {
  uint32_t centre = b.vert({0, y, 0}, {0, up, 0}, {0.5f, 0.5f});
  std::vector<uint32_t> rim;
  for (int i = 0; i <= segments; ++i) {
    float a = 2 * kPi * i / segments;
    float cx = std::cos(a), sz = std::sin(a);
    rim.push_back(
        b.vert({radius * cx, y, radius * sz}, {0, up, 0}, {0.5f + 0.5f * cx, 0.5f + 0.5f * sz}));
  }
  for (int i = 0; i < segments; ++i) b.tri(centre, rim[i], rim[i + 1]);
}

int at_least(int v, int lo) { return v < lo ? lo : v; }

}  // namespace

std::shared_ptr<Mesh> box(Vec3 size) {
  Builder b("box");
  Vec3 h = size * 0.5f;
  // Each face: its normal and two in-plane axes (u to the right, v up, seen from outside).
  struct Face {
    Vec3 n, u, v;
  };
  const Face faces[6] = {
      {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
  };
  for (const Face& f : faces) {
    uint32_t id[4];
    const float us[4] = {-1, 1, 1, -1}, vs[4] = {-1, -1, 1, 1};
    for (int i = 0; i < 4; ++i) {
      Vec3 p = f.n + f.u * us[i] + f.v * vs[i];
      id[i] = b.vert(scale(p, h), f.n, {0.5f + 0.5f * us[i], 0.5f + 0.5f * vs[i]});
    }
    b.quad(id[0], id[1], id[2], id[3]);
  }
  return b.done();
}

std::shared_ptr<Mesh> sphere(float radius, int segments, int rings) {
  Builder b("sphere");
  segments = at_least(segments, 3);
  rings = at_least(rings, 2);
  grid(b, segments, rings, [&](float u, float v, Vec3& p, Vec3& n) {
    float theta = kPi * (1 - v), phi = 2 * kPi * u;  // v = 0 at the bottom pole
    n = {std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
    p = n * radius;
  });
  return b.done();
}

std::shared_ptr<Mesh> cylinder(float radius, float height, int segments) {
  Builder b("cylinder");
  segments = at_least(segments, 3);
  float h = height * 0.5f;
  grid(b, segments, 1, [&](float u, float v, Vec3& p, Vec3& n) {
    float phi = 2 * kPi * u;
    n = {std::cos(phi), 0, std::sin(phi)};
    p = {radius * n.x, -h + v * height, radius * n.z};
  });
  disc(b, radius, h, 1, segments);
  disc(b, radius, -h, -1, segments);
  return b.done();
}

std::shared_ptr<Mesh> cone(float radius, float height, int segments) {
  Builder b("cone");
  segments = at_least(segments, 3);
  float slant = std::sqrt(radius * radius + height * height);
  float ny = slant > 0 ? radius / slant : 0, nr = slant > 0 ? height / slant : 1;
  // The apex is one vertex per segment, with the normal of that segment's middle, so the sides
  // shade smoothly and the tip has no seam.
  std::vector<uint32_t> base;
  for (int i = 0; i <= segments; ++i) {
    float phi = 2 * kPi * i / segments;
    Vec3 n{nr * std::cos(phi), ny, nr * std::sin(phi)};
    base.push_back(b.vert({radius * std::cos(phi), 0, radius * std::sin(phi)}, n,
                          {static_cast<float>(i) / segments, 0}));
  }
  for (int i = 0; i < segments; ++i) {
    float phi = 2 * kPi * (i + 0.5f) / segments;
    Vec3 n{nr * std::cos(phi), ny, nr * std::sin(phi)};
    uint32_t apex = b.vert({0, height, 0}, n, {(i + 0.5f) / segments, 1});
    b.tri(base[i], base[i + 1], apex);
  }
  disc(b, radius, 0, -1, segments);
  return b.done();
}

std::shared_ptr<Mesh> plane(float size_x, float size_z, int cells_x, int cells_z) {
  Builder b("plane");
  cells_x = at_least(cells_x, 1);
  cells_z = at_least(cells_z, 1);
  grid(b, cells_x, cells_z, [&](float u, float v, Vec3& p, Vec3& n) {
    p = {(u - 0.5f) * size_x, 0, (v - 0.5f) * size_z};
    n = {0, 1, 0};
  });
  return b.done();
}

std::shared_ptr<Mesh> quad(float width, float height) {
  Builder b("quad");
  Vec3 n{0, 0, -1};
  float w = width * 0.5f, h = height * 0.5f;
  // u grows along +x: a camera looking along +z sees +x on its right, so the picture reads.
  uint32_t a = b.vert({-w, -h, 0}, n, {0, 0});
  uint32_t c = b.vert({w, -h, 0}, n, {1, 0});
  uint32_t d = b.vert({w, h, 0}, n, {1, 1});
  uint32_t e = b.vert({-w, h, 0}, n, {0, 1});
  b.quad(a, c, d, e);
  return b.done();
}

std::shared_ptr<Mesh> capsule(float radius, float height, int segments) {
  Builder b("capsule");
  segments = at_least(segments, 3);
  float straight = std::max(0.0f, height - 2 * radius);
  int cap_rings = at_least(segments / 4, 2);
  // One sphere split at its equator, the halves pushed apart by the straight part; rows run
  // bottom pole to top pole, with the equator row doubled so the side is a plain cylinder.
  int rows = 2 * cap_rings + 1;
  grid(b, segments, rows, [&](float u, float v, Vec3& p, Vec3& n) {
    int row = static_cast<int>(std::lround(v * rows));
    bool top = row > cap_rings;
    int ring = top ? row - 1 : row;  // 0..2*cap_rings along the sphere
    float theta = kPi * (1 - static_cast<float>(ring) / (2 * cap_rings));
    float phi = 2 * kPi * u;
    n = {std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
    p = n * radius + Vec3{0, top ? straight * 0.5f : -straight * 0.5f, 0};
  });
  return b.done();
}

std::shared_ptr<Mesh> torus(float radius, float tube, int segments, int sides) {
  Builder b("torus");
  segments = at_least(segments, 3);
  sides = at_least(sides, 3);
  grid(b, segments, sides, [&](float u, float v, Vec3& p, Vec3& n) {
    float phi = 2 * kPi * u, psi = 2 * kPi * v;
    Vec3 out{std::cos(phi), 0, std::sin(phi)};
    n = out * std::cos(psi) + Vec3{0, std::sin(psi), 0};
    p = out * radius + n * tube;
  });
  return b.done();
}

std::shared_ptr<Mesh> merge(const std::vector<MeshPart>& parts) {
  auto out = std::make_shared<Mesh>();
  out->name = "merged";
  for (const MeshPart& part : parts) {
    if (!part.mesh) continue;
    const Mesh& m = *part.mesh;
    uint32_t first = static_cast<uint32_t>(out->vertices.size());
    Vec3 inv{part.scale.x != 0 ? 1 / part.scale.x : 0, part.scale.y != 0 ? 1 / part.scale.y : 0,
             part.scale.z != 0 ? 1 / part.scale.z : 0};
    for (const Vertex& v : m.vertices) {
      Vertex w = v;
      w.position = part.position + part.rotation * scale(v.position, part.scale);
      // Normals go through the inverse transpose: the inverse scale, then the rotation.
      w.normal = (part.rotation * scale(v.normal, inv)).normalized();
      w.color = Color{v.color.r * part.color.r, v.color.g * part.color.g, v.color.b * part.color.b,
                      v.color.a * part.color.a};
      out->vertices.push_back(w);
    }
    append_triangles(m, first, part.scale.x * part.scale.y * part.scale.z < 0, &out->indices);
  }
  out->recompute_bounds();
  return out;
}

void append_triangles(const Mesh& m, uint32_t base, bool flip, std::vector<uint32_t>* out) {
  const size_t whole = m.indices.size() / 3 * 3;
  const auto limit = static_cast<uint32_t>(m.vertices.size());
  for (size_t i = 0; i < whole; i += 3) {
    uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
    if (a >= limit || b >= limit || c >= limit) continue;
    if (flip) std::swap(b, c);
    out->insert(out->end(), {base + a, base + b, base + c});
  }
}

}  // namespace gw::meshes
