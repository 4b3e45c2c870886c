// The intro scene: a basalt road between lava fields at dusk, seen from low beside the road a
// little ahead of where the bike comes in. The bike (the first skin's bike and rider) rides in
// from the left in slow motion and tears past; a fire rises from the lava ahead and stops under
// the logo, which comes out of the dark above it. The script is the cutscene component's; what
// follows it (the game scene, on a tap or a while after the logo is bright) is intro_handover's.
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

// The stage: the fire and the logo stand on it, facing the camera, beyond the road.
const Vec3 kStage{-11.2f, 0, 4.2f};
const Vec3 kEye{-5.2f, 1.05f, -3.6f};
const Vec3 kLookAt{-9.4f, 1.75f, 1.4f};
constexpr float kFov = 62;
constexpr float kFireStartY = -1.3f;  // the fire's local height at the start, under the lava
constexpr float kLogoWidth = 4.8f;
constexpr float kLogoY = 3.15f;  // the logo's centre, in the stage's frame

void ground(gw::Scene& scene) {
  auto* world = scene.create("ground");
  auto basalt = kit::cracked({0.13f, 0.1f, 0.11f, 1}, {0.55f, 0.16f, 0.05f, 1}, 128, 5, 23u);
  auto road = kit::material("road", ShaderKind::Lit, Color::white(), basalt);
  road->texture_scale = {1, 0.5f};
  kit::mesh_object(scene, "road", world, kit::ground_strip(60, -1.3f, 1.3f, 0, 12, 3), road,
                   {5, 0, 0});
  auto molten = kit::cracked(palette::kLavaDeep, palette::kLavaHot, 128, 6, 5u);
  auto lava = kit::material("lava", ShaderKind::Unlit, Color::white(), molten);
  lava->texture_scale = {1, 6};
  for (float side : {-1.0f, 1.0f}) {
    auto* field = kit::mesh_object(scene, "lava", world,
                                   kit::ground_strip(60, side * 1.25f, side * 30, -0.05f, 12, 5),
                                   lava, {5, 0, 0});
    // Dark crust stones along the road's edges.
    std::vector<meshes::MeshPart> stones;
    auto rock = meshes::sphere(0.5f, 8, 5);
    for (float x = -25; x < 35; x += 0.9f + 0.35f * std::sin(x * 3.1f)) {
      const float s = 0.22f + 0.1f * std::sin(x * 7.3f);
      stones.push_back(kit::part(rock, {x, 0, side * (1.3f + 0.1f * std::cos(x * 5.0f))},
                                 palette::kCrust, {0, x * 40, 0}, {s * 1.6f, s * 0.6f, s}));
    }
    kit::mesh_object(scene, "bank", field, meshes::merge(stones),
                     kit::material("bank", ShaderKind::Lit, Color::white()), {-5, 0, 0});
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
  auto shade = kit::transparent("shadow", ShaderKind::Unlit, {0, 0, 0, 0.5f},
                                textures::soft_spot(64));
  kit::mesh_object(scene, "shadow", root, meshes::plane(1.9f, 0.9f), shade, {0, 0.02f, 0});
  auto* tail = scene.create("streak", bike);
  tail->transform().set_local_position({0, 0.6f, -0.7f});
  auto* streak = kit::emitter(tail, kit::material("streak", ShaderKind::Additive, Color::white(),
                                                  textures::soft_spot(32)));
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
                            std::shared_ptr<gw::Material> mat, Color color, float rate,
                            float size, float spread, float life) {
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

// The fire: a row of burners across the stage, each a white-hot core in orange tongues, with
// embers, soot and a glow behind. Its particles stay where they were emitted, so the rising fire
// leaves flames all the way up.
gw::GameObject* fire(gw::Scene& scene, gw::GameObject* stage) {
  auto* fire = scene.create("fire", stage);
  const Vec3 rest = game::cutscene::kFireRest;
  fire->transform().set_local_position({rest.x, kFireStartY, rest.z});
  auto soft = textures::soft_spot(32);
  auto add = kit::material("flame", ShaderKind::Additive, Color::white(), soft);
  auto smoke = kit::material("smoke", ShaderKind::Particle, Color::white(), soft);
  for (int i = 0; i < 5; ++i) {
    const float x = (i - 2) * 1.1f;
    const float tall = 1.0f - 0.18f * std::abs(i - 2);  // the middle burns highest
    auto* burner = scene.create("burner", fire);
    burner->transform().set_local_position({x, 0, 0});
    auto* core = flames(scene, burner, "core", add, {1.0f, 0.72f, 0.28f, 0.85f}, 55, 0.55f, 0.35f,
                        0.7f * tall);
    core->end_size_factor = 0.15f;
    flames(scene, burner, "tongues", add, {0.95f, 0.28f, 0.04f, 0.75f}, 45, 0.8f, 0.6f,
           1.0f * tall);
  }
  auto* sparks = flames(scene, fire, "embers", add, {1.0f, 0.6f, 0.2f, 1}, 40, 0.1f, 2.4f, 2.4f);
  sparks->start_speed = 2.4f;
  sparks->cone_angle = 35;
  auto* soot =
      flames(scene, fire, "smoke", smoke, {0.06f, 0.03f, 0.04f, 0.3f}, 14, 1.6f, 2.0f, 2.6f);
  soot->end_size_factor = 1.8f;
  soot->start_speed = 1.0f;
  auto glow = kit::material("fire_glow", ShaderKind::Additive, {0.45f, 0.13f, 0.02f, 1}, soft);
  kit::mesh_object(scene, "glow", fire, meshes::quad(9, 5), glow, {0, 0.8f, 0.4f});
  return fire;
}

gw::GameObject* logo(gw::Scene& scene, gw::GameObject* stage) {
  // Painted once per process: every later visit to the intro shows the same picture.
  static const std::shared_ptr<gw::Texture> picture = intro_logo_picture();
  auto mat = kit::transparent("logo", ShaderKind::Unlit, Color::white(), picture);
  mat->set_tint_color({0, 0, 0, 1});  // black until the script brightens it
  mat->render_queue = 10;             // over the flames behind it
  return kit::mesh_object(scene, "logo", stage,
                          meshes::quad(kLogoWidth, kLogoWidth / kIntroLogoAspect), mat,
                          {game::cutscene::kFireRest.x, kLogoY, 0});
}

void camera(gw::Scene& scene) {
  auto* obj = scene.create("Main Camera");
  obj->set_tag("MainCamera");
  auto* cam = obj->add_component<gw::Camera>();
  cam->field_of_view = kFov;
  cam->near_clip = 0.2f;
  cam->far_clip = 120;
  cam->clear_color = {0.05f, 0.02f, 0.04f, 1};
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
  rs.fog_color = {0.05f, 0.02f, 0.04f, 1};
  rs.fog_start = 14;
  rs.fog_end = 45;

  camera(scene);
  ground(scene);
  auto* stage = scene.create("stage");
  stage->transform().set_position(kStage);
  // The stage faces the camera across the ground.
  const Vec3 to_eye = kEye - kStage;
  // The stage's +z points away from the camera: the fire stands behind the logo, and the
  // engine's quads, which face -z, face the camera.
  stage->transform().set_euler_angles({0, std::atan2(-to_eye.x, -to_eye.z) * 57.29578f, 0});

  auto* intro = scene.create("intro");
  auto* script = intro->add_component<game::cutscene>();
  script->player = bike(scene);
  script->fire = fire(scene, stage);
  script->logo = logo(scene, stage);
  // After the script, so that its hand-over sees the frame's last word on the time scale.
  intro->add_component<game::intro_handover>();

  auto* sound = intro->add_component<gw::AudioSource>();
  static const Clip track = sounds::intro_track();  // made once per process, like the logo
  sound->clip = track;
  sound->volume = game::stored::switch_on(engine.settings(), game::stored::kSound) ? 0.9f : 0;
  sound->play();  // a component added directly has already been created: it plays from here
}

}  // namespace content
