// The track: two ground planes that leapfrog ahead of the bike, the path piece template, the
// zone label, the start line and the start guide.
#include <algorithm>
#include <cmath>

#include "content/kit.h"
#include "content/palette.h"
#include "content/scene_build.h"
#include "layout/guide_layout.h"
#include "layout/lane_follow.h"
#include "platform/physics.h"
#include "platform/random.h"

namespace content {

using gw::Color;
using gw::ShaderKind;
using gw::Vec3;
namespace meshes = gw::meshes;
namespace textures = gw::textures;

namespace {

constexpr float kPlaneLength = 20;  // along x: the recycling moves a plane by two lengths
constexpr float kPlaneWidth = 44;   // across z: the collider reaches well under both lava walls
// The drawn sheet reaches 6 units under the walls at the corridor's widest (their edges at 6 from
// the middle): beyond, the lava hides the ground, and a wider sheet only cost the software
// renderer's depth test its pixels.
constexpr float kSheetWidth = 24;
constexpr float kSurfaceY = -0.02f;  // just below y = 0, so labels laid at 0 never flicker
// The first plane of a zone turns from the last zone's colour to the new one over its rear 3
// units. The camera sees up to about 23 units behind the bike, and a plane moves ahead once it
// is 17 behind: its front part then still in view must already show the colour that the plane
// ahead shows under it (its rear skirt, in that plane's rear colour, the new zone's), or the
// ground in a corner of the screen would change colour at once.
constexpr float kBlendLength = 3;
constexpr float kGrainPeriod = 10;  // units along x per repeat of the grain: divides a plane
constexpr float kGrainRepeatsAcross = 4.5f;  // repeats across the plane's width
constexpr int kGrainSize = 256;              // texels across one repeat

// One pebble of the grain: its centre in texels, its half sizes, its turn and its shade.
struct Pebble {
  float x, y, rx, ry, turn, shade;
};

// Adds to `tex` a pebble drawn as a small lit mound: darker than the ground, lighter on the
// side toward the light, with a faint contact shadow on the far side; wraps round the edges,
// so the picture still tiles.
void paint_pebble(gw::Texture& tex, const Pebble& p) {
  const int reach = static_cast<int>(std::ceil(std::max(p.rx, p.ry) * 1.5f)) + 1;
  const float c = std::cos(p.turn), s = std::sin(p.turn);
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx) {
      const int x = ((static_cast<int>(p.x) + dx) % tex.width + tex.width) % tex.width;
      const int y = ((static_cast<int>(p.y) + dy) % tex.height + tex.height) % tex.height;
      const float fx = static_cast<float>(static_cast<int>(p.x) + dx) + 0.5f - p.x;
      const float fy = static_cast<float>(static_cast<int>(p.y) + dy) + 0.5f - p.y;
      const float u = (fx * c + fy * s) / p.rx, v = (-fx * s + fy * c) / p.ry;
      const float d = std::sqrt(u * u + v * v);
      Color px = tex.pixel(x, y);
      float k = 1;
      if (d < 1) {
        // The light comes from the track's rear and above: the mound's rear half is lit.
        float lit = 0.5f - 0.5f * (fx / std::max(p.rx, 1.0f));
        float edge = std::clamp((1 - d) * 4, 0.0f, 1.0f);  // a soft rim, no jagged outline
        float body = p.shade * (0.85f + 0.35f * lit * std::sqrt(1 - d * d));
        k = 1 + (body - 1) * edge;
      } else if (d < 1.45f) {
        k = 1 - 0.12f * (1.45f - d) / 0.45f * std::clamp(fx / p.rx + 0.3f, 0.0f, 1.0f);
      }
      tex.set_pixel(x, y, {px.r * k, px.g * k, px.b * k * (k < 1 ? 0.99f : 1), px.a});
    }
}

// The ground's grain: soft value noise with a scatter of low pebbles and flat stones painted
// in (in a picture rather than geometry: a software renderer pays for every triangle). Pale, so
// that the zone colour it multiplies stays the ground's colour.
std::shared_ptr<gw::Texture> ground_grain() {
  auto tex =
      textures::noise({0.88f, 0.88f, 0.88f, 1}, {1, 1, 1, 1}, kGrainSize, kGrainSize / 24.0f, 71u);
  gw::Rng rng(4321u);
  const float texels_per_unit = kGrainSize / kGrainPeriod;
  // As many and as large as the modelled pebbles were: 70 on a plane's middle 20 x 17 units,
  // half sizes of 0.04 to 0.13 units (flat stones 0.07 to 0.24 by 0.05 to 0.17).
  for (int i = 0; i < 21; ++i) {
    Pebble p;
    p.x = rng.float_from_to(0, kGrainSize);
    p.y = rng.float_from_to(0, kGrainSize);
    float size = rng.float_from_to(0.06f, 0.2f) * texels_per_unit;
    bool flat = rng.int_in(0, 3) == 0;
    p.rx = std::max(1.3f, size * (flat ? 1.2f : 0.65f));
    p.ry = std::max(1.1f, size * (flat ? 0.85f : 0.5f));
    p.turn = rng.float_from_to(0, 3.1416f);
    p.shade = rng.float_from_to(0.6f, 0.8f) + (flat ? 0.08f : 0.0f);
    paint_pebble(*tex, p);
  }
  // Seen at about twice its texels' size across the corridor and no smaller at its far end:
  // one level, which the software renderer samples without working out a level of detail.
  tex->mipmaps = false;
  return tex;
}

// The ground mesh of one plane: a flat sheet. Vertex colours below white darken the zone colour
// in broad soft patches. A skirt one plane long reaches out behind and ahead, a little lower:
// where the neighbouring plane lies it stays hidden beneath it; behind the last plane and ahead
// of the first it keeps the ground going as far as the view reaches, whichever way the camera
// has turned. Cells of two units carry the patches (their shortest wave is over three units
// long); the skirts, far off and mostly hidden, take cells of four along the track (across, their
// vertices meet the sheet's, so that no seam shows where a skirt reaches out beyond the planes).
std::shared_ptr<gw::Mesh> ground_mesh(uint32_t seed) {
  gw::Rng rng(seed);
  auto sheet = meshes::plane(kPlaneLength, kSheetWidth, 10, 12);
  auto skirt = meshes::plane(kPlaneLength, kSheetWidth, 5, 12);
  auto m = meshes::merge({kit::part(sheet, {0, kSurfaceY, 0}, Color::white()),
                          kit::part(skirt, {-kPlaneLength, kSurfaceY - 0.04f, 0}, Color::white()),
                          kit::part(skirt, {kPlaneLength, kSurfaceY - 0.02f, 0}, Color::white())});
  // Soft, broad patches of lighter and darker ground, different on each plane.
  float ph[4];
  for (float& p : ph) p = rng.float_from_to(0, 6.283f);
  for (auto& v : m->vertices) {
    float n = std::sin(v.position.x * 0.45f + ph[0]) * std::sin(v.position.z * 0.6f + ph[1]) +
              0.5f * std::sin(v.position.x * 1.1f + v.position.z * 0.8f + ph[2]) +
              0.3f * std::sin(v.position.z * 1.7f - v.position.x * 0.3f + ph[3]);
    float shade = 0.95f + 0.045f * n;
    v.color = {shade, shade, shade, 1};
  }
  // The ground's colour blend runs along the texture's u, from 0 at the plane's rear edge to 1
  // kBlendLength ahead of it (clamped beyond): set from the place along the plane for every
  // vertex, so the grain tiles seamlessly across the skirts too.
  for (auto& v : m->vertices) {
    v.uv.x = (v.position.x + kPlaneLength / 2) / kBlendLength;
    v.uv.y = v.position.z / kPlaneWidth + 0.5f;
  }
  m->name = "ground";
  return m;
}

gw::GameObject* build_plane(gw::Scene& scene, int index, std::shared_ptr<gw::Texture> grain) {
  auto* plane = scene.create("gr_plane" + std::to_string(index));
  plane->set_tag("plate");
  plane->transform().set_position({-kPlaneLength * index, 0, 0});
  auto* r = plane->add_component<gw::MeshRenderer>();
  r->mesh = ground_mesh(1234u + 77u * static_cast<uint32_t>(index));
  auto mat = kit::material("ground", ShaderKind::Ground, Color::white(), grain);
  mat->texture_scale = {kBlendLength / kGrainPeriod, kGrainRepeatsAcross};
  Color c = palette::zone_colors()[3];
  mat->set_color("_Color1", c);
  mat->set_color("_Color2", c);
  r->shared_material = mat;
  // Solid ground for a thrown bike and rider to land on.
  auto* col = plane->add_component<gw::BoxCollider>();
  col->size = {kPlaneLength, 1, kPlaneWidth};
  col->center = {0, kSurfaceY - 0.5f, 0};
  return plane;
}

// The clear lane along the centre line over a plane (layout/lane_follow.h): as wide as the
// guided bike's weave along the line (0.5 either way) and the reach of its lean (about 0.75 at
// 45 degrees) on both sides, as high as the path pieces' volume.
constexpr float kLaneWidth = 3.0f;

void build_centre_lane(gw::Scene& scene, gw::GameObject* plane, int index) {
  auto* lane = scene.create("centre_lane" + std::to_string(index));
  lane->set_tag("path");
  auto* col = lane->add_component<gw::BoxCollider>();
  col->is_trigger = true;
  col->size = {kPlaneLength, 0.4f, kLaneWidth};
  col->center = {0, 0.2f, 0};
  lane->add_component<lane_follow>()->plane = plane;
}

gw::GameObject* build_path_template(gw::Scene& scene) {
  auto* path = scene.create_template("path");
  path->set_tag("path");
  // A soft dash along the piece's local x, which the path's yaw turns along the centre line.
  auto dash = meshes::merge(
      {kit::part(meshes::box(), {0, 0, 0}, Color::white(), {}, {0.46f, 0.01f, 0.07f}),
       kit::part(meshes::box(), {0, -0.004f, 0}, Color::white(), {}, {0.56f, 0.005f, 0.16f})});
  auto* r = path->add_component<gw::MeshRenderer>();
  r->mesh = dash;
  r->shared_material = kit::transparent("path_mark", ShaderKind::Unlit, {1.0f, 0.98f, 0.9f, 0.28f});
  // Decor laid on the track is pushed away from this volume, keeping the ride line free.
  auto* col = path->add_component<gw::BoxCollider>();
  col->is_trigger = true;
  col->size = {1.0f, 0.4f, 1.3f};
  col->center = {0, 0.2f, 0};
  return path;
}

gw::GameObject* build_zone_label(gw::Scene& scene) {
  auto* label = scene.create("gr_number");
  label->transform().set_position({-25, 0, 0});
  label->transform().set_euler_angles({90, 45, 0});
  auto* text = label->add_component<gw::TextMesh>();
  text->text = "ZONE 0";
  text->font_size = 96;
  text->character_size = 0.17f;
  text->bold = true;
  text->line_spacing = 0.9f;
  // Dark, as if painted on the ground: white vanished on the pale zones (snow, sand).
  text->color = {0.16f, 0.06f, 0.1f, 0.55f};
  text->shared_material = kit::transparent("zone_label", ShaderKind::Text, Color::white());
  return label;
}

// A chequered line across the corridor where every run begins.
void build_start_line(gw::Scene& scene) {
  auto tex = textures::checker(palette::kBone, palette::kInk, 64, 8);
  tex->filter_linear = false;
  auto mat = kit::material("start_line", ShaderKind::Lit, Color::white(), tex);
  mat->texture_scale = {0.25f, 5.0f};
  kit::mesh_object(scene, "start_line", nullptr, meshes::plane(0.6f, 12.0f), mat, {0.9f, 0.0f, 0});
}

// The flat sign at the start line: the restarts turn it to face the camera. Its content lies in
// its local xy plane, which its pitch of 90 degrees lays on the ground. It carries no words: the
// title menu above it already shows the game's name and where to tap.
gw::GameObject* build_start_guide(gw::Scene& scene) {
  auto* guide = scene.create("start_guide");
  guide->transform().set_position({3.4f, 0.0f, 0});
  guide->transform().set_euler_angles({90, 45, 0});
  auto glow = kit::transparent("guide", ShaderKind::Unlit, {1, 1, 1, 0.9f});
  // A ring with a dot: "touch here".
  kit::mesh_object(scene, "ring", guide, kit::flat_ring(0.55f, 0.12f, 40, palette::kBone), glow,
                   {0, 0.55f, -0.02f});
  auto* dot = kit::mesh_object(scene, "dot", guide, meshes::sphere(0.22f, 14, 8), glow,
                               {0, 0.55f, -0.02f}, {0, 0, 0});
  dot->transform().set_local_scale({1, 1, 0.05f});
  // Two arrows for the two diagonals the taps swing between.
  auto arrow = kit::flat_arrow(1.0f, 0.5f, palette::kSignal);
  kit::mesh_object(scene, "arrow_up", guide, arrow, glow, {0, 1.55f, -0.02f}, {0, 0, 90});
  kit::mesh_object(scene, "arrow_right", guide, arrow, glow, {1.2f, 0.55f, -0.02f}, {0, 0, 0});
  guide->add_component<guide_layout>();
  return guide;
}

}  // namespace

TrackParts build_track(gw::Scene& scene) {
  TrackParts t;
  auto grain = ground_grain();
  for (int i = 0; i < 2; ++i) {
    t.planes.push_back(build_plane(scene, i, grain));
    build_centre_lane(scene, t.planes.back(), i);
  }
  t.ground = scene.create("GROUND");
  t.path = build_path_template(scene);
  t.zone_label = build_zone_label(scene);
  build_start_line(scene);
  t.start_guide = build_start_guide(scene);
  return t;
}

}  // namespace content
