// Meshes and textures built in code. Pure CPU work: the render backend uploads them later.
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
    // A mirroring scale turns triangles inside out: swap two corners to keep them facing out.
    bool mirrored = part.scale.x * part.scale.y * part.scale.z < 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
      uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
      if (mirrored) std::swap(b, c);
      out->indices.insert(out->indices.end(), {first + a, first + b, first + c});
    }
  }
  out->recompute_bounds();
  return out;
}

}  // namespace gw::meshes

namespace gw::textures {
namespace {

uint8_t to_byte(float v) { return static_cast<uint8_t>(std::lround(clampf(v, 0, 1) * 255.0f)); }

std::shared_ptr<Texture> blank(const char* name, int w, int h) {
  auto t = std::make_shared<Texture>();
  t->name = name;
  t->width = std::max(1, w);
  t->height = std::max(1, h);
  t->rgba.assign(static_cast<size_t>(t->width) * t->height * 4, 255);
  return t;
}

void put(Texture& t, int x, int y, Color c) {
  uint8_t* p = &t.rgba[(static_cast<size_t>(y) * t.width + x) * 4];
  p[0] = to_byte(c.r);
  p[1] = to_byte(c.g);
  p[2] = to_byte(c.b);
  p[3] = to_byte(c.a);
}

// A well-mixed integer hash of a lattice point and the seed, mapped to [0, 1].
float lattice(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^
               seed * 0xcb1ab31fu;
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffffu);
}

float smooth(float t) { return t * t * (3 - 2 * t); }

}  // namespace

std::shared_ptr<Texture> solid(Color c, int size) {
  auto t = blank("solid", size, size);
  for (int y = 0; y < t->height; ++y)
    for (int x = 0; x < t->width; ++x) put(*t, x, y, c);
  return t;
}

std::shared_ptr<Texture> gradient(Color bottom, Color top, int w, int h) {
  auto t = blank("gradient", w, h);
  for (int y = 0; y < t->height; ++y) {
    float f = t->height > 1 ? static_cast<float>(y) / (t->height - 1) : 0;
    Color c = lerp(bottom, top, f);
    for (int x = 0; x < t->width; ++x) put(*t, x, y, c);
  }
  t->repeat = false;
  return t;
}

std::shared_ptr<Texture> noise(Color a, Color b, int size, float cell, uint32_t seed) {
  auto t = blank("noise", size, size);
  // The lattice wraps around the texture's edge so that the picture tiles without a seam.
  int period = std::max(2, static_cast<int>(std::lround(t->width / std::max(cell, 1.0f))));
  float step = static_cast<float>(period) / t->width;
  for (int y = 0; y < t->height; ++y) {
    for (int x = 0; x < t->width; ++x) {
      float fx = x * step, fy = y * step;
      int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
      float tx = smooth(fx - ix), ty = smooth(fy - iy);
      int x0 = ix % period, x1 = (ix + 1) % period, y0 = iy % period, y1 = (iy + 1) % period;
      float top = lattice(x0, y1, seed) * (1 - tx) + lattice(x1, y1, seed) * tx;
      float bot = lattice(x0, y0, seed) * (1 - tx) + lattice(x1, y0, seed) * tx;
      put(*t, x, y, lerp(a, b, bot * (1 - ty) + top * ty));
    }
  }
  return t;
}

std::shared_ptr<Texture> soft_spot(int size) {
  auto t = blank("soft_spot", size, size);
  float r = t->width * 0.5f;
  for (int y = 0; y < t->height; ++y) {
    for (int x = 0; x < t->width; ++x) {
      float dx = (x + 0.5f - r) / r, dy = (y + 0.5f - r) / r;
      float d = std::sqrt(dx * dx + dy * dy);
      float alpha = 1 - smooth(clampf(d, 0, 1));
      put(*t, x, y, Color{1, 1, 1, alpha});
    }
  }
  t->repeat = false;
  return t;
}

std::shared_ptr<Texture> checker(Color a, Color b, int size, int cells) {
  auto t = blank("checker", size, size);
  cells = std::max(1, cells);
  for (int y = 0; y < t->height; ++y) {
    for (int x = 0; x < t->width; ++x) {
      int cx = x * cells / t->width, cy = y * cells / t->height;
      put(*t, x, y, (cx + cy) % 2 == 0 ? a : b);
    }
  }
  t->filter_linear = false;
  return t;
}

}  // namespace gw::textures
