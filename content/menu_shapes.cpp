/*
 * Builds the flat, vertex-coloured meshes of the menus, and the materials and scene objects that
 * show them. A simple shape fills a Shape with vertices and triangles and ends with done; a
 * compound one builds several finished meshes and merges them, moving what belongs in front a
 * little toward -z. Colours are fixed when a mesh is built, so the materials stay white, and label
 * and shape only place the result in the scene with one of the shared materials.
 */
#include "content/menu_shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/kit.h"
#include "platform/meshes.h"

namespace content::menu_shapes {

using gw::Color;
using gw::Mesh;
using gw::Vec2;
using gw::Vec3;

namespace {

const Vec3 kFacing{0, 0, -1};
constexpr int kMenuQueue = 20;  // above the ride's blended layers

// Collects triangles wound to face the camera (-z).
struct Shape {
  // done hands out this same mesh, not a copy, so a Shape serves for one mesh only.
  std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
  uint32_t vertex(Vec2 p, Color c) {
    gw::Vertex v;
    v.position = {p.x, p.y, 0};
    v.normal = kFacing;
    v.uv = {p.x, p.y};
    v.color = c;
    mesh->vertices.push_back(v);
    return static_cast<uint32_t>(mesh->vertices.size() - 1);
  }
  // Callers may give the corners in either order. For (0,0), (1,0), (0,1) the cross product points
  // to +z, its dot with kFacing is -1, and the last two corners are swapped. All three indices
  // must come from earlier vertex calls.
  void tri(uint32_t a, uint32_t b, uint32_t c) {
    const auto& va = mesh->vertices[a].position;
    Vec3 n = gw::cross(mesh->vertices[b].position - va, mesh->vertices[c].position - va);
    if (gw::dot(n, kFacing) < 0) std::swap(b, c);
    mesh->indices.insert(mesh->indices.end(), {a, b, c});
  }
  // A convex outline fanned from `centre`.
  void fan(Vec2 centre, Color centre_color, const std::vector<Vec2>& rim,
           const std::vector<Color>& colors) {
    // Needs one colour for each rim point. The rim may even bend inward, as in star, provided the
    // centre sees every edge directly.
    uint32_t c = vertex(centre, centre_color);
    std::vector<uint32_t> ids;
    for (size_t i = 0; i < rim.size(); ++i) ids.push_back(vertex(rim[i], colors[i]));
    // The modulo joins the last rim point back to the first, which closes the outline.
    for (size_t i = 0; i < ids.size(); ++i) tri(c, ids[i], ids[(i + 1) % ids.size()]);
  }
  std::shared_ptr<Mesh> done(const std::string& name) {
    mesh->name = name;
    // The bounds come from the vertices, so this has to follow the last one added.
    mesh->recompute_bounds();
    return mesh;
  }
};

// Maps y from -h/2..h/2 to 0..1: with h 2, y -1 gives `bottom`, 0 the halfway colour and 1 `top`.
// The clamp holds values that rounding pushes past the ends.
Color shade(Color bottom, Color top, float y, float h) {
  return gw::lerp(bottom, top, std::clamp(y / h + 0.5f, 0.0f, 1.0f));
}

std::vector<Vec2> rounded_outline(float w, float h, float r) {
  // A radius beyond half the shorter side would make the corners overlap: w 4, h 2, r 3 is cut to
  // 1, which gives fully round ends.
  r = std::min({r, w / 2, h / 2});
  const int per_corner = 8;
  const Vec2 centres[4] = {{w / 2 - r, h / 2 - r},
                           {-w / 2 + r, h / 2 - r},
                           {-w / 2 + r, -h / 2 + r},
                           {w / 2 - r, -h / 2 + r}};
  std::vector<Vec2> pts;
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i <= per_corner; ++i) {
      // Corner k starts at k quarter turns, in the order of `centres`, so the outline runs round
      // without crossing itself. For k 1 and i 4 the angle is 135 degrees, the middle of the upper
      // left corner. Both ends of each arc are included, 36 points in all.
      float a = (k + static_cast<float>(i) / per_corner) * gw::kPi / 2;
      pts.push_back({centres[k].x + r * std::cos(a), centres[k].y + r * std::sin(a)});
    }
  return pts;
}

}  // namespace

std::shared_ptr<Mesh> rounded_rect(float w, float h, float radius, Color bottom, Color top) {
  Shape s;
  std::vector<Vec2> rim = rounded_outline(w, h, radius);
  std::vector<Color> colors;
  for (Vec2 p : rim) colors.push_back(shade(bottom, top, p.y, h));
  // The shade is linear in y, so blending from the middle's halfway colour to the rim's colours
  // gives an even vertical gradient despite the fan.
  s.fan({0, 0}, shade(bottom, top, 0, h), rim, colors);
  return s.done("rounded_rect");
}

std::shared_ptr<Mesh> framed_plate(float w, float h, float radius, float rim, Color rim_c,
                                   Color face_bottom, Color face_top) {
  // The face's radius shrinks by the rim so that the border keeps its width round the corners:
  // radius 0.5 with rim 0.1 gives 0.4. Twice the rim must stay below both w and h. The face lies
  // 0.01 nearer, out of the plane of the plate it covers.
  return gw::meshes::merge(
      {kit::part(rounded_rect(w, h, radius, rim_c), {0, 0, 0}, Color::white()),
       kit::part(rounded_rect(w - 2 * rim, h - 2 * rim, std::max(0.0f, radius - rim), face_bottom,
                              face_top),
                 {0, 0, -0.01f}, Color::white())});
}

std::shared_ptr<Mesh> disc(float radius, Color c, int segments) {
  Shape s;
  std::vector<Vec2> rim;
  for (int i = 0; i < segments; ++i) {
    // The float factor comes first, so i / segments is never an integer division.
    float a = 2 * gw::kPi * i / segments;
    rim.push_back({radius * std::cos(a), radius * std::sin(a)});
  }
  s.fan({0, 0}, c, rim, std::vector<Color>(rim.size(), c));
  return s.done("disc");
}

std::shared_ptr<Mesh> star(float outer, float inner, int points, Color c) {
  Shape s;
  std::vector<Vec2> rim;
  for (int i = 0; i < 2 * points; ++i) {
    // Five points make ten rim points 36 degrees apart: i 0 is an outer one at 90 degrees, i 1 an
    // inner one at 126.
    float a = gw::kPi / 2 + gw::kPi * i / points;
    float r = i % 2 == 0 ? outer : inner;
    rim.push_back({r * std::cos(a), r * std::sin(a)});
  }
  s.fan({0, 0}, c, rim, std::vector<Color>(rim.size(), c));
  return s.done("star");
}

std::shared_ptr<Mesh> play_mark(float size, Color c) {
  Shape s;
  float h = size / 2;
  // The order in which the three vertex calls run is not fixed, but each index still names its own
  // corner and tri sets the winding.
  s.tri(s.vertex({-h * 0.8f, -h}, c), s.vertex({h, 0}, c), s.vertex({-h * 0.8f, h}, c));
  return s.done("play");
}

std::shared_ptr<Mesh> cross(float size, float thickness, Color c) {
  // `size` is the length of a bar before it is turned, so a thin X of size 1 spans only about 0.71
  // each way. The second bar lies slightly nearer, to keep the crossing out of one plane.
  auto bar = rounded_rect(thickness, size, thickness / 2, c);
  return gw::meshes::merge({kit::part(bar, {0, 0, 0}, Color::white(), {0, 0, 45}),
                            kit::part(bar, {0, 0, -0.001f}, Color::white(), {0, 0, -45})});
}

std::shared_ptr<Mesh> video_mark(float size, Color body, Color lens) {
  // A boxy camera body with a lens triangle on its right and two reels on top.
  float w = size * 0.62f, h = size * 0.42f;
  Shape front;
  // The wedge starts inside the body so that no gap shows: for size 1 its point is at 0.29 while
  // the body's edge is at 0.31. Both are then shifted left by 0.12.
  float x0 = w / 2 - size * 0.02f, tip = size / 2;
  front.tri(front.vertex({x0, 0}, body), front.vertex({tip, h * 0.55f}, body),
            front.vertex({tip, -h * 0.55f}, body));
  return gw::meshes::merge(
      {kit::part(rounded_rect(w, h, size * 0.06f, body), {-size * 0.12f, -size * 0.08f, 0},
                 Color::white()),
       kit::part(front.done("lens"), {-size * 0.12f, -size * 0.08f, 0}, Color::white()),
       kit::part(disc(size * 0.13f, body), {-size * 0.3f, size * 0.22f, 0}, Color::white()),
       kit::part(disc(size * 0.13f, body), {0.0f, size * 0.22f, 0}, Color::white()),
       kit::part(disc(size * 0.06f, lens), {-size * 0.3f, size * 0.22f, -0.01f}, Color::white()),
       kit::part(disc(size * 0.06f, lens), {0.0f, size * 0.22f, -0.01f}, Color::white()),
       kit::part(rounded_rect(w * 0.5f, h * 0.35f, size * 0.03f, lens),
                 {-size * 0.12f, -size * 0.08f, -0.01f}, Color::white())});
}

std::shared_ptr<Mesh> sunburst(float inner, float outer, int rays, Color a, Color b) {
  Shape s;
  for (int i = 0; i < rays; ++i) {
    // Each ray fills half of its share of the circle: with 12 rays a share is 30 degrees, and ray
    // 0 runs from -7.5 to 7.5.
    float a0 = 2 * gw::kPi * (i - 0.25f) / rays, a1 = 2 * gw::kPi * (i + 0.25f) / rays;
    Color c = i % 2 == 0 ? a : b;
    Color tip = c;
    // The outer end fades to nothing, which shows only with a blending material, so pass
    // see_through to shape for this mesh.
    tip.a = 0;
    auto at = [](float r, float ang) { return Vec2{r * std::cos(ang), r * std::sin(ang)}; };
    uint32_t i0 = s.vertex(at(inner, a0), c), i1 = s.vertex(at(inner, a1), c);
    uint32_t i2 = s.vertex(at(outer, a1), tip), i3 = s.vertex(at(outer, a0), tip);
    s.tri(i0, i1, i2);
    s.tri(i0, i2, i3);
  }
  return s.done("sunburst");
}

Materials materials() {
  Materials m;
  m.plate = kit::material("menu_plate", gw::ShaderKind::Unlit, Color::white());
  m.veil = kit::transparent("menu_veil", gw::ShaderKind::Unlit, Color::white());
  m.text = kit::transparent("menu_text", gw::ShaderKind::Text, Color::white());
  // Blended menu surfaces draw after the ride's own labels and glows, which they cover.
  m.veil->render_queue = kMenuQueue;
  m.text->render_queue = kMenuQueue;
  return m;
}

gw::TextMesh* label(gw::Scene& scene, gw::GameObject* parent, const Materials& m,
                    const std::string& name, const std::string& text, Vec3 pos, int font_size,
                    float height, Color color, bool bold) {
  auto* obj = scene.create(name, parent);
  obj->transform().set_local_position(pos);
  auto* t = obj->add_component<gw::TextMesh>();
  t->text = text;
  t->font_size = font_size;
  // One font pixel is character_size / 10 units, so a line of font_size pixels is `height`.
  t->character_size = height * 10 / static_cast<float>(font_size);
  t->bold = bold;
  t->color = color;
  t->shared_material = m.text;
  return t;
}

gw::GameObject* shape(gw::Scene& scene, gw::GameObject* parent, const Materials& m,
                      const std::string& name, std::shared_ptr<Mesh> mesh, Vec3 pos,
                      bool see_through) {
  // Colours with alpha below 1 need the veil, which also draws in the later queue; the plate keeps
  // the queue it was made with.
  return kit::mesh_object(scene, name, parent, std::move(mesh), see_through ? m.veil : m.plate,
                          pos);
}

}  // namespace content::menu_shapes
