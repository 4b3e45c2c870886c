/*
 * Makes the building blocks that scenes and icons are put together from: materials, placed mesh
 * objects, particle emitters, flat meshes and a cracked-ground texture. The mesh functions feed
 * corners to a local builder, which turns each triangle to face its normal and works out the
 * bounds at the end. Results are handed out as shared pointers, so several objects can use one
 * mesh or material. The only state kept between calls is the list of cracked textures already
 * painted.
 */
#include "content/kit.h"

#include <algorithm>
#include <cmath>

#include "platform/random.h"

namespace content::kit {

using gw::Color;
using gw::Mesh;
using gw::Vec2;
using gw::Vec3;

// Additive and Particle materials are made transparent and stop writing depth, so that they don't
// hide what is drawn behind them later. Other shaders keep the defaults of gw::Material.
std::shared_ptr<gw::Material> material(const std::string& name, gw::ShaderKind shader, Color color,
                                       std::shared_ptr<gw::Texture> texture) {
  auto m = std::make_shared<gw::Material>();
  m->name = name;
  m->shader = shader;
  m->set_main_color(color);
  m->main_texture = std::move(texture);
  if (shader == gw::ShaderKind::Additive || shader == gw::ShaderKind::Particle) {
    m->transparent = true;
    m->depth_write = false;
  }
  return m;
}

// Sets the blending flags whatever the shader, which is how a Lit or Unlit material becomes
// see-through; material() alone leaves those two as they are.
std::shared_ptr<gw::Material> transparent(const std::string& name, gw::ShaderKind shader,
                                          Color color, std::shared_ptr<gw::Texture> texture) {
  auto m = material(name, shader, color, std::move(texture));
  m->transparent = true;
  m->depth_write = false;
  return m;
}

void place(gw::GameObject* obj, Vec3 local_pos, Vec3 local_euler, Vec3 local_scale) {
  auto& t = obj->transform();
  t.set_local_position(local_pos);
  t.set_local_euler_angles(local_euler);
  t.set_local_scale(local_scale);
}

// The object holds the given mesh and material pointers, not copies, so a later change to a shared
// material shows on each object that uses it.
gw::GameObject* mesh_object(gw::Scene& scene, const std::string& name, gw::GameObject* parent,
                            std::shared_ptr<Mesh> mesh, std::shared_ptr<gw::Material> mat,
                            Vec3 local_pos, Vec3 local_euler) {
  auto* obj = scene.create(name, parent);
  place(obj, local_pos, local_euler);
  auto* r = obj->add_component<gw::MeshRenderer>();
  r->mesh = std::move(mesh);
  r->shared_material = std::move(mat);
  return obj;
}

gw::ParticleEmitter* emitter(gw::GameObject* obj, std::shared_ptr<gw::Material> mat) {
  auto* em = obj->add_component<gw::ParticleEmitter>();
  // In world space, particles already emitted stay behind when the emitter moves, which is what
  // draws trails.
  em->space = gw::SimulationSpace::World;
  em->shared_material = std::move(mat);
  return em;
}

// The angles become a quaternion here. The mesh is only pointed to, so many parts can reuse one
// mesh with their own place, scale and colour.
gw::meshes::MeshPart part(std::shared_ptr<Mesh> mesh, Vec3 pos, Color color, Vec3 euler,
                          Vec3 scale) {
  gw::meshes::MeshPart p;
  p.mesh = std::move(mesh);
  p.position = pos;
  p.rotation = gw::Quat::euler(euler);
  p.scale = scale;
  p.color = color;
  return p;
}

namespace {

// Builds meshes triangle by triangle; every triangle is wound so that it faces `normal`.
struct Builder {
  std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
  // Returns the new vertex's index, for use in tri(). Equal vertices are not merged.
  uint32_t vertex(Vec3 p, Vec3 n, Vec2 uv, Color c) {
    gw::Vertex v;
    v.position = p;
    v.normal = n;
    v.uv = uv;
    v.color = c;
    mesh->vertices.push_back(v);
    return static_cast<uint32_t>(mesh->vertices.size() - 1);
  }
  void tri(uint32_t a, uint32_t b, uint32_t c) {
    const auto& va = mesh->vertices[a];
    Vec3 n = gw::cross(mesh->vertices[b].position - va.position,
                       mesh->vertices[c].position - va.position);
    // The cross product gives the side the triangle faces now; if that is against the normal,
    // swapping two corners turns it round. For (0,0), (1,0), (0,1) the product is +z, so with
    // normal -z the last two swap. Only the first corner's normal is looked at, so the three
    // should agree.
    if (gw::dot(n, va.normal) < 0) std::swap(b, c);
    mesh->indices.insert(mesh->indices.end(), {a, b, c});
  }
  // Call this after the last vertex, as the bounds cover only what has been added by then.
  std::shared_ptr<Mesh> done(const std::string& name) {
    mesh->name = name;
    mesh->recompute_bounds();
    return mesh;
  }
};

// A convex polygon in the xy plane, fanned from its first point.
void flat_polygon(Builder& b, const std::vector<Vec2>& pts, Vec3 normal, Color c) {
  std::vector<uint32_t> ids;
  for (auto p : pts) ids.push_back(b.vertex({p.x, p.y, 0}, normal, {p.x, p.y}, c));
  // Four points give the triangles 0-1-2 and 0-2-3. Writing the test as i + 1 < size avoids
  // subtracting from an unsigned size, so fewer than three points simply give no triangle.
  for (size_t i = 1; i + 1 < ids.size(); ++i) b.tri(ids[0], ids[i], ids[i + 1]);
}

}  // namespace

// Faces +z, unlike the arrow, ring and heart below, which face -z. Width and height must not be
// zero, because the texture coordinates are divided by them.
std::shared_ptr<Mesh> quad_facing_z(float w, float h) {
  Builder b;
  flat_polygon(b, {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}}, {0, 0, 1},
               Color::white());
  // Texture coordinates from 0 to 1 across the quad.
  for (auto& v : b.mesh->vertices) v.uv = {v.position.x / w + 0.5f, v.position.y / h + 0.5f};
  return b.done("quad_z");
}

std::shared_ptr<Mesh> flat_arrow(float length, float width, Color color) {
  Builder b;
  const Vec3 n{0, 0, -1};
  // The arrow points along +x, centred on its length. With length 1 and width 0.5 the shaft is
  // 0.19 thick and runs from -0.5 to 0.05, where the head takes over. It is drawn as two polygons
  // because the whole outline is not convex and could not be fanned.
  float shaft = width * 0.38f, head = length * 0.45f;
  flat_polygon(b,
               {{-length / 2, -shaft / 2},
                {length / 2 - head, -shaft / 2},
                {length / 2 - head, shaft / 2},
                {-length / 2, shaft / 2}},
               n, color);
  flat_polygon(b,
               {{length / 2 - head, -width / 2}, {length / 2, 0}, {length / 2 - head, width / 2}},
               n, color);
  return b.done("arrow");
}

std::shared_ptr<Mesh> flat_ring(float radius, float thickness, int segments, Color c) {
  Builder b;
  const Vec3 n{0, 0, -1};
  // The radius runs along the middle of the band: radius 1 with thickness 0.2 covers 0.9 to 1.1.
  float r0 = radius - thickness / 2, r1 = radius + thickness / 2;
  for (int i = 0; i < segments; ++i) {
    float a0 = 2 * gw::kPi * i / segments, a1 = 2 * gw::kPi * (i + 1) / segments;
    auto p = [&](float r, float a) { return Vec3{r * std::cos(a), r * std::sin(a), 0}; };
    // Each segment has its own four vertices, so the texture coordinates run from 0 to 1 afresh in
    // each one.
    uint32_t i0 = b.vertex(p(r0, a0), n, {0, 0}, c), i1 = b.vertex(p(r1, a0), n, {1, 0}, c);
    uint32_t i2 = b.vertex(p(r1, a1), n, {1, 1}, c), i3 = b.vertex(p(r0, a1), n, {0, 1}, c);
    b.tri(i0, i1, i2);
    b.tri(i0, i2, i3);
  }
  return b.done("ring");
}

std::shared_ptr<Mesh> flat_heart(float size, Color c) {
  // The classic parametric heart curve, fanned from a point inside it.
  Builder b;
  const Vec3 n{0, 0, -1};
  const int segments = 40;
  // The curve is 32 units wide and about 29 high, so dividing by 34 keeps the heart slightly
  // inside the given size.
  float s = size / 34.0f;
  uint32_t centre = b.vertex({0, 0, 0}, n, {0.5f, 0.5f}, c);
  std::vector<uint32_t> rim;
  for (int i = 0; i < segments; ++i) {
    float t = 2 * gw::kPi * i / segments;
    float x = 16 * std::pow(std::sin(t), 3.0f);
    float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    // The curve's lowest point is y = -17 and its highest about 12; adding 2 roughly centres it on
    // the origin.
    rim.push_back(b.vertex({x * s, (y + 2) * s, 0}, n, {x / 34 + 0.5f, y / 34 + 0.5f}, c));
  }
  // The remainder closes the outline: the last triangle joins rim point 39 back to point 0.
  for (int i = 0; i < segments; ++i) b.tri(centre, rim[i], rim[(i + 1) % segments]);
  return b.done("heart");
}

// The strip is centred on x = 0 and z0 may be greater than z1, since tri() turns the triangles
// upward either way. Along x the texture repeats once every uv_len units, so the coordinates leave
// 0 to 1 and need a repeating texture; across the strip they go from 0 to 1 once.
std::shared_ptr<Mesh> ground_strip(float length, float z0, float z1, float y, int cells_x,
                                   float uv_len) {
  Builder b;
  const Vec3 n{0, 1, 0};
  for (int i = 0; i < cells_x; ++i) {
    float x0 = -length / 2 + length * i / cells_x, x1 = -length / 2 + length * (i + 1) / cells_x;
    uint32_t a = b.vertex({x0, y, z0}, n, {x0 / uv_len, 0}, Color::white());
    uint32_t c = b.vertex({x1, y, z0}, n, {x1 / uv_len, 0}, Color::white());
    uint32_t d = b.vertex({x1, y, z1}, n, {x1 / uv_len, 1}, Color::white());
    uint32_t e = b.vertex({x0, y, z1}, n, {x0 / uv_len, 1}, Color::white());
    b.tri(a, c, d);
    b.tri(a, d, e);
  }
  return b.done("strip");
}

namespace {

// Each pixel is measured against nine copies of each point: size 128 with 5 cells takes 128 * 128
// * 25 * 9, about 3.7 million distances. That cost is why cracked() keeps its results.
std::shared_ptr<gw::Texture> paint_cracked(Color plate, Color seam, int size, int cells,
                                           uint32_t seed) {
  gw::Rng rng(seed);
  std::vector<Vec2> points;  // one per cell, in cell units
  for (int i = 0; i < cells * cells; ++i)
    points.push_back({(i % cells) + rng.float_from_to(0.15f, 0.85f),
                      (i / cells) + rng.float_from_to(0.15f, 0.85f)});
  auto tex = gw::Texture::make("cracked", size, size);
  for (int py = 0; py < size; ++py)
    for (int px = 0; px < size; ++px) {
      // The pixel's centre in cell units, the same units as the points.
      float x = (px + 0.5f) * cells / size, y = (py + 0.5f) * cells / size;
      float d1 = 1e9f, d2 = 1e9f;
      for (const auto& p : points)
        for (int ox = -1; ox <= 1; ++ox)
          for (int oy = -1; oy <= 1; ++oy) {  // wrapped copies: the picture tiles
            float dx = p.x + ox * cells - x, dy = p.y + oy * cells - y;
            float d = std::sqrt(dx * dx + dy * dy);
            if (d < d1) {
              // The old nearest distance must move to second place before it is overwritten.
              d2 = d1;
              d1 = d;
            } else if (d < d2) {
              d2 = d;
            }
          }
      // Where the two nearest points are equally far the difference is 0, and that is the border
      // between plates. A difference of 0.21 gives edge 0.5 and glow 0.25, so the seam colour
      // fades quickly.
      float edge = std::clamp((d2 - d1) / 0.42f, 0.0f, 1.0f);  // 0 on a seam
      float glow = std::pow(1.0f - edge, 2.0f);
      // Plates darken toward their middle, as cooling crust does, each a little differently.
      float cool = std::clamp(d1 * 1.3f, 0.0f, 1.0f);
      // The plate has its full colour at its own point and drops to 0.55 of it from about 0.77
      // cells away.
      Color c = gw::lerp(plate * (1.0f - 0.45f * cool), seam, glow);
      // The picture is opaque whatever alpha the two colours had.
      c.a = 1;
      tex->set_pixel(px, py, c);
    }
  return tex;
}

}  // namespace

// Calls with exactly equal arguments get the same texture object, so changing it alters it for
// everyone who asked for that pattern.
std::shared_ptr<gw::Texture> cracked(Color plate, Color seam, int size, int cells, uint32_t seed) {
  struct Made {
    Color plate, seam;
    int size, cells;
    uint32_t seed;
    std::shared_ptr<gw::Texture> texture;
  };
  // Lives until the program ends, and so do the textures in it.
  static std::vector<Made> made;
  auto same = [](Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
  for (const Made& m : made)
    if (same(m.plate, plate) && same(m.seam, seam) && m.size == size && m.cells == cells &&
        m.seed == seed)
      return m.texture;
  made.push_back({plate, seam, size, cells, seed, paint_cracked(plate, seam, size, cells, seed)});
  return made.back().texture;
}

}  // namespace content::kit
