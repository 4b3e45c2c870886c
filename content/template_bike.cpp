// Bike templates: a low-poly motorbike of the skin's shape (body, wheels, lamps: bike_bodies.h),
// its rider, the trail it carries, an oil spray, blob shadows and the engine sound. What rides
// (the bike component, bodies, colliders, tag, the wheels' places) is the same for every skin.
// The bike faces +z in its own frame; the wheels spin about x.
#include "bike/motobike.h"
#include "bike/shadow.h"
#include "content/bike_bodies.h"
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
using skin_parts::kFrontAxle;
using skin_parts::kRearAxle;
using skin_parts::Parts;

namespace {

void add_lights(gw::Scene& scene, gw::GameObject* bike, const SkinLook& look, const Parts& lamps) {
  auto lamp = kit::material("lamp", ShaderKind::Unlit, Color::white());
  kit::mesh_object(scene, "lights", bike, meshes::merge(lamps), lamp);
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

BikeLooks build_bike_looks(gw::Scene& scene, gw::GameObject* bike, const SkinLook& look) {
  BikeLooks out;
  auto paint = kit::material("bike", ShaderKind::Lit, Color::white());
  bike_bodies::BodyParts parts = bike_bodies::body_parts(look);
  kit::mesh_object(scene, "body", bike, meshes::merge(parts.body), paint);
  auto wheel = bike_bodies::wheel_mesh(look);
  out.wheel1 = kit::mesh_object(scene, "wheel1", bike, wheel, paint, kFrontAxle);
  out.wheel2 = kit::mesh_object(scene, "wheel2", bike, wheel, paint, kRearAxle);
  add_lights(scene, bike, look, parts.lamps);
  out.rider = build_rider(scene, bike, look);
  return out;
}

void add_bike_shadows(gw::Scene& scene, gw::GameObject* bike, gw::GameObject* rider) {
  add_shadow(scene, bike, "shadow", bike, 0.72f, 0.5f);
  add_shadow(scene, bike, "rider_shadow", rider, 0.55f, 0.4f);
}

void add_crash_sparks(gw::Scene& scene, gw::GameObject* bike) {
  auto* sparks = scene.create("crash_sparks", bike);
  sparks->transform().set_local_position({0, 0.4f, 0});
  auto* burst = kit::emitter(sparks, kit::material("spark", ShaderKind::Additive, Color::white(),
                                                   textures::soft_spot(32)));
  burst->emission_rate = 0;
  burst->lifetime = 0.8f;
  burst->start_speed = 6.0f;
  burst->speed_spread = 0.7f;
  burst->start_size = 0.34f;
  burst->end_size_factor = 0.2f;
  burst->start_color = {1.0f, 0.62f, 0.2f, 1};
  burst->gravity = 1.2f;
  burst->cone_angle = 70;
  burst->sphere_radius = 0.2f;
  burst->max_particles = 120;
  // And a puff of dark dust thrown out along the ground, which reads on the palest zone.
  auto* dust = scene.create("crash_dust", bike);
  dust->transform().set_local_position({0, 0.25f, 0});
  auto* puff = kit::emitter(dust, kit::material("crash_dust", ShaderKind::Particle, Color::white(),
                                                textures::soft_spot(32)));
  puff->emission_rate = 0;
  puff->lifetime = 0.9f;
  puff->start_speed = 3.4f;
  puff->speed_spread = 0.5f;
  puff->start_size = 0.75f;
  puff->end_size_factor = 2.8f;
  puff->start_color = {0.12f, 0.08f, 0.08f, 0.9f};
  puff->cone_angle = 85;
  puff->sphere_radius = 0.3f;
  puff->max_particles = 60;
  auto* crash = bike->add_component<crash_burst>();
  crash->sparks = sparks;
  crash->count = 70;
  crash->dust = dust;
  crash->dust_count = 30;
}

gw::GameObject* build_bike_template(gw::Scene& scene, const SkinLook& look,
                                    std::shared_ptr<gw::AudioClip> engine_loop) {
  auto* bike = scene.create_template(look.name);
  bike->set_tag("bike");
  bike->set_layer(layers::kBike);  // the one layer whose colliders reach a zombie's trigger
  const BikeLooks looks = build_bike_looks(scene, bike, look);
  gw::GameObject* rider = looks.rider;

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

  add_crash_sparks(scene, bike);

  add_bike_shadows(scene, bike, rider);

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
  moto->trails_source = build_trail_template(scene, look.name + "_trails", look);
  moto->rider = rider;
  moto->wheel1 = looks.wheel1;
  moto->wheel2 = looks.wheel2;
  moto->oil = oil;
  return bike;
}

}  // namespace content
