// The intro scene: a basalt road between lava fields at dusk, seen from low behind the bike's
// start. The bike (the first skin's bike and rider) comes in at the left of the picture in slow
// motion, then tears away down the road toward a wall of fire that rises across its far end and
// stops under the logo, which comes out of the dark above it. The script is the cutscene
// component's; what follows it (the game scene, on a tap or a while after the logo is bright) is
// intro_handover's.
#include <cmath>

#include "content/bike_bodies.h"
#include "content/content.h"
#include "content/content_types.h"
#include "content/intro_logo.h"
#include "content/kit.h"
#include "content/palette.h"
#include "content/skins.h"
#include "content/synth.h"
#include "core/stored_settings.h"
#include "effects/fx_components.h"
#include "intro/cutscene.h"
#include "intro/intro_handover.h"
#include "platform/audio.h"
#include "platform/engine.h"

namespace content {

using gw::Color;
using gw::ShaderKind;
using gw::Vec3;
namespace meshes = gw::meshes;
namespace textures = gw::textures;

namespace {

// The camera stands low behind the bike's start, a little left of the road, and looks down the
// road: the bike comes in at the left of the picture and rides away toward the fire, which rises
// across the far end of the road under the logo.
const Vec3 kEye{-16, 1.5f, -2.5f};
const Vec3 kLookAt{6, 2.9f, 0};
constexpr float kFov = 62;
// The fire and the logo stand here, facing the camera, on the view's centre line 56 units away.
const Vec3 kStage{39.6f, 0, 3.8f};
constexpr float kFireStartY = -1.3f;  // the fire's local height at the start, under the lava
constexpr float kLogoWidth = 27;
constexpr float kLogoY = 15.5f;  // the logo's centre, in the stage's frame
constexpr float kRoadFrom = -30, kRoadTo = 170;
const Color kHaze{0.24f, 0.06f, 0.04f, 1};  // the burning horizon, which the fog fades into

void ground(gw::Scene& scene) {
  auto* world = scene.create("ground");
  const float length = kRoadTo - kRoadFrom, middle = (kRoadTo + kRoadFrom) / 2;
  const int cells = static_cast<int>(length / 5);
  auto basalt = kit::cracked({0.13f, 0.1f, 0.11f, 1}, {0.55f, 0.16f, 0.05f, 1}, 128, 5, 23u);
  auto road = kit::material("road", ShaderKind::Lit, Color::white(), basalt);
  road->texture_scale = {1, 0.5f};
  kit::mesh_object(scene, "road", world, kit::ground_strip(length, -1.3f, 1.3f, 0, cells, 3), road,
                   {middle, 0, 0});
  auto molten = kit::cracked(palette::kLavaDeep, palette::kLavaHot, 128, 6, 5u);
  auto lava = kit::material("lava", ShaderKind::Unlit, Color::white(), molten);
  lava->texture_scale = {1, 6};
  auto bank = kit::material("bank", ShaderKind::Lit, Color::white());
  auto rock = meshes::sphere(0.5f, 8, 5);
  for (float side : {-1.0f, 1.0f}) {
    kit::mesh_object(scene, "lava", world,
                     kit::ground_strip(length, side * 1.25f, side * 60, -0.05f, cells, 5), lava,
                     {middle, 0, 0});
    // Dark crust stones along the road's edges.
    std::vector<meshes::MeshPart> stones;
    for (float x = -25; x < 80; x += 0.9f + 0.35f * std::sin(x * 3.1f)) {
      const float size = 0.22f + 0.1f * std::sin(x * 7.3f);
      stones.push_back(kit::part(rock, {x, 0, side * (1.3f + 0.1f * std::cos(x * 5.0f))},
                                 palette::kCrust, {0, x * 40, 0},
                                 {size * 1.6f, size * 0.6f, size}));
    }
    kit::mesh_object(scene, "bank", world, meshes::merge(stones), bank);
  }
  world->add_component<lava_flow>();
}

// The bike: the first skin's body, wheels, lamps and rider, with a hot streak behind it. It
// faces +x, the way it rides.
gw::GameObject* bike(gw::Scene& scene) {
  const SkinLook& look = skin_looks().front();
  auto* root = scene.create("intro_bike");
  auto* bike = scene.create("bike", root);
  kit::place(bike, {}, {0, 90, 0});
  auto paint = kit::material("bike", ShaderKind::Lit, Color::white());
  bike_bodies::BodyParts parts = bike_bodies::body_parts(look);
  kit::mesh_object(scene, "body", bike, meshes::merge(parts.body), paint);
  auto wheel = bike_bodies::wheel_mesh(look);
  kit::mesh_object(scene, "wheel1", bike, wheel, paint, skin_parts::kFrontAxle);
  kit::mesh_object(scene, "wheel2", bike, wheel, paint, skin_parts::kRearAxle);
  kit::mesh_object(scene, "lights", bike, meshes::merge(parts.lamps),
                   kit::material("lamp", ShaderKind::Unlit, Color::white()));
  build_rider(scene, bike, look);
  // A blob shadow under it, and the streak it draws through the air.
  auto shade =
      kit::transparent("shadow", ShaderKind::Unlit, {0, 0, 0, 0.5f}, textures::soft_spot(64));
  kit::mesh_object(scene, "shadow", root, meshes::plane(1.9f, 0.9f), shade, {0, 0.02f, 0});
  auto* tail = scene.create("streak", bike);
  tail->transform().set_local_position({0, 0.6f, -0.7f});
  auto* streak = kit::emitter(
      tail, kit::material("streak", ShaderKind::Additive, Color::white(), textures::soft_spot(32)));
  streak->emission_rate = 90;
  streak->lifetime = 0.35f;
  streak->start_speed = 0.2f;
  streak->start_size = 0.22f;
  streak->end_size_factor = 0.1f;
  streak->start_color = look.streak;
  streak->max_particles = 60;
  return root;
}

gw::ParticleEmitter* flames(gw::Scene& scene, gw::GameObject* fire, const std::string& name,
                            std::shared_ptr<gw::Material> mat, Color color, float rate, float size,
                            float spread, float life) {
  auto* obj = scene.create(name, fire);
  auto* em = kit::emitter(obj, std::move(mat));
  em->emission_rate = rate;
  em->lifetime = life;
  em->start_speed = 1.4f;
  em->speed_spread = 0.8f;
  em->start_size = size;
  em->end_size_factor = 0.25f;
  em->start_color = color;
  em->gravity = -0.35f;  // flames climb
  em->cone_angle = 14;
  em->sphere_radius = spread;
  em->max_particles = static_cast<int>(rate * life) + 20;
  return em;
}

// The fire: a row of burners across the far end of the road, each a white-hot core in orange
// tongues, with embers and a glow behind. Its particles stay where they were emitted, so
// the rising fire leaves flames all the way up.
gw::GameObject* fire(gw::Scene& scene, gw::GameObject* stage) {
  auto* fire = scene.create("fire", stage);
  const Vec3 rest = game::cutscene::kFireRest;
  fire->transform().set_local_position({rest.x, kFireStartY, rest.z});
  auto soft = textures::soft_spot(32);
  auto add = kit::material("flame", ShaderKind::Additive, Color::white(), soft);
  constexpr int kBurners = 9;
  for (int i = 0; i < kBurners; ++i) {
    const float from_middle = std::abs(i - (kBurners - 1) / 2.0f) / ((kBurners - 1) / 2.0f);
    const float tall = 1.0f - 0.45f * from_middle * from_middle;  // the middle burns highest
    auto* burner = scene.create("burner", fire);
    burner->transform().set_local_position({(i - (kBurners - 1) / 2.0f) * 2.1f, 0, 0});
    auto* core =
        flames(scene, burner, "core", add, {1.0f, 0.5f, 0.14f, 0.55f}, 40, 2.0f, 0.9f, 0.9f * tall);
    core->start_speed = 3.0f;
    core->end_size_factor = 0.2f;
    auto* tongues = flames(scene, burner, "tongues", add, {0.9f, 0.26f, 0.04f, 0.55f}, 34, 2.8f,
                           1.3f, 1.3f * tall);
    tongues->start_speed = 3.4f;
  }
  auto* sparks = flames(scene, fire, "embers", add, {1.0f, 0.6f, 0.2f, 1}, 50, 0.3f, 8, 3.2f);
  sparks->start_speed = 5;
  sparks->cone_angle = 35;
  auto glow = kit::material("fire_glow", ShaderKind::Additive, {0.5f, 0.15f, 0.02f, 1}, soft);
  kit::mesh_object(scene, "glow", fire, meshes::quad(34, 14), glow, {0, 3, 1.5f});
  return fire;
}

gw::GameObject* logo(gw::Scene& scene, gw::GameObject* stage) {
  // Painted once per process: every later visit to the intro shows the same picture.
  static const std::shared_ptr<gw::Texture> picture = intro_logo_picture();
  auto mat = kit::transparent("logo", ShaderKind::Unlit, Color::white(), picture);
  mat->set_tint_color({0, 0, 0, 1});  // black until the script brightens it
  mat->render_queue = 10;             // over the flames behind it
  mat->depth_write = false;           // its clear ground hides nothing behind it
  return kit::mesh_object(scene, "logo", stage,
                          meshes::quad(kLogoWidth, kLogoWidth / kIntroLogoAspect), mat,
                          {game::cutscene::kFireRest.x, kLogoY, 0});
}

// The dusk behind it all: a glowing haze over the horizon under a dark sky (the camera's clear
// colour), and volcanoes far off either side of the road, with burning craters.
void backdrop(gw::Scene& scene) {
  const Vec3 view = Vec3{kLookAt.x - kEye.x, 0, kLookAt.z - kEye.z}.normalized();
  const Vec3 side{view.z, 0, -view.x};  // to the right of the view
  auto haze_tex = textures::gradient(kHaze, {kHaze.r, kHaze.g, kHaze.b, 0}, 4, 64);
  auto haze = kit::transparent("horizon", ShaderKind::Unlit, Color::white(), haze_tex);
  haze->depth_write = false;
  auto* band = kit::mesh_object(scene, "horizon", nullptr, meshes::quad(500, 56), haze);
  band->transform().set_position(kEye + view * 180 + Vec3{0, 12, 0});
  band->transform().set_rotation(gw::Quat::look_rotation(view));

  auto rock = kit::material("volcano", ShaderKind::Lit, {0.1f, 0.05f, 0.05f, 1});
  auto crater = kit::material("crater", ShaderKind::Additive, {1.0f, 0.4f, 0.08f, 1},
                              textures::soft_spot(64));
  auto ash = kit::material("ash", ShaderKind::Additive, Color::white(), textures::soft_spot(32));
  struct Peak {
    float across, along, height, radius;
  };
  for (const Peak& p : {Peak{-34, 105, 22, 26}, Peak{38, 120, 28, 30}, Peak{6, 150, 14, 28}}) {
    const Vec3 base = kEye + view * p.along + side * p.across;
    auto* cone = kit::mesh_object(scene, "volcano", nullptr, meshes::cone(p.radius, p.height, 20),
                                  rock, {base.x, -0.5f, base.z});
    auto* glow =
        kit::mesh_object(scene, "crater", cone, meshes::quad(p.radius * 0.7f, p.radius * 0.35f),
                         crater, {0, p.height - 0.5f, 0});
    glow->transform().set_rotation(gw::Quat::look_rotation(view));
    auto* plume = scene.create("eruption", cone);
    plume->transform().set_local_position({0, p.height, 0});
    auto* em = kit::emitter(plume, ash);
    em->emission_rate = 14;
    em->lifetime = 3;
    em->start_speed = 6;
    em->start_size = 1.4f;
    em->end_size_factor = 0.3f;
    em->start_color = {1.0f, 0.45f, 0.12f, 1};
    em->gravity = 0.35f;
    em->cone_angle = 25;
    em->sphere_radius = 1.5f;
    em->max_particles = 60;
  }
}

void camera(gw::Scene& scene) {
  auto* obj = scene.create("Main Camera");
  obj->set_tag("MainCamera");
  auto* cam = obj->add_component<gw::Camera>();
  cam->field_of_view = kFov;
  cam->near_clip = 0.2f;
  cam->far_clip = 400;
  cam->clear_color = {0.025f, 0.01f, 0.02f, 1};
  obj->transform().set_position(kEye);
  obj->transform().look_at(kLookAt);
}

}  // namespace

void build_intro_scene(gw::Engine& engine) {
  register_scene_types(engine.component_types());
  // The game's sounds are made while the intro opens, not when it hands over: the switch to the
  // game scene then only builds the scene.
  shared_sound_bank();
  auto& scene = engine.scene();
  auto& rs = engine.render_settings();
  rs.light_direction = gw::Vec3{0.5f, -0.8f, 0.6f}.normalized();
  rs.light_color = {1.0f, 0.6f, 0.4f, 1};
  rs.ambient = {0.3f, 0.2f, 0.24f, 1};
  rs.fog = true;
  rs.fog_color = kHaze;
  rs.fog_start = 60;
  rs.fog_end = 190;

  camera(scene);
  backdrop(scene);
  ground(scene);
  auto* stage = scene.create("stage");
  stage->transform().set_position(kStage);
  // The stage's +z points away from the camera: the fire stands behind the logo, and the
  // engine's quads, which face -z, face the camera.
  const Vec3 to_eye = kEye - kStage;
  stage->transform().set_euler_angles({0, std::atan2(-to_eye.x, -to_eye.z) * 57.29578f, 0});

  auto* intro = scene.create("intro");
  auto* script = intro->add_component<game::cutscene>();
  script->player = bike(scene);
  script->fire = fire(scene, stage);
  script->logo = logo(scene, stage);
  intro->add_component<game::intro_handover>();

  auto* sound = intro->add_component<gw::AudioSource>();
  static const Clip track = sounds::intro_track();  // made once per process, like the logo
  sound->clip = track;
  sound->volume = game::stored::switch_on(engine.settings(), game::stored::kSound) ? 0.9f : 0;
  sound->play();  // a component added directly has already been created: it plays from here
}

}  // namespace content
