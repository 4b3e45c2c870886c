// The still decor of the zones, one look per zone colour index so that each reads as its own
// place: dune boulders and cacti (0), meadow bushes and flowers (1), impact craters and scorched
// rocks (2), a marsh graveyard of gravestones, dead trees and reeds (3), frozen rocks, drifts and
// frost crystals (4). What stands in the way has a trigger on its own object, so a bike that
// touches it crashes; the big ones are tagged "block" and keep other decor 2.5 away. What crashes
// must look it from the camera's height: it stands tall, in deep shades far from its zone's
// ground, on a dark stain of shadow. Flat things (craters, flowers, drifts, reeds) can be ridden
// over, and lie low in shades close to the ground's. All share one material per kind of surface,
// so a plane's decor draws in few batches.
#include <cmath>

#include "content/decor_build.h"
#include "content/layers.h"
#include "content/palette.h"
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

// The shadow stain under everything that stands in the way.
std::vector<meshes::MeshPart> shadow(uint32_t seed, float radius) {
  return decor_kit::ground_blot(seed, 4, radius, 0.01f, palette::kInk);
}

struct Mats {
  std::shared_ptr<gw::Material> solid = kit::material("decor", ShaderKind::Lit, Color::white());
  std::shared_ptr<gw::Material> glowing = [] {
    auto m = kit::material("decor_glow", ShaderKind::Lit, Color::white());
    m->emission = 0.55f;
    return m;
  }();
};

// A lumpy stone of a few squashed balls, in colours a and b.
std::vector<meshes::MeshPart> lumps(uint32_t seed, int count, float size, Color a, Color b) {
  gw::Rng rng(seed);
  auto ball = meshes::sphere(0.5f, 8, 6);
  std::vector<meshes::MeshPart> p;
  for (int i = 0; i < count; ++i) {
    float s = size * (i == 0 ? 1.0f : rng.float_from_to(0.45f, 0.7f));
    Vec3 at = i == 0 ? Vec3{0, s * 0.3f, 0}
                     : Vec3{rng.float_from_to(-0.5f, 0.5f) * size, s * 0.2f,
                            rng.float_from_to(-0.5f, 0.5f) * size};
    p.push_back(kit::part(
        ball, at, i % 2 ? b : a, {rng.float_from_to(-10, 10), rng.float_from_to(0, 180), 0},
        {s, s * rng.float_from_to(0.55f, 0.8f), s * rng.float_from_to(0.75f, 0.95f)}));
  }
  return p;
}

void append(std::vector<meshes::MeshPart>& to, const std::vector<meshes::MeshPart>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

// Small bones strewn within `radius`: long bones of a capsule with knuckles, and a skull or two.
std::vector<meshes::MeshPart> bones(uint32_t seed, int count, float radius) {
  gw::Rng rng(seed);
  const Color bone{0.93f, 0.9f, 0.8f, 1};
  auto shaft = meshes::capsule(0.035f, 0.34f, 5);
  auto knob = meshes::sphere(0.5f, 5, 3);
  std::vector<meshes::MeshPart> p;
  for (int i = 0; i < count; ++i) {
    float r = radius * std::sqrt(rng.unit()), a = rng.float_from_to(0, 6.2832f);
    Vec3 at{r * std::cos(a), 0.035f, r * std::sin(a)};
    float yaw = rng.float_from_to(0, 180);
    if (i % 4 == 3) {  // a skull: a round top and a jaw
      p.push_back(kit::part(knob, at + Vec3{0, 0.06f, 0}, bone, {0, yaw, 0}, {0.2f, 0.17f, 0.22f}));
      p.push_back(kit::part(knob, at + Vec3{0, 0.06f, 0.1f}, {0.2f, 0.18f, 0.16f, 1}, {0, yaw, 0},
                            {0.12f, 0.06f, 0.04f}));
      continue;
    }
    p.push_back(kit::part(shaft, at, bone, {0, yaw, 90}));
    float c = std::cos(yaw * gw::kDeg2Rad), sn = std::sin(yaw * gw::kDeg2Rad);
    for (float end : {-0.2f, 0.2f})
      p.push_back(kit::part(knob, at + Vec3{end * c, 0, -end * sn}, bone, {}, Vec3::one() * 0.09f));
  }
  return p;
}

// Where the copies of one look stand in a group: place, size and turn about the vertical.
struct Spot {
  Vec3 at;
  float size = 1;
  float yaw = 0;
};
const std::vector<Spot> kAlone = {{}};

// An obstacle of one look, or a small group of it standing at `spots`: one mesh, and a trigger
// box around each member (the box given for a member at the origin, at size 1).
gw::GameObject* obstacle(gw::Scene& scene, const std::string& name,
                         const std::vector<meshes::MeshPart>& parts,
                         std::shared_ptr<gw::Material> mat, Vec3 box_centre, Vec3 box_size,
                         bool block, const std::vector<Spot>& spots = kAlone) {
  auto one = meshes::merge(parts);
  std::vector<meshes::MeshPart> group;
  for (const Spot& s : spots)
    group.push_back(kit::part(one, s.at, Color::white(), {0, s.yaw, 0}, Vec3::one() * s.size));
  auto* t = decor_template(scene, name, upright(group), std::move(mat));
  if (block) t->set_tag("block");
  for (const Spot& s : spots) trigger_box(t, s.at + box_centre * s.size, box_size * s.size);
  return t;
}

// ---- 0: dunes
gw::GameObject* boulder(gw::Scene& scene, const Mats& m) {
  // Dark desert varnish on red rock, heaped high, in its own shadow.
  auto p = lumps(7u, 3, 1.0f, {0.36f, 0.22f, 0.16f, 1}, {0.25f, 0.15f, 0.11f, 1});
  p[0].scale.y *= 1.6f;
  p[0].position.y *= 1.6f;
  append(p, shadow(8u, 0.8f));
  return obstacle(scene, "boulder", p, m.solid, {0, 0.35f, 0}, {1.1f, 0.7f, 1.0f}, true);
}

gw::GameObject* cactus(gw::Scene& scene, const Mats& m) {
  const Color green{0.1f, 0.27f, 0.13f, 1}, flower{1.0f, 0.45f, 0.55f, 1};
  auto stem = meshes::capsule(0.14f, 1.0f, 8);
  std::vector<meshes::MeshPart> p{
      kit::part(stem, {0, 0.65f, 0}, green, {}, {1, 1.3f, 1}),
      kit::part(stem, {0.26f, 0.75f, 0}, green, {}, {0.75f, 0.5f, 0.75f}),
      kit::part(stem, {0.16f, 0.55f, 0}, green, {0, 0, 90}, {0.7f, 0.35f, 0.7f}),
      kit::part(stem, {-0.24f, 0.95f, 0}, green, {}, {0.7f, 0.42f, 0.7f}),
      kit::part(stem, {-0.14f, 0.8f, 0}, green, {0, 0, 90}, {0.65f, 0.3f, 0.65f}),
      kit::part(meshes::sphere(0.5f, 6, 4), {0, 1.33f, 0}, flower, {}, {0.12f, 0.08f, 0.12f})};
  // A tall elder behind the first, and their shadow at their feet.
  for (int i = 0; i < 5; ++i) {
    auto elder = p[i];
    elder.position = elder.position * 1.45f + Vec3{0.35f, 0, 0.55f};
    elder.scale = elder.scale * 1.45f;
    p.push_back(elder);
  }
  append(p, shadow(14u, 0.7f));
  return obstacle(scene, "cactus", p, m.solid, {0, 0.65f, 0}, {0.5f, 1.3f, 0.3f}, false);
}

// ---- 1: meadow
gw::GameObject* bush(gw::Scene& scene, const Mats& m) {
  // A thicket of deep green, heaped up to the rider's knees, in its own shadow.
  auto p = lumps(11u, 5, 0.8f, {0.08f, 0.22f, 0.08f, 1}, {0.13f, 0.3f, 0.11f, 1});
  for (auto& lump : p) {
    lump.scale.y *= 1.9f;
    lump.position.y *= 1.9f;
  }
  auto berry = meshes::sphere(0.5f, 5, 4);
  gw::Rng rng(12u);
  for (int i = 0; i < 6; ++i)
    p.push_back(kit::part(berry,
                          {rng.float_from_to(-0.35f, 0.35f), rng.float_from_to(0.5f, 0.8f),
                           rng.float_from_to(-0.35f, 0.35f)},
                          {0.85f, 0.15f, 0.2f, 1}, {}, {0.09f, 0.09f, 0.09f}));
  append(p, shadow(16u, 0.8f));
  return obstacle(scene, "bush", p, m.solid, {0, 0.3f, 0}, {0.9f, 0.6f, 0.8f}, false);
}

gw::GameObject* flowers(gw::Scene& scene, const Mats& m) {
  gw::Rng rng(13u);
  const Color petals[] = {{0.9f, 0.82f, 0.4f, 1},
                          {0.82f, 0.86f, 0.8f, 1},
                          {0.7f, 0.55f, 0.9f, 1},
                          {0.9f, 0.45f, 0.5f, 1}};
  auto head = meshes::sphere(0.5f, 6, 4);
  auto stem = meshes::cylinder(0.015f, 1.0f, 4);
  // A drift of low blooms in a patch of leaves of the meadow's own green, thicker in the middle.
  auto p = decor_kit::tuft_patch(18u, 10, 4, 0.9f, 0.12f, {0.46f, 0.68f, 0.38f, 1});
  for (int i = 0; i < 34; ++i) {
    float r = 0.95f * std::sqrt(rng.unit()), a = rng.float_from_to(0, 6.2832f);
    Vec3 at{r * std::cos(a), 0, r * std::sin(a)};
    float h = rng.float_from_to(0.05f, 0.12f);
    p.push_back(kit::part(stem, at + Vec3{0, h / 2, 0}, {0.42f, 0.64f, 0.36f, 1}, {}, {1, h, 1}));
    p.push_back(kit::part(head, at + Vec3{0, h, 0}, petals[i % 4], {}, {0.13f, 0.07f, 0.13f}));
  }
  return decor_template(scene, "flowers", upright(p), m.solid);
}

// ---- 2: impact field
gw::GameObject* crater(gw::Scene& scene, const Mats& m) {
  std::vector<meshes::MeshPart> p{
      kit::part(meshes::torus(0.7f, 0.2f, 18, 6), {0, 0, 0}, {0.86f, 0.6f, 0.66f, 1}, {},
                {1, 0.35f, 1}),
      kit::part(meshes::cylinder(0.62f, 0.01f, 18), {0, 0.005f, 0}, {0.7f, 0.48f, 0.55f, 1}),
      kit::part(meshes::cylinder(0.3f, 0.01f, 12), {0.1f, 0.01f, -0.05f}, {0.64f, 0.44f, 0.5f, 1})};
  // Old and settled, only a shade off the dust it lies in: dust thrown out in rays and clods of
  // ejecta round the rim.
  gw::Rng rng(19u);
  auto ray = meshes::box();
  for (int i = 0; i < 9; ++i) {
    float a = 40.0f * i + rng.float_from_to(-12, 12), len = rng.float_from_to(0.45f, 0.85f);
    float r = 0.8f + len / 2, c = std::cos(a * gw::kDeg2Rad), sn = std::sin(a * gw::kDeg2Rad);
    p.push_back(kit::part(ray, {r * c, 0.004f, -r * sn}, {0.72f, 0.5f, 0.56f, 1}, {0, a, 0},
                          {len, 0.008f, rng.float_from_to(0.22f, 0.4f)}));
  }
  auto clod = meshes::sphere(0.5f, 5, 3);
  for (int i = 0; i < 8; ++i) {
    float a = rng.float_from_to(0, 6.2832f), r = rng.float_from_to(0.95f, 1.5f);
    float sz = rng.float_from_to(0.1f, 0.22f);
    p.push_back(kit::part(clod, {r * std::cos(a), sz * 0.2f, r * std::sin(a)},
                          i % 2 ? Color{0.74f, 0.5f, 0.56f, 1} : Color{0.68f, 0.46f, 0.52f, 1},
                          {0, rng.float_from_to(0, 180), 0}, {sz, sz * 0.6f, sz * 0.85f}));
  }
  return decor_template(scene, "crater", upright(p), m.solid);
}

gw::GameObject* scorched_rock(gw::Scene& scene, const Mats& m) {
  // Heaped high, so that it stands up from the dust.
  auto p = lumps(17u, 3, 0.9f, {0.24f, 0.17f, 0.18f, 1}, {0.3f, 0.2f, 0.2f, 1});
  p[0].scale.y *= 1.7f;
  p[0].position.y *= 1.7f;
  auto seam = meshes::box();
  // Cracks still glowing from the fall, in the glowing material, down its flanks.
  std::vector<meshes::MeshPart> cracks{
      kit::part(seam, {0.05f, 0.62f, 0.1f}, palette::kLavaHot, {0, 30, 55}, {0.5f, 0.03f, 0.04f}),
      kit::part(seam, {-0.15f, 0.5f, -0.15f}, palette::kLavaHot, {0, -40, -50},
                {0.4f, 0.03f, 0.04f})};
  append(p, decor_kit::ground_blot(21u, 5, 1.3f, 0.01f, {0.2f, 0.13f, 0.12f, 1}));
  auto* t = obstacle(scene, "scorched_rock", p, m.solid, {0, 0.32f, 0}, {1.0f, 0.65f, 0.9f}, true);
  auto* glow = scene.create("cracks", t);
  auto* r = glow->add_component<gw::MeshRenderer>();
  r->mesh = upright(cracks);
  r->shared_material = m.glowing;
  return t;
}

// ---- 3: marsh graveyard
gw::GameObject* gravestone(gw::Scene& scene, const Mats& m) {
  // Dark slate with a pale carved cross, over a heap of black earth.
  const Color stone{0.26f, 0.27f, 0.3f, 1}, earth{0.16f, 0.13f, 0.12f, 1};
  const Color carving{0.72f, 0.72f, 0.68f, 1};
  std::vector<meshes::MeshPart> p{
      kit::part(meshes::box(), {0, 0.35f, 0}, stone, {-6, 0, 3}, {0.55f, 0.7f, 0.14f}),
      kit::part(meshes::cylinder(0.275f, 0.14f, 12), {0.0f, 0.7f, -0.036f}, stone, {84, 0, 3}),
      kit::part(meshes::box(), {0, 0.42f, -0.075f}, carving, {-6, 0, 3}, {0.06f, 0.3f, 0.01f}),
      kit::part(meshes::box(), {0, 0.5f, -0.077f}, carving, {-6, 0, 3}, {0.22f, 0.06f, 0.01f}),
      kit::part(meshes::sphere(0.5f, 8, 4), {0, 0, 0.35f}, earth, {}, {0.6f, 0.16f, 0.9f})};
  // Each grave on a heap of dark turned earth, with what the earth gave back strewn about.
  append(p, decor_kit::ground_blot(27u, 3, 0.8f, 0.01f, palette::kInk));
  append(p, bones(24u, 3, 0.7f));
  // A short row of graves.
  return obstacle(
      scene, "gravestone", p, m.solid, {0, 0.45f, 0}, {0.6f, 0.85f, 0.3f}, true,
      {{{-0.55f, 0, 0.05f}, 0.9f, 6}, {{0, 0, -0.08f}, 1.05f, -4}, {{0.55f, 0, 0.08f}, 0.8f, 10}});
}

gw::GameObject* dead_tree(gw::Scene& scene, const Mats& m) {
  const Color bark{0.17f, 0.13f, 0.12f, 1};
  auto limb = meshes::cone(0.5f, 1.0f, 6);
  std::vector<meshes::MeshPart> p{
      kit::part(limb, {0, 0, 0}, bark, {}, {0.3f, 1.9f, 0.3f}),
      kit::part(limb, {0, 0.9f, 0}, bark, {0, 0, -50}, {0.1f, 0.8f, 0.1f}),
      kit::part(limb, {0, 1.15f, 0}, bark, {0, 0, 40}, {0.09f, 0.7f, 0.09f}),
      kit::part(limb, {0, 1.3f, 0}, bark, {35, 0, 0}, {0.07f, 0.5f, 0.07f}),
      kit::part(limb, {0.42f, 1.4f, 0}, bark, {0, 0, -15}, {0.05f, 0.35f, 0.05f}),
      // Roots reaching out over the mud.
      kit::part(limb, {0.2f, 0.05f, 0}, bark, {0, 0, -80}, {0.1f, 0.7f, 0.1f}),
      kit::part(limb, {-0.15f, 0.05f, 0.1f}, bark, {0, 40, 80}, {0.09f, 0.6f, 0.09f})};
  append(p, decor_kit::ground_blot(25u, 4, 1.3f, 0.01f, {0.17f, 0.2f, 0.18f, 1}));
  append(p, bones(26u, 5, 1.1f));
  return obstacle(scene, "dead_tree", p, m.solid, {0, 0.8f, 0}, {0.35f, 1.6f, 0.35f}, false);
}

gw::GameObject* reeds(gw::Scene& scene, const Mats& m) {
  gw::Rng rng(23u);
  auto blade = meshes::cone(0.03f, 1.0f, 4);
  auto head = meshes::capsule(0.03f, 0.14f, 5);
  // A shallow pool a shade off the flats, with short reeds bent low in it.
  std::vector<meshes::MeshPart> p{kit::part(meshes::cylinder(0.5f, 0.01f, 14), {0, 0.005f, 0},
                                            {0.36f, 0.6f, 0.7f, 1}, {}, {1.8f, 1, 1.3f})};
  for (int i = 0; i < 26; ++i) {
    Vec3 at{rng.float_from_to(-0.65f, 0.65f), 0, rng.float_from_to(-0.45f, 0.45f)};
    float h = rng.float_from_to(0.12f, 0.22f);
    p.push_back(
        kit::part(blade, at, {0.5f, 0.68f, 0.6f, 1}, {rng.float_from_to(-8, 8), 0, 0}, {1, h, 1}));
    if (i % 2 == 0)
      p.push_back(kit::part(head, at + Vec3{0, h * 0.85f, 0}, {0.48f, 0.6f, 0.56f, 1}, {0, 0, 70}));
  }
  return decor_template(scene, "reeds", upright(p), m.solid);
}

// ---- 4: frost
gw::GameObject* frozen_rock(gw::Scene& scene, const Mats& m) {
  // Dark wet rock heaped high under a small cap of snow, on its shadow: dark shows against the
  // snow where white would not.
  auto p = lumps(29u, 3, 1.0f, {0.2f, 0.23f, 0.33f, 1}, {0.14f, 0.17f, 0.26f, 1});
  p[0].scale.y *= 1.6f;
  p[0].position.y *= 1.6f;
  p.push_back(kit::part(meshes::sphere(0.5f, 8, 5), {0, 0.74f, 0}, {0.97f, 0.98f, 1, 1}, {},
                        {0.5f, 0.16f, 0.45f}));
  append(p, shadow(30u, 0.8f));
  return obstacle(scene, "frozen_rock", p, m.solid, {0, 0.35f, 0}, {1.1f, 0.7f, 1.0f}, true);
}

gw::GameObject* snow_drift(gw::Scene& scene, const Mats& m) {
  // Low banks of snow with lilac shade in their hollows and a few frosted stalks poking through.
  auto p = lumps(31u, 7, 1.5f, {0.86f, 0.86f, 0.98f, 1}, {0.72f, 0.72f, 0.88f, 1});
  for (auto& part : p) {
    part.scale = {part.scale.x * 1.4f, part.scale.y * 0.12f, part.scale.z};
    part.position.y *= 0.12f;
  }
  append(p, decor_kit::ground_blot(32u, 4, 1.6f, 0.01f, {0.68f, 0.68f, 0.86f, 1}));
  append(p, decor_kit::tuft_patch(33u, 5, 4, 1.3f, 0.15f, {0.6f, 0.62f, 0.78f, 1}));
  return decor_template(scene, "snow_drift", upright(p), m.solid);
}

gw::GameObject* frost_crystal(gw::Scene& scene, const Mats& m) {
  gw::Rng rng(37u);
  auto spike = meshes::cone(0.5f, 1.0f, 5);
  std::vector<meshes::MeshPart> p;
  for (int i = 0; i < 5; ++i) {
    float h = i == 0 ? 1.1f : rng.float_from_to(0.4f, 0.75f);
    p.push_back(kit::part(
        spike,
        i == 0 ? Vec3{} : Vec3{rng.float_from_to(-0.2f, 0.2f), 0, rng.float_from_to(-0.2f, 0.2f)},
        i == 0 ? Color{0.1f, 0.22f, 0.45f, 1} : Color{0.16f, 0.32f, 0.58f, 1},
        {rng.float_from_to(-20, 20), rng.float_from_to(0, 90), rng.float_from_to(-20, 20)},
        {0.22f, h, 0.22f}));
  }
  // Deep blue ice, dark against the snow, on its shadow; a glow would wash it out to white.
  append(p, shadow(38u, 0.6f));
  return obstacle(scene, "frost_crystal", p, m.solid, {0, 0.5f, 0}, {0.5f, 1.0f, 0.5f}, false);
}

}  // namespace

std::vector<std::vector<gw::GameObject*>> build_zone_decor(gw::Scene& scene) {
  Mats m;
  // Sizes chosen against the view from the camera: flat things larger, so they read from above.
  auto sized = [](gw::GameObject* t, float s) {
    t->transform().set_local_scale(s);
    return t;
  };
  // Tall enough to hide the rider from the photo camera.
  auto tall = [](gw::GameObject* t) {
    t->set_layer(layers::kPhotoBlock);
    return t;
  };
  return {
      {tall(sized(boulder(scene, m), 1.3f)), tall(sized(cactus(scene, m), 1.25f))},
      {sized(bush(scene, m), 1.3f), sized(flowers(scene, m), 1.8f)},
      {sized(crater(scene, m), 1.6f), tall(sized(scorched_rock(scene, m), 1.25f))},
      {tall(sized(gravestone(scene, m), 1.3f)), tall(sized(dead_tree(scene, m), 1.2f)),
       sized(reeds(scene, m), 1.4f)},
      {tall(sized(frozen_rock(scene, m), 1.3f)), sized(snow_drift(scene, m), 1.5f),
       sized(frost_crystal(scene, m), 1.25f)},
  };
}

}  // namespace content
