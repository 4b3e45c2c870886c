// Bike templates: a low-poly motorbike (two wheels, frame, tank, seat, engine, exhaust, fork,
// lights), its rider, the trail it carries, an oil spray, blob shadows and the engine sound.
// The bike faces +z in its own frame; the wheels spin about x.
#include "bike/motobike.h"
#include "bike/shadow.h"
#include "content/kit.h"
#include "content/layers.h"
#include "content/palette.h"
#include "content/skins.h"
#include "effects/fx_components.h"
#include "platform/audio.h"
#include "platform/physics.h"

namespace content {

using gw::Color;
using gw::ShaderKind;
using gw::Vec3;
namespace meshes = gw::meshes;
namespace textures = gw::textures;

namespace {

constexpr float kWheelRadius = 0.27f;
const Vec3 kFrontAxle{0, kWheelRadius, 0.55f};
const Vec3 kRearAxle{0, kWheelRadius, -0.5f};

// A wheel around its own origin: tyre, rim, hub and spokes, axis along x.
std::shared_ptr<gw::Mesh> wheel_mesh(const SkinLook& look) {
  std::vector<meshes::MeshPart> p;
  const Vec3 axis_x{0, 0, 90};  // turns y-aligned shapes onto the x axis
  p.push_back(
      kit::part(meshes::torus(kWheelRadius - 0.07f, 0.075f, 20, 8), {}, palette::kInk, axis_x));
  p.push_back(kit::part(meshes::torus(kWheelRadius - 0.12f, 0.02f, 20, 5), {}, look.metal, axis_x));
  p.push_back(kit::part(meshes::cylinder(0.06f, 0.16f, 10), {}, look.frame, axis_x));
  for (int i = 0; i < 3; ++i)
    p.push_back(
        kit::part(meshes::box(), {}, look.metal, {i * 60.0f, 0, 0}, {0.025f, 0.3f, 0.025f}));
  return meshes::merge(p);
}

// Frame, tank, seat, engine, exhaust, fenders and fork, in the bike's frame.
std::shared_ptr<gw::Mesh> body_mesh(const SkinLook& look) {
  std::vector<meshes::MeshPart> p;
  auto box = meshes::box();
  auto tube = meshes::cylinder(0.5f, 1.0f, 8);
  auto ball = meshes::sphere(0.5f, 12, 8);
  // Backbone from the steering head down to the rear axle, and the down tube to the engine.
  p.push_back(kit::part(tube, {0, 0.56f, 0.02f}, look.frame, {-72, 0, 0}, {0.07f, 0.92f, 0.07f}));
  p.push_back(kit::part(tube, {0, 0.5f, 0.34f}, look.frame, {-25, 0, 0}, {0.07f, 0.5f, 0.07f}));
  // Swing arm to the rear wheel.
  for (float s : {-1.0f, 1.0f})
    p.push_back(
        kit::part(box, {s * 0.08f, 0.32f, -0.3f}, look.metal, {-8, 0, 0}, {0.03f, 0.04f, 0.42f}));
  // Engine block with cooling fins.
  p.push_back(kit::part(box, {0, 0.36f, 0.08f}, {0.26f, 0.24f, 0.27f, 1}, {10, 0, 0},
                        {0.24f, 0.22f, 0.3f}));
  for (int i = 0; i < 3; ++i)
    p.push_back(kit::part(box, {0, 0.45f + i * 0.035f, 0.1f}, look.metal, {10, 0, 0},
                          {0.27f, 0.012f, 0.26f}));
  // Tank, with a stripe along its top.
  p.push_back(kit::part(ball, {0, 0.7f, 0.17f}, look.tank, {-8, 0, 0}, {0.3f, 0.22f, 0.46f}));
  p.push_back(kit::part(ball, {0, 0.715f, 0.17f}, look.stripe, {-8, 0, 0}, {0.08f, 0.22f, 0.47f}));
  // Seat and tail.
  p.push_back(kit::part(box, {0, 0.66f, -0.2f}, look.seat, {-4, 0, 0}, {0.22f, 0.07f, 0.34f}));
  p.push_back(kit::part(box, {0, 0.66f, -0.47f}, look.tank, {-14, 0, 0}, {0.2f, 0.08f, 0.22f}));
  // Fenders over both wheels.
  p.push_back(
      kit::part(box, {0, kWheelRadius + 0.3f, 0.56f}, look.tank, {8, 0, 0}, {0.12f, 0.03f, 0.34f}));
  p.push_back(kit::part(box, {0, kWheelRadius + 0.28f, -0.58f}, look.tank, {-20, 0, 0},
                        {0.13f, 0.03f, 0.3f}));
  // Front fork from the axle up to the handlebar, and the bar itself.
  for (float s : {-1.0f, 1.0f})
    p.push_back(kit::part(tube, {s * 0.07f, 0.58f, 0.47f}, look.metal, {-22, 0, 0},
                          {0.035f, 0.66f, 0.035f}));
  p.push_back(kit::part(tube, {0, 0.9f, 0.36f}, palette::kInk, {0, 0, 90}, {0.03f, 0.56f, 0.03f}));
  for (float s : {-1.0f, 1.0f})
    p.push_back(kit::part(tube, {s * 0.27f, 0.9f, 0.36f}, palette::kInk, {0, 0, 90},
                          {0.045f, 0.1f, 0.045f}));
  // Headlight housing, exhaust pipe with its tip.
  p.push_back(kit::part(ball, {0, 0.78f, 0.48f}, look.frame, {}, {0.2f, 0.2f, 0.16f}));
  p.push_back(
      kit::part(tube, {0.17f, 0.3f, -0.25f}, look.metal, {-80, 0, 0}, {0.07f, 0.62f, 0.07f}));
  p.push_back(
      kit::part(tube, {0.17f, 0.35f, -0.57f}, palette::kInk, {-80, 0, 0}, {0.08f, 0.06f, 0.08f}));
  // Foot pegs.
  for (float s : {-1.0f, 1.0f})
    p.push_back(kit::part(box, {s * 0.16f, 0.3f, 0.0f}, palette::kInk, {}, {0.1f, 0.03f, 0.04f}));
  return meshes::merge(p);
}

void add_lights(gw::Scene& scene, gw::GameObject* bike, const SkinLook& look) {
  auto lamp = kit::material("lamp", ShaderKind::Unlit, Color::white());
  std::vector<meshes::MeshPart> p;
  auto ball = meshes::sphere(0.5f, 10, 6);
  p.push_back(kit::part(ball, {0, 0.78f, 0.555f}, look.light, {}, {0.13f, 0.13f, 0.06f}));
  p.push_back(
      kit::part(ball, {0, 0.69f, -0.585f}, {1.0f, 0.2f, 0.15f, 1}, {}, {0.1f, 0.06f, 0.04f}));
  kit::mesh_object(scene, "lights", bike, meshes::merge(p), lamp);
  // A faint pool of light on the ground ahead of the bike, in a deeper shade of the head light
  // (each channel squared).
  const Color l = look.light;
  const Color pool{l.r * l.r, l.g * l.g, l.b * l.b, 0.12f};
  auto beam = kit::material("beam", ShaderKind::Additive, pool, textures::soft_spot(64));
  kit::mesh_object(scene, "beam", bike, meshes::plane(1.3f, 2.2f), beam, {0, 0.02f, 1.6f});
}

// A blob shadow object following `caster`.
void add_shadow(gw::Scene& scene, gw::GameObject* bike, const std::string& name,
                gw::GameObject* caster, float size, float opacity) {
  auto mat = kit::transparent("shadow", ShaderKind::Unlit, Color::white(), textures::soft_spot(64));
  mat->set_tint_color({0, 0, 0, opacity});
  mat->double_sided = true;
  auto* obj = kit::mesh_object(scene, name, bike, kit::quad_facing_z(1.8f, 1.8f), mat);
  auto* sh = obj->add_component<game::shadow>();
  sh->from_obj = caster;
  sh->size = size;
  sh->opacity = opacity;
}

}  // namespace

gw::GameObject* build_trail_template(gw::Scene& scene, const std::string& name, Color streak) {
  auto spot = textures::soft_spot(32);
  auto* trails = scene.create_template(name);
  // The copy is parented to the bike, so these local positions are in the bike's frame. After
  // a crash both pieces are left behind in the world and fade out.
  auto* track = scene.create("trail1", trails);
  track->transform().set_local_position({0, 0.03f, kRearAxle.z - 0.02f});
  auto* tr1 =
      kit::emitter(track, kit::material("tyre_track", ShaderKind::Particle, Color::white(), spot));
  tr1->emission_rate = 55;
  tr1->lifetime = 1.1f;
  tr1->start_speed = 0;
  tr1->speed_spread = 0;
  tr1->start_size = 0.16f;
  tr1->end_size_factor = 0.7f;
  tr1->start_color = {0.12f, 0.08f, 0.1f, 0.35f};
  tr1->max_particles = 80;
  track->add_component<trail_fade>();

  auto* tail = scene.create("trail2", trails);
  tail->transform().set_local_position({0, 0.69f, -0.62f});
  auto* tr2 =
      kit::emitter(tail, kit::material("tail_streak", ShaderKind::Additive, Color::white(), spot));
  tr2->emission_rate = 70;
  tr2->lifetime = 0.32f;
  tr2->start_speed = 0;
  tr2->speed_spread = 0;
  tr2->start_size = 0.16f;
  tr2->end_size_factor = 0.15f;
  tr2->start_color = streak;
  tr2->max_particles = 40;
  tail->add_component<trail_fade>();
  return trails;
}

gw::GameObject* build_bike_template(gw::Scene& scene, const SkinLook& look,
                                    std::shared_ptr<gw::AudioClip> engine_loop) {
  auto* bike = scene.create_template(look.name);
  bike->set_tag("bike");
  bike->set_layer(layers::kBike);  // the one layer whose colliders reach a zombie's trigger
  auto paint = kit::material("bike", ShaderKind::Lit, Color::white());

  kit::mesh_object(scene, "body", bike, body_mesh(look), paint);
  auto wheel = wheel_mesh(look);
  auto* wheel1 = kit::mesh_object(scene, "wheel1", bike, wheel, paint, kFrontAxle);
  auto* wheel2 = kit::mesh_object(scene, "wheel2", bike, wheel, paint, kRearAxle);
  add_lights(scene, bike, look);
  auto* rider = build_rider(scene, bike, look);

  auto* oil = scene.create("oil", bike);
  oil->transform().set_local_position({0, 0.08f, kRearAxle.z - 0.1f});
  auto* spray = kit::emitter(oil, kit::material("oil_spray", ShaderKind::Particle, Color::white(),
                                                textures::soft_spot(32)));
  spray->emission_rate = 0;
  spray->lifetime = 0.6f;
  spray->start_speed = 2.4f;
  spray->speed_spread = 0.6f;
  spray->start_size = 0.13f;
  spray->end_size_factor = 0.6f;
  spray->start_color = {0.06f, 0.06f, 0.1f, 0.9f};
  spray->gravity = 1.0f;
  spray->cone_angle = 55;
  spray->max_particles = 60;

  // A burst of molten sparks at the moment of a crash.
  auto* sparks = scene.create("crash_sparks", bike);
  sparks->transform().set_local_position({0, 0.4f, 0});
  auto* burst = kit::emitter(sparks, kit::material("spark", ShaderKind::Additive, Color::white(),
                                                   textures::soft_spot(32)));
  burst->emission_rate = 0;
  burst->lifetime = 0.8f;
  burst->start_speed = 4.5f;
  burst->speed_spread = 0.7f;
  burst->start_size = 0.24f;
  burst->end_size_factor = 0.2f;
  burst->start_color = {1.0f, 0.62f, 0.2f, 1};
  burst->gravity = 1.2f;
  burst->cone_angle = 70;
  burst->sphere_radius = 0.2f;
  burst->max_particles = 80;
  bike->add_component<crash_burst>()->sparks = sparks;

  add_shadow(scene, bike, "shadow", bike, 0.72f, 0.5f);
  add_shadow(scene, bike, "rider_shadow", rider, 0.55f, 0.4f);

  // Riding, the bike is a kinematic trigger; a crash makes it a solid, thrown body.
  auto* body = bike->add_component<gw::RigidBody>();
  body->is_kinematic = true;
  body->mass = 2.0f;
  body->angular_drag = 0.6f;
  body->drag = 0.2f;
  auto* col = bike->add_component<gw::BoxCollider>();
  col->is_trigger = true;
  col->size = {0.42f, 0.8f, 1.45f};
  col->center = {0, 0.45f, 0};

  auto* engine = bike->add_component<gw::AudioSource>();
  engine->clip = std::move(engine_loop);
  engine->loop = true;
  engine->play_on_create = true;
  engine->volume = 0.05f;
  engine->pitch = 0;

  auto* moto = bike->add_component<game::motobike>();
  moto->trails_source = build_trail_template(scene, look.name + "_trails", look.streak);
  moto->rider = rider;
  moto->wheel1 = wheel1;
  moto->wheel2 = wheel2;
  moto->oil = oil;
  return bike;
}

}  // namespace content
