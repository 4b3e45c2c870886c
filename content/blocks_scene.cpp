// The block-field ride: the first skin's bike on open dune sand strewn with blocks of cooled
// lava, under the lava ride's dusk light. The bike's own component (biker) lays the blocks ahead
// as it rides; the haze closes in around it so tightly that the player never sees a block being
// laid (10 units or more from the bike) or taken away (25 or more): what shows is a pool of
// light about the bike in the dusk. A back button and the Back key lead to the lava ride.
#include <cmath>

#include "bike/biker.h"
#include "content/content.h"
#include "content/content_types.h"
#include "content/kit.h"
#include "content/menu_build.h"
#include "content/menus.h"
#include "content/palette.h"
#include "content/scene_build.h"
#include "content/skins.h"
#include "effects/grid_follow.h"
#include "frontend/scene_exit.h"
#include "layout/menu_fit.h"
#include "layout/view_edge.h"
#include "platform/physics.h"
#include "platform/random.h"

namespace content {

using gw::ShaderKind;
using namespace menu_build;
namespace meshes = gw::meshes;
namespace textures = gw::textures;

namespace {

constexpr int kBlocks = 28;
// The rig is scaled up: the camera's place in it (5 above the bike, 1.2 behind) would show a
// phone barely four units across at the bike.
constexpr float kRigScale = 1.6f;
// The haze, in distance from the camera (8.2 from the bike): the bike rides in clear air, and a
// block laid 10 or more from the bike is 12 or more from the camera, lost in it.
constexpr float kHazeStart = 8.8f;
constexpr float kHazeEnd = 12.0f;
constexpr float kTile = 10;      // the ground repeats every kTile units and follows in such steps
constexpr int kTilesAcross = 4;  // reaches past the haze on every side however the steps fall
constexpr float kCameraPitch = 64;  // the bike a third up the screen, the haze in the top sixth
constexpr float kCameraFov = 64;
constexpr float kMenuDistance = 2.5f;  // the back button stands well inside the clear air
const gw::Color kSand = palette::zone_colors()[0] * 0.72f;

// One tile of ground with low pebbles and soft light and dark patches, all repeating every tile.
std::shared_ptr<gw::Mesh> ground_tile(gw::Rng& rng) {
  std::vector<meshes::MeshPart> parts;
  parts.push_back(kit::part(meshes::plane(kTile, kTile, 5, 5), {0, -0.02f, 0}, Color::white()));
  auto pebble = meshes::sphere(0.5f, 6, 3);
  for (int i = 0; i < 14; ++i) {
    const float x = rng.float_from_to(-kTile / 2 + 0.3f, kTile / 2 - 0.3f);
    const float z = rng.float_from_to(-kTile / 2 + 0.3f, kTile / 2 - 0.3f);
    const float s = rng.float_from_to(0.07f, 0.2f);
    const float shade = rng.float_from_to(0.7f, 0.88f);
    parts.push_back(kit::part(pebble, {x, -0.02f, z}, {shade, shade, shade * 0.96f, 1},
                              {0, rng.float_from_to(0, 180), 0}, {s * 1.3f, s * 0.55f, s}));
  }
  // Dark crust stones, as along the lava's banks.
  auto rock = meshes::sphere(0.5f, 7, 4);
  for (int i = 0; i < 4; ++i) {
    const float x = rng.float_from_to(-kTile / 2 + 0.6f, kTile / 2 - 0.6f);
    const float z = rng.float_from_to(-kTile / 2 + 0.6f, kTile / 2 - 0.6f);
    const float s = rng.float_from_to(0.25f, 0.45f);
    parts.push_back(kit::part(rock, {x, -0.05f, z}, {0.46f, 0.34f, 0.34f, 1},
                              {0, rng.float_from_to(0, 180), 0}, {s * 1.5f, s * 0.6f, s}));
  }
  return meshes::merge(parts);
}

// Thin seams of lava glowing through the sand, a few zigzags to a tile, each on a darker rim;
// self-lit, so the dusk never dims them.
std::shared_ptr<gw::Mesh> fissures(gw::Rng& rng) {
  std::vector<meshes::MeshPart> parts;
  auto slab = meshes::box();
  for (int i = 0; i < 2; ++i) {
    float x = rng.float_from_to(-kTile / 2 + 1.5f, kTile / 2 - 1.5f);
    float z = rng.float_from_to(-kTile / 2 + 1.5f, kTile / 2 - 1.5f);
    float heading = rng.float_from_to(0, 180);
    for (int j = 0; j < 4; ++j) {
      const float len = rng.float_from_to(0.4f, 0.9f);
      heading += rng.float_from_to(-50, 50);
      const float dx = std::sin(heading * gw::kDeg2Rad) * len;
      const float dz = std::cos(heading * gw::kDeg2Rad) * len;
      const Vec3 mid{x + dx / 2, 0, z + dz / 2};
      const float w = 0.07f * (1.0f - 0.18f * j);
      parts.push_back(kit::part(slab, mid + Vec3{0, -0.012f, 0}, palette::kLavaDeep,
                                {0, heading, 0}, {w * 3, 0.01f, len + w * 2}));
      parts.push_back(
          kit::part(slab, mid, palette::kLavaHot, {0, heading, 0}, {w, 0.01f, len + w}));
      x += dx;
      z += dz;
    }
  }
  return meshes::merge(parts);
}

gw::GameObject* build_ground(gw::Scene& scene, gw::GameObject* bike) {
  gw::Rng rng(4242u);
  std::vector<meshes::MeshPart> tiles, seams;
  auto tile = ground_tile(rng);
  auto seam = fissures(rng);
  const float first = -kTile * (kTilesAcross - 1) / 2;
  for (int i = 0; i < kTilesAcross; ++i)
    for (int j = 0; j < kTilesAcross; ++j) {
      const Vec3 at{first + i * kTile, 0, first + j * kTile};
      tiles.push_back(kit::part(tile, at, Color::white()));
      seams.push_back(kit::part(seam, at, Color::white()));
    }
  auto mesh = meshes::merge(tiles);
  const float k = 2 * gw::kPi / kTile;
  for (auto& v : mesh->vertices) {
    const float x = v.position.x, z = v.position.z;
    const float n = std::sin(x * k) * std::sin(z * k * 2) + 0.5f * std::sin((x + z) * k * 3);
    const float shade = 0.95f + 0.045f * n;
    v.color = {v.color.r * shade, v.color.g * shade, v.color.b * shade, 1};
    v.uv = {x / kTile, z / kTile};  // one grain tile per ground tile
  }
  mesh->version++;
  auto grain = textures::noise({0.86f, 0.86f, 0.86f, 1}, {1, 1, 1, 1}, 128, 11.0f, 71u);
  auto* ground = kit::mesh_object(scene, "ground", nullptr, mesh,
                                  kit::material("field_ground", ShaderKind::Lit, kSand, grain));
  kit::mesh_object(scene, "fissures", ground, meshes::merge(seams),
                   kit::material("field_fissures", ShaderKind::Unlit, Color::white()));
  auto* follow = ground->add_component<grid_follow>();
  follow->target = bike;
  follow->step = kTile;
  // Solid ground for the thrown bike, far wider than any ride goes.
  auto* floor = scene.create("GROUND");
  auto* col = floor->add_component<gw::BoxCollider>();
  col->size = {40000, 1, 40000};
  col->center = {0, -0.52f, 0};
  return ground;
}

// Blocks of cooled lava: dark crust plates parted by glowing seams, standing half sunk in the
// sand (the bike lays each at a height from -0.5 to 0.5, so they stand 0.3 to 1.3 tall).
void build_blocks(gw::Scene& scene) {
  auto crust = kit::cracked(palette::kCrust * 1.6f, palette::kLavaHot, 64, 3, 515u);
  auto mat = kit::material("block", ShaderKind::Lit, Color::white(), crust);
  mat->emission = 0.25f;
  auto mesh =
      meshes::merge({kit::part(meshes::box({0.96f, 2.0f, 0.96f}), {0, -0.2f, 0}, Color::white())});
  gw::Rng rng(777u);
  for (int i = 0; i < kBlocks; ++i) {
    // Far away at first: the bike's first frame lays every one of them ahead of it.
    auto* block = kit::mesh_object(scene, "block", nullptr, mesh, mat, {0, -40, -1000.0f - i},
                                   {0, rng.float_from_to(0, 90), 0});
    block->set_tag("block");
    // Solid, so a crashed bike is thrown back off the block it met.
    auto* col = block->add_component<gw::BoxCollider>();
    col->size = {0.96f, 2.0f, 0.96f};
    col->center = {0, -0.2f, 0};
  }
}

gw::ParticleEmitter* dirt_emitter(gw::Scene& scene, gw::GameObject* bike, const char* name,
                                  gw::Vec3 at, float size, std::shared_ptr<gw::Material> mat) {
  auto* obj = scene.create(name, bike);
  kit::place(obj, at, {-60, 0, 0});  // thrown up and back
  auto* e = kit::emitter(obj, std::move(mat));
  e->emission_rate = 0;
  e->lifetime = 0.55f;
  e->start_speed = 2.4f;
  e->speed_spread = 0.7f;
  e->start_size = size;
  e->end_size_factor = 0.5f;
  e->gravity = 0.9f;
  e->cone_angle = 35;
  e->sphere_radius = 0.05f;
  e->max_particles = 300;
  e->start_color = {0.42f, 0.32f, 0.26f, 1};  // grit darker than the sand it comes out of
  return e;
}

gw::GameObject* build_bike(gw::Scene& scene, game::biker** out) {
  const SkinLook& look = skin_looks()[0];
  auto* bike = scene.create("biker");
  const BikeLooks looks = build_bike_looks(scene, bike, look);
  // The rider stays on the bike in a crash: its own body and collider stay out of the physics.
  if (auto* body = looks.rider->get_component<gw::RigidBody>()) body->set_enabled(false);
  if (auto* col = looks.rider->get_component<gw::Collider>()) col->set_enabled(false);
  add_bike_shadows(scene, bike, looks.rider);
  auto* trails = scene.instantiate(*build_trail_template(scene, "biker_trails", look), bike);

  auto* body = bike->add_component<gw::RigidBody>();
  body->is_kinematic = true;
  body->mass = 2.0f;
  body->angular_drag = 0.6f;
  body->drag = 0.2f;
  auto* col = bike->add_component<gw::BoxCollider>();
  col->size = {0.42f, 0.8f, 1.45f};
  col->center = {0, 0.45f, 0};

  auto* b = bike->add_component<game::biker>();
  auto grit =
      kit::material("field_dirt", ShaderKind::Particle, Color::white(), textures::soft_spot(32));
  b->dirt1 = &dirt_emitter(scene, bike, "dirt1", {0, 0.05f, -0.55f}, 0.22f, grit)->object();
  b->dirt2 = &dirt_emitter(scene, bike, "dirt2", {0, 0.02f, -0.45f}, 0.14f, grit)->object();
  add_crash_sparks(scene, bike);  // after the bike's component: it bursts in the crash's frame
  b->trail1 = trails->find_child("trail1");
  b->trail2 = trails->find_child("trail2");
  *out = b;
  return bike;
}

// The rig turned to the diagonal between the two headings, so the field ahead lies up the
// screen and the bike swings 45 degrees to either side of straight up.
gw::GameObject* build_camera(gw::Scene& scene, game::biker& b) {
  auto* rig = scene.create("cam");
  rig->transform().set_euler_angles({0, 45, 0});
  rig->transform().set_local_scale(kRigScale);
  auto* camera = scene.create("Main Camera", rig);
  camera->set_tag("MainCamera");
  kit::place(camera, {0, 5, -1.2f}, {kCameraPitch, 0, 0});
  auto* cam = camera->add_component<gw::Camera>();
  cam->field_of_view = kCameraFov;
  cam->near_clip = 0.3f;
  cam->far_clip = 40;
  cam->clear_color = palette::kFog;
  b.cam = rig;
  b.m_cam = camera;

  // Embers drifting up through the air about the bike, as they rise from the lava walls.
  auto* embers = scene.create("embers", rig);
  embers->transform().set_local_position({0, 1.2f, 2.0f});
  auto* e = kit::emitter(embers, kit::material("field_ember", ShaderKind::Additive, Color::white(),
                                               textures::soft_spot(32)));
  e->emission_rate = 14;
  e->lifetime = 3.2f;
  e->start_speed = 0.35f;
  e->speed_spread = 0.8f;
  e->start_size = 0.09f;
  e->end_size_factor = 0.3f;
  e->start_color = palette::kLavaGlow;
  e->gravity = -0.04f;
  e->cone_angle = 40;
  e->sphere_radius = 3.5f;
  e->max_particles = 80;
  return camera;
}

// Over the ride: the way back at the top left, the ride's name and how to ride it.
void build_overlay(gw::Scene& scene, gw::GameObject* camera) {
  MenuRoot root = build_menu_root(scene, camera);
  root.holder->get_component<menu_fit>()->distance = kMenuDistance;
  root.menu->set_active(true);
  auto look = menu_kit::make_look("field_menu");
  auto* panel = scene.create("field_panel", root.menu);
  panel->transform().set_local_position({0, 0, menu_frame::kPanelPlane});

  Parts face;
  menu_kit::plate(face, {0, 0, 0}, 0.95f);
  icons::back_arrow(face, {-0.05f, 0, -0.02f}, 1.2f, menu_kit::kIcon);
  auto* back = menu_kit::button(scene, "btn_back", panel, {}, 2.1f, 2.1f, face, look);
  anchor(back, {1.7f, -1.7f, 0}, -1, 1);

  auto* name = scene.create("ride_name", panel);
  anchor(name, {0, -1.7f, 0}, 0, 1);
  Parts pill;
  menu_kit::round_rect(pill, {0, 0, 0.05f}, 5.6f, 1.3f, 0.65f, alpha(palette::kSky, 0.7f));
  menu_kit::shapes(scene, "pill", name, pill, look);
  menu_kit::text(scene, "text", name, "FREE <color=#FF7A1A>RIDE</color>", {0, 0, -0.1f}, 0.8f,
                 palette::kBone, look);
  // How to ride, in the haze at the top of the view, where nothing of the ride shows.
  menu_kit::text(scene, "hint", name, "TAP TO TURN, KEEP CLEAR OF THE BLOCKS", {0, -1.25f, -0.1f},
                 0.5f, menu_kit::kLabel, look);

  auto* exit = scene.create("exit");
  exit->add_component<game::scene_exit>()->button = back;
}

}  // namespace

void build_blocks_scene(gw::Engine& engine) {
  register_scene_types(engine.component_types());
  auto& scene = engine.scene();
  setup_lighting(engine);
  auto& rs = engine.render_settings();
  rs.fog_start = kHazeStart;
  rs.fog_end = kHazeEnd;

  game::biker* b = nullptr;
  gw::GameObject* bike = build_bike(scene, &b);
  build_ground(scene, bike);
  build_blocks(scene);
  gw::GameObject* camera = build_camera(scene, *b);
  build_overlay(scene, camera);
}

}  // namespace content
