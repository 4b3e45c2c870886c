// The decor every zone shares, tinted on laying by the zone's ground colour (their vertex colours
// shade that tint): a loose rock, the waymark that marks a camera turn, the gates, a standing
// stone and tufts of grass. The ones that stand in the way carry a kinematic body, a trigger and
// the push off the path, and read as solid at a glance: tall, shaded deep so that the tint
// darkens rather than matches the ground, on a dark stain of shadow. The waymark and the grass
// can be ridden over, and lie low in shades close to the ground's.
#include <cmath>

#include "content/decor_build.h"
#include "content/layers.h"
#include "content/palette.h"
#include "core/decor2path.h"
#include "platform/random.h"

namespace content {

using decor_kit::decor_template;
using decor_kit::trigger_box;
using decor_kit::upright;
using gw::Color;
using gw::ShaderKind;
using gw::Vec3;
namespace meshes = gw::meshes;

namespace {

// Slides off the path during its first second; needs a body so that the path's triggers, which
// have none, are reported against it.
void pushed_off_path(gw::GameObject* t) {
  auto* body = t->add_component<gw::RigidBody>();
  body->is_kinematic = true;
  body->use_gravity = false;
  t->add_component<game::decor2path>();
}

std::shared_ptr<gw::Material> tinted(const std::string& name) {
  return kit::material(name, ShaderKind::Lit, Color::white());
}

// The rock, a jagged block standing up to the rider's knee, and a spill of pebbles round it on its
// shadow, so that it reads as a place where stones lie rather than one speck.
std::vector<meshes::MeshPart> rock_with_scree(std::shared_ptr<gw::Mesh> ball, Color a, Color b) {
  std::vector<meshes::MeshPart> p{
      kit::part(ball, {0, 0.52f, 0}, a, {0, 20, 8}, {0.8f, 1.15f, 0.7f}),
      kit::part(ball, {0.3f, 0.25f, 0.18f}, b, {0, 60, 0}, {0.46f, 0.55f, 0.42f}),
      kit::part(ball, {-0.12f, 0.9f, 0.05f}, b, {0, 40, 20}, {0.45f, 0.35f, 0.4f})};
  gw::Rng rng(43u);
  auto pebble = meshes::sphere(0.5f, 5, 3);
  for (int i = 0; i < 9; ++i) {
    float r = rng.float_from_to(0.55f, 1.3f), ang = rng.float_from_to(0, 6.2832f);
    float s = rng.float_from_to(0.1f, 0.24f);
    p.push_back(kit::part(pebble, {r * std::cos(ang), s * 0.2f, r * std::sin(ang)}, i % 2 ? a : b,
                          {0, rng.float_from_to(0, 180), 0}, {s, s * 0.6f, s * 0.8f}));
  }
  for (auto& shade : decor_kit::ground_blot(44u, 3, 0.8f, 0.01f, palette::kInk)) p.push_back(shade);
  return p;
}

gw::GameObject* build_rock(gw::Scene& scene) {
  auto ball = meshes::sphere(0.5f, 8, 6);
  const Color a{0.3f, 0.28f, 0.28f, 1}, b{0.2f, 0.19f, 0.2f, 1};
  auto* t = decor_template(scene, "rock", upright(rock_with_scree(ball, a, b)), tinted("rock"));
  t->set_layer(layers::kPhotoBlock);
  t->set_tag("block");
  trigger_box(t, {0.1f, 0.3f, 0.05f}, {0.95f, 0.5f, 0.8f});
  pushed_off_path(t);
  return t;
}

// A carved disc with a compass star, flat on the ground: the camera turns where it lies. Its
// trigger sits on a child, so that the push can find the path while the bike rides over it.
gw::GameObject* build_waymark(gw::Scene& scene) {
  auto disc = kit::flat_ring(0.45f, 0.9f, 28, Color::white());
  auto rim = kit::flat_ring(0.9f, 0.1f, 28, Color::white());
  auto point = kit::flat_arrow(0.8f, 0.34f, Color::white());
  const Color stone{0.95f, 0.93f, 0.88f, 1}, carved{0.8f, 0.76f, 0.72f, 1};
  std::vector<meshes::MeshPart> p{kit::part(disc, {0, 0.01f, 0}, stone, {90, 0, 0}),
                                  kit::part(rim, {0, 0.015f, 0}, carved, {90, 0, 0})};
  for (int i = 0; i < 4; ++i) {
    float yaw = 90.0f * i;
    Vec3 at{0.38f * std::sin(yaw * gw::kDeg2Rad), 0.02f, 0.38f * std::cos(yaw * gw::kDeg2Rad)};
    p.push_back(kit::part(point, at, carved, {90, yaw - 90, 0}, {1, 1, 1}));
  }
  auto* t = decor_template(scene, "waymark", upright(p), tinted("waymark"));
  const Color glow{1.0f, 0.75f, 0.35f, 0.22f};
  kit::mesh_object(
      scene, "glow", t, meshes::quad(2.4f, 2.4f),
      kit::material("waymark_glow", ShaderKind::Additive, glow, gw::textures::soft_spot(32)),
      {0, 0, 0.03f}, {180, 0, 0});
  auto* reach = scene.create("reach", t);
  trigger_box(reach, {0, 0.15f, 0}, {1.6f, 0.3f, 1.6f});
  pushed_off_path(t);
  t->transform().set_local_scale(0.7f);  // a mark on the ground, not a landmark
  return t;
}

// A square frame as wide as the corridor, with a post at each corner and a crossbar along each
// side. The controller lays it on the centre line turned 45 degrees about the vertical, or a
// quarter turn more at random; either way the posts stand at the four diagonal corners (kGateReach
// ahead or behind and as far to either side) and two crossbars span the track square to the lava
// walls, one ahead of the gate's place and one behind. The corners are where the path cannot come
// near: the push off the path removes a gate whose trigger touches anything in its first second,
// and a post ahead of or behind the gate's place on the line itself (as a square with its corners
// on the laid axes has at one of the two turns) meets the path wherever it bends back to the line
// there. The path's lateral travel over kGateReach along the track stays short of kGateReach save
// where it runs the whole of a wide corridor's width, so nearly every post stands clear of it,
// most of them out in the lava.
constexpr float kGateReach = 8;  // along and across the track, from the gate's place to a post
const float kGateCorner = kGateReach * std::sqrt(2.0f);  // the same, along the frame's own axes

gw::GameObject* build_gates(gw::Scene& scene) {
  const Color wood{0.55f, 0.42f, 0.32f, 1}, dark{0.36f, 0.28f, 0.24f, 1};
  auto box = meshes::box();
  const Vec3 corners[4] = {
      {kGateCorner, 0, 0}, {0, 0, kGateCorner}, {-kGateCorner, 0, 0}, {0, 0, -kGateCorner}};
  std::vector<meshes::MeshPart> p;
  for (const Vec3& c : corners) {
    p.push_back(kit::part(box, c + Vec3{0, 1.3f, 0}, wood, {0, 45, 0}, {0.4f, 2.6f, 0.4f}));
    p.push_back(kit::part(box, c + Vec3{0, 0.1f, 0}, dark, {0, 45, 0}, {0.6f, 0.2f, 0.6f}));
    // Each post on its own shadow, so that the posts read as standing in the way.
    for (auto& shade : decor_kit::ground_blot(46u, 2, 0.5f, 0.01f, palette::kInk)) {
      shade.position = shade.position + c;
      p.push_back(shade);
    }
  }
  // Each crossbar joins two neighbouring corners, turned 45 degrees in the frame's own axes so
  // that it lies square to the track once laid; a thinner tie beam runs under it.
  const float side = kGateCorner * std::sqrt(2.0f);
  for (int i = 0; i < 4; ++i) {
    const Vec3 mid = (corners[i] + corners[(i + 1) % 4]) * 0.5f;
    const float yaw = 45.0f + 90.0f * static_cast<float>(i);
    p.push_back(
        kit::part(box, mid + Vec3{0, 2.45f, 0}, dark, {0, yaw, 0}, {side + 0.8f, 0.3f, 0.3f}));
    p.push_back(kit::part(box, mid + Vec3{0, 1.95f, 0}, wood, {0, yaw, 0}, {side, 0.14f, 0.14f}));
  }
  auto* t = decor_template(scene, "universal_gates", upright(p), tinted("gates"));
  t->set_layer(layers::kPhotoBlock);
  // Lanterns on the post tops, and one hung under the middle of each crossbar (over the track for
  // the two that span it), keep their own warm light whatever the zone's tint.
  auto lamp = kit::material("gate_lamp", ShaderKind::Unlit, palette::kSignal);
  auto lamp_mesh = meshes::sphere(0.22f, 8, 6);
  for (int i = 0; i < 4; ++i) {
    const Vec3& c = corners[i];
    const Vec3 mid = (c + corners[(i + 1) % 4]) * 0.5f;
    kit::mesh_object(scene, "lamp", t, lamp_mesh, lamp, {c.x, -c.z, 2.8f});
    kit::mesh_object(scene, "lamp", t, lamp_mesh, lamp, {mid.x, -mid.z, 2.05f});
  }
  for (const Vec3& c : corners) trigger_box(t, c + Vec3{0, 1.3f, 0}, {0.4f, 2.5f, 0.4f});
  pushed_off_path(t);
  return t;
}

gw::GameObject* build_standing_stone(gw::Scene& scene) {
  const Color stone{0.32f, 0.3f, 0.3f, 1}, moss{0.2f, 0.24f, 0.16f, 1};
  auto ball = meshes::sphere(0.5f, 8, 7);
  std::vector<meshes::MeshPart> p{
      kit::part(ball, {0, 0.75f, 0}, stone, {4, 30, 3}, {0.5f, 1.6f, 0.34f}),
      kit::part(ball, {0.12f, 0.05f, 0.05f}, moss, {}, {0.62f, 0.18f, 0.5f})};
  for (auto& shade : decor_kit::ground_blot(45u, 3, 0.6f, 0.01f, palette::kInk)) p.push_back(shade);
  auto* t = decor_template(scene, "standing_stone", upright(p), tinted("standing_stone"));
  t->set_tag("block");
  t->set_layer(layers::kPhotoBlock);
  trigger_box(t, {0, 0.8f, 0}, {0.5f, 1.5f, 0.4f});
  pushed_off_path(t);
  return t;
}

// A patch of short tufts on a slightly greener stain of ground: one tuft alone is lost from the
// camera's height, and the patch stays ground cover, never mistaken for a bush.
gw::GameObject* build_grass(gw::Scene& scene) {
  auto p = decor_kit::ground_blot(40u, 4, 1.4f, 0.01f, {0.84f, 0.88f, 0.78f, 1});
  for (auto& tuft : decor_kit::tuft_patch(41u, 13, 5, 1.5f, 0.3f, {0.8f, 0.88f, 0.68f, 1}))
    p.push_back(tuft);
  return decor_template(scene, "grass", upright(p), tinted("grass"));
}

}  // namespace

std::vector<gw::GameObject*> build_universal_decor(gw::Scene& scene) {
  // Rocks and grass twice: the waymark, drawn like any other, would otherwise crowd the track.
  gw::GameObject* rock = build_rock(scene);
  gw::GameObject* grass = build_grass(scene);
  return {rock, build_waymark(scene), build_gates(scene), build_standing_stone(scene), grass, rock,
          grass};
}

gw::GameObject* build_oil_template(gw::Scene& scene) {
  // A dark puddle of a few overlapping pools with a faint sheen, in the xy plane facing -z: laid
  // turned by 90 degrees about x, it faces up.
  auto* t = scene.create_template("OIL");
  t->set_tag("oil");
  const Color pool{0.07f, 0.06f, 0.09f, 1}, sheen{0.3f, 0.22f, 0.4f, 1};
  std::vector<meshes::MeshPart> p{
      kit::part(kit::flat_ring(0.4f, 0.8f, 24, Color::white()), {0, 0, 0}, pool),
      kit::part(kit::flat_ring(0.28f, 0.56f, 20, Color::white()), {0.45f, 0.25f, -0.001f}, pool),
      kit::part(kit::flat_ring(0.24f, 0.48f, 20, Color::white()), {-0.35f, -0.38f, -0.001f}, pool),
      kit::part(kit::flat_ring(0.3f, 0.06f, 24, Color::white()), {0.05f, 0.04f, -0.002f}, sheen),
  };
  auto mat = kit::material("oil", ShaderKind::Lit, Color::white());
  mat->emission = 0.1f;
  auto* r = t->add_component<gw::MeshRenderer>();
  r->mesh = meshes::merge(p);
  r->shared_material = mat;
  return t;
}

}  // namespace content
