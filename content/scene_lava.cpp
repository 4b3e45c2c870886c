// The lava: two glowing walls bounding the corridor, with a softer glow layer in front of each
// that eases after the walls, embers rising from them, and a slow flow of the molten surface.
// The object jumps ahead in steps of 10 units along x, so every pattern along x repeats with a
// period that divides 10 and the jumps never show.
#include <algorithm>
#include <cmath>

#include "content/kit.h"
#include "content/palette.h"
#include "content/scene_build.h"
#include "effects/fx_components.h"
#include "platform/random.h"

namespace content {

using gw::Color;
using gw::ShaderKind;
using gw::Vec3;
namespace meshes = gw::meshes;
namespace textures = gw::textures;

namespace {

constexpr float kLength = 110;    // along x, enough to reach past the view both ways
constexpr float kCentreX = 15;    // the view reaches further ahead than behind
constexpr float kDepth = 40;      // from the corridor's edge outward
constexpr float kPeriod = 5;      // texture period along x; divides the 10-unit jumps
constexpr float kBankPiece = 10;  // the bank's stones repeat with the jumps

// One wall in its own frame: its inner edge at z = edge (+2 or -2), the lava extending away
// from the corridor (side = -1 toward -z, +1 toward +z).
std::shared_ptr<gw::Mesh> wall_surface(float edge, float side) {
  auto strip = kit::ground_strip(kLength, edge, edge + side * kDepth, 0, 22, kPeriod);
  auto m = meshes::merge({kit::part(strip, {kCentreX, 0, 0}, Color::white())});
  return m;
}

// The wall's bank: its molten face toward the corridor and a row of dark crust stones on the
// edge: one piece of the period with which it repeats, from x = 0.
std::shared_ptr<gw::Mesh> wall_bank(float edge, float side) {
  std::vector<meshes::MeshPart> parts;
  parts.push_back(kit::part(meshes::box(), {kBankPiece / 2, -0.12f, edge + side * 0.03f},
                            palette::kLavaDeep, {}, {kBankPiece, 0.3f, 0.08f}));
  gw::Rng rng(99u + (side > 0 ? 1u : 0u));
  std::vector<Vec3> stones;  // x offset within a period, size, inward shift
  for (float x = 0; x < kBankPiece; x += rng.float_from_to(0.7f, 1.3f))
    stones.push_back({x, rng.float_from_to(0.18f, 0.38f), rng.float_from_to(-0.05f, 0.25f)});
  auto rock = meshes::sphere(0.5f, 8, 5);
  for (size_t i = 0; i < stones.size(); ++i) {
    const auto& s = stones[i];
    float shade = 0.8f + 0.2f * static_cast<float>(i % 3) / 2.0f;
    parts.push_back(kit::part(rock, {s.x, 0.0f, edge + side * s.z}, palette::kCrust * shade,
                              {0, s.x * 40, 0}, {s.y * 1.6f, s.y * 0.6f, s.y}));
  }
  auto bank = meshes::merge(parts);
  // The stones' lower halves and the face's underside lie under the molten surface (at y = 0
  // here) and the ground: their triangles, a third of the frame's, are left out (their vertices
  // stay, unused).
  std::vector<uint32_t> kept;
  for (size_t i = 0; i + 2 < bank->indices.size(); i += 3) {
    float top = -1e9f;
    for (size_t k = 0; k < 3; ++k)
      top = std::max(top, bank->vertices[bank->indices[i + k]].position.y);
    if (top > -0.01f)
      kept.insert(kept.end(), bank->indices.begin() + i, bank->indices.begin() + i + 3);
  }
  bank->indices = std::move(kept);
  return bank;
}

// A strip on the ground along the lava's edge, reaching from under the wall into the corridor:
// full strength from `under` beyond the edge to `start` beyond it, then fading out to `end`
// inside the corridor (all in units out from the corridor's edge, which lies at -side x 1.85 in
// the layer's frame). The layers follow the walls with a lag, up to a unit while the corridor
// widens; the full-strength part reaches far enough under the wall that the strip never ends in
// view, where its end would read as a second lava edge on the safe ground.
std::shared_ptr<gw::Mesh> edge_strip(float side, float under, float start, float end) {
  const float edge = -side * 1.85f;
  const float first_row = 1.0f / 128, last_row = 1 - first_row;  // texel centres of the gradient
  auto plateau =
      kit::ground_strip(kLength, edge + side * under, edge + side * start, 0, 11, kPeriod);
  for (auto& v : plateau->vertices) v.uv.y = first_row;
  auto fade = kit::ground_strip(kLength, edge + side * start, edge - side * end, 0, 11, kPeriod);
  for (auto& v : fade->vertices) v.uv.y = first_row + v.uv.y * (last_row - first_row);
  return meshes::merge({kit::part(plateau, {kCentreX, 0, 0}, Color::white()),
                        kit::part(fade, {kCentreX, 0, 0}, Color::white())});
}

// The molten surface's picture: the cracked crust, 2 x 4 of its tiles, with a sheen of warm light
// added over the whole (10 units along, 20 across). The sheen is in the picture rather than a
// second, additive sheet over the walls: on a software renderer that sheet cost as much as the
// surface under it. Made once per process, like the crust it is made from.
std::shared_ptr<gw::Texture> molten_surface() {
  static std::shared_ptr<gw::Texture> made;
  if (made) return made;
  auto crust = kit::cracked(palette::kLavaDeep, palette::kLavaHot, 128, 6, 5u);
  auto sheen = textures::noise({0, 0, 0, 1}, {1.0f, 0.75f, 0.3f, 1}, 64, 5.0f, 17u);
  // The sheen's light: its colour, twice over for its glow (emission 1), at the mean of the
  // breathing it had as a layer of its own (a quarter more at the peak).
  const Color light = Color{0.25f, 0.09f, 0.01f, 1} * 2.12f;
  constexpr int kAlong = 2, kAcross = 4;
  auto tex = gw::Texture::make("molten", crust->width * kAlong, crust->height * kAcross);
  for (int y = 0; y < tex->height; ++y)
    for (int x = 0; x < tex->width; ++x) {
      // The sheen stretched over the whole picture, filtered and wrapped as the sampler did.
      float sx = (x + 0.5f) * sheen->width / tex->width - 0.5f;
      float sy = (y + 0.5f) * sheen->height / tex->height - 0.5f;
      int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
      float fx = sx - x0, fy = sy - y0;
      auto at = [&](int px, int py) {
        return sheen->pixel((px + sheen->width) % sheen->width,
                            (py + sheen->height) % sheen->height);
      };
      Color glow = gw::lerp(gw::lerp(at(x0, y0), at(x0 + 1, y0), fx),
                            gw::lerp(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx), fy);
      Color c = crust->pixel(x % crust->width, y % crust->height);
      c.r = std::min(1.0f, c.r + glow.r * light.r);
      c.g = std::min(1.0f, c.g + glow.g * light.g);
      c.b = std::min(1.0f, c.b + glow.b * light.b);
      c.a = 1;
      tex->set_pixel(x, y, c);
    }
  // The ride's camera sees the crust at twice its texels' size or more: one level draws it as
  // sharp, and choosing among levels cost about a sixth of the frame's processor time.
  tex->mipmaps = false;
  made = tex;
  return made;
}

constexpr float kUnderWall = 2.5f;  // how far the strips reach under the wall

// The line where the lava begins to kill: a thin hot rim along the wall's inner edge with a dark
// seam inside it, so that the edge reads on every ground colour and through the glow that
// reaches into the corridor. It lies on the wall, which moves with the corridor's width at once
// (the glow eases after it), and a little above the glow layer.
std::shared_ptr<gw::Mesh> kill_edge(float edge, float side) {
  constexpr float kRim = 0.09f, kSeam = 0.07f;
  auto rim = kit::ground_strip(kLength, edge - side * kRim, edge, 0, 22, kPeriod);
  auto seam =
      kit::ground_strip(kLength, edge - side * (kRim + kSeam), edge - side * kRim, 0, 22, kPeriod);
  return meshes::merge(
      {kit::part(rim, {}, {1.0f, 0.9f, 0.55f, 1}), kit::part(seam, {}, {0.1f, 0.04f, 0.03f, 1})});
}

// The glow layer lies a little lower than the wall and reaches into the corridor, fading out;
// the scorch it carries darkens the ground beneath it, reaching further in. Both are one strip
// drawn once (a software renderer pays for every blended layer): from under the wall to 0.4
// beyond its edge both are whole, then the picture below fades each as it did on its own strip
// (the glow over 1.3 units, the scorch over 1.6 from 0.3 beyond the edge).
constexpr float kGlowStart = 0.4f, kGlowEnd = 0.9f;      // beyond the edge, inside the corridor
constexpr float kScorchStart = 0.3f, kScorchEnd = 1.3f;  // the same for the scorch
std::shared_ptr<gw::Mesh> glow_strip(float side) {
  return edge_strip(side, kUnderWall, kGlowStart, kScorchEnd);
}

// The glow over the scorch, row by row along the strip's fade (row 0 at its start). Colours are
// premultiplied by the blend; the glow's part is brightened by the material's emission, so the
// scorch's part is divided by its mean (0.6, breathing a quarter more at the peak) to stay as dark
// as it was.
std::shared_ptr<gw::Texture> glow_over_scorch() {
  constexpr int kRows = 64;
  constexpr float kMeanLight = 1 + 0.6f * 1.125f;
  const Color glow_near{1.0f, 0.42f, 0.08f, 0.7f}, glow_far{1.0f, 0.3f, 0.05f, 0};
  const Color scorch{0.08f, 0.03f, 0.04f, 0.55f};
  auto tex = gw::Texture::make("lava_glow", 4, kRows);
  const float fade = kGlowStart + kScorchEnd;  // the fade's length in units
  for (int y = 0; y < kRows; ++y) {
    const float x = fade * y / (kRows - 1);  // units from the fade's start
    const float g = std::clamp(x / (kGlowStart + kGlowEnd), 0.0f, 1.0f);
    Color glow = gw::lerp(glow_near, glow_far, g);
    const float ds =
        std::clamp((x - (kGlowStart - kScorchStart)) / (kScorchStart + kScorchEnd), 0.0f, 1.0f);
    const float scorch_a = scorch.a * (1 - ds);
    const float a = 1 - (1 - glow.a) * (1 - scorch_a);
    Color c{0, 0, 0, a};
    if (a > 0) {
      const float under = scorch_a * (1 - glow.a) / kMeanLight;
      c.r = (glow.r * glow.a + scorch.r * under) / a;
      c.g = (glow.g * glow.a + scorch.g * under) / a;
      c.b = (glow.b * glow.a + scorch.b * under) / a;
    }
    for (int px = 0; px < tex->width; ++px) tex->set_pixel(px, y, c);
  }
  tex->repeat = false;
  return tex;
}

void add_embers(gw::Scene& scene, gw::GameObject* wall, float side,
                std::shared_ptr<gw::Material> mat) {
  for (int i = 0; i < 3; ++i) {
    auto* e = scene.create("embers", wall);
    e->transform().set_local_position({-4.0f + 11.0f * i, 0.1f, side * 3.0f});
    auto* em = kit::emitter(e, mat);
    em->emission_rate = 10;
    em->lifetime = 1.6f;
    em->start_speed = 1.2f;
    em->speed_spread = 0.8f;
    em->start_size = 0.2f;
    em->end_size_factor = 0.2f;
    em->start_color = {1.0f, 0.6f, 0.2f, 1};
    em->gravity = -0.04f;
    em->cone_angle = 20;
    em->sphere_radius = 3.2f;
    em->max_particles = 32;
  }
}

}  // namespace

gw::GameObject* build_lava(gw::Scene& scene) {
  auto* lava = scene.create("gr_lava");
  auto surface = kit::material("lava", ShaderKind::Unlit, Color::white(), molten_surface());
  surface->texture_scale = {0.5f, 2.0f};  // the crust's tiles as before: 5 units each way
  auto bank = kit::material("lava_bank", ShaderKind::Lit, Color::white());
  bank->emission = 0.25f;
  // The glow on the corridor's floor is blended rather than added, so it reads as warm light on
  // any ground colour instead of bleaching pale grounds.
  auto glow = kit::transparent("lava_glow", ShaderKind::Unlit, Color::white(), glow_over_scorch());
  glow->emission = 0.6f;
  auto edge_mat = kit::material("lava_edge", ShaderKind::Unlit, Color::white());
  auto ember =
      kit::material("ember", ShaderKind::Additive, Color::white(), textures::soft_spot(32));

  for (int i = 1; i <= 2; ++i) {
    float side = i == 1 ? -1.0f : 1.0f;  // lava1 bounds -z, lava2 bounds +z
    float edge = -side * 2.0f;           // the corridor's edge, 2 units inside the wall's origin
    auto* wall = kit::mesh_object(scene, "lava" + std::to_string(i), lava, wall_surface(edge, side),
                                  surface, {0, 0.2f, side * 6.2f});
    // The bank in pieces of one period, so that the renderer leaves out those out of view.
    auto bank_piece = wall_bank(edge, side);
    for (float x = kCentreX - kLength / 2; x < kCentreX + kLength / 2; x += kBankPiece)
      kit::mesh_object(scene, "bank", wall, bank_piece, bank, {x, 0, 0});
    kit::mesh_object(scene, "kill_edge", wall, kill_edge(edge, side), edge_mat, {0, -0.035f, 0});
    add_embers(scene, wall, side, ember);
    // The glow with the scorched ground under it: the corridor darkens toward the lava.
    kit::mesh_object(scene, "lava" + std::to_string(i) + "_add", lava, glow_strip(side), glow,
                     {0, 0.15f, side * 6.05f});
  }
  auto* flow = lava->add_component<lava_flow>();
  // The offsets count whole pictures, which are now 2 x 4 crust tiles: the crust flows as fast
  // as when one picture was one tile.
  flow->flow_speed.x /= 2;
  flow->flow_speed.y /= 4;
  return lava;
}

}  // namespace content
