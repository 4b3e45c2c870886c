// The boss fight's templates. The boss is a skin of its own built like the player's bikes, so the
// same bike component drives it; it adds the flag, the big head and the look that swaps heads.
// The bomb is laid turned by (270, 0, 0), which puts its local +z up: its visible parts sit in
// children turned back upright.
#include "content/template_boss.h"

#include <cmath>
#include <string>
#include <vector>

#include "bike/motobike.h"
#include "bike/shadow.h"
#include "content/kit.h"
#include "content/layers.h"
#include "content/palette.h"
#include "content/skins.h"
#include "effects/blast_flash.h"
#include "enemies/bomb.h"
#include "enemies/bomb_arrow.h"
#include "enemies/boss_head.h"
#include "enemies/boss_look.h"
#include "platform/physics.h"

namespace content {

using gw::Color;
using gw::ShaderKind;
using gw::Vec3;
namespace meshes = gw::meshes;
namespace textures = gw::textures;
using Parts = std::vector<meshes::MeshPart>;

namespace {

const Vec3 kUpright{90, 0, 0};  // a child of the z-up bomb, turned back upright
const Color kAcid{0.55f, 1.0f, 0.2f, 1};
const Color kBone{0.93f, 0.9f, 0.8f, 1};

SkinLook boss_look_colors() {
  SkinLook b;
  b.name = "boss";
  b.frame = {0.08f, 0.08f, 0.09f, 1};
  b.tank = {0.1f, 0.1f, 0.11f, 1};
  b.stripe = kAcid;
  b.metal = {0.35f, 0.4f, 0.3f, 1};
  b.seat = {0.3f, 0.08f, 0.35f, 1};
  b.suit = {0.42f, 0.12f, 0.55f, 1};
  b.skin_tone = {0.6f, 0.85f, 0.5f, 1};
  b.helmet = {0.12f, 0.12f, 0.12f, 1};
  b.visor = kAcid;
  b.light = {0.6f, 1.0f, 0.35f, 1};
  b.streak = {0.55f, 1.0f, 0.2f, 0.9f};
  b.horns = true;
  return b;
}

// Acid-green and black chevrons with a bone-white disc: tiles along u as the flag scrolls.
std::shared_ptr<gw::Texture> flag_texture() {
  constexpr int kW = 64, kH = 32;
  auto tex = gw::Texture::make("boss_flag", kW, kH);
  for (int x = 0; x < kW; ++x)
    for (int y = 0; y < kH; ++y) {
      int band = (x + std::abs(y - kH / 2)) / 8;
      Color c = band % 2 ? kAcid : Color{0.06f, 0.06f, 0.07f, 1};
      float dx = static_cast<float>(x % 32) - 16, dy = static_cast<float>(y) - 16;
      if (dx * dx + dy * dy < 36) c = kBone;
      tex->set_pixel(x, y, c);
    }
  return tex;
}

void add_flag(gw::Scene& scene, gw::GameObject* bike) {
  auto* flag = scene.create("flag", bike);
  kit::place(flag, {0.12f, 0.55f, -0.62f});
  flag->set_layer(layers::kLoose);  // once it falls off, it only tumbles
  auto pole = kit::material("flag_pole", ShaderKind::Lit, {0.7f, 0.7f, 0.72f, 1});
  kit::mesh_object(scene, "pole", flag, meshes::cylinder(0.02f, 1.3f, 6), pole, {0, 0.65f, 0});
  auto cloth = kit::material("boss_flag", ShaderKind::Unlit, Color::white(), flag_texture());
  cloth->double_sided = true;
  kit::mesh_object(scene, "flag_mesh", flag, kit::quad_facing_z(0.75f, 0.45f), cloth,
                   {0, 1.05f, -0.38f}, {0, 90, 0});
  auto* body = flag->add_component<gw::RigidBody>();
  body->is_kinematic = true;
  body->mass = 0.2f;
  body->angular_drag = 0.5f;
  auto* col = flag->add_component<gw::BoxCollider>();
  col->size = {0.1f, 1.3f, 0.75f};
  col->center = {0, 0.65f, -0.38f};
}

// A bone-white skull twice the size of a head, with glowing acid eyes.
gw::GameObject* add_big_head(gw::Scene& scene, gw::GameObject* rider) {
  auto ball = meshes::sphere(0.5f, 14, 10);
  const Color socket{0.08f, 0.06f, 0.08f, 1};
  Parts p{kit::part(ball, {0, 0.26f, 0.02f}, kBone, {}, {0.62f, 0.56f, 0.64f}),
          kit::part(ball, {0, 0.12f, 0.2f}, kBone, {}, {0.36f, 0.2f, 0.3f}),
          kit::part(ball, {-0.11f, 0.3f, 0.28f}, socket, {}, {0.15f, 0.13f, 0.1f}),
          kit::part(ball, {0.11f, 0.3f, 0.28f}, socket, {}, {0.15f, 0.13f, 0.1f}),
          kit::part(meshes::cone(0.05f, 0.22f, 6), {-0.2f, 0.55f, 0}, kBone, {0, 0, 25}),
          kit::part(meshes::cone(0.05f, 0.22f, 6), {0.2f, 0.55f, 0}, kBone, {0, 0, -25})};
  auto mat = kit::material("big_head", ShaderKind::Lit, Color::white());
  auto* head = kit::mesh_object(scene, "big_head", rider, meshes::merge(p), mat, {0, 0.45f, 0.18f});
  auto glow = kit::material("boss_eyes", ShaderKind::Additive, kAcid, textures::soft_spot(32));
  for (float side : {-1.0f, 1.0f})
    kit::mesh_object(scene, "eye", head, kit::quad_facing_z(0.12f, 0.1f), glow,
                     {side * 0.11f, 0.3f, 0.34f});
  head->add_component<game::boss_head>();
  return head;
}

// The explosion shown when a bomb goes off: a flash swelling to `flash_scale`, a hot core, sparks,
// a dark smoke ring thrown out along the ground, a scorch left under it and lingering smoke. The
// flash and the sparks glow (they vanish on pale ground, which they only whiten); the core, the
// ring and the scorch are blended, dark and saturated, so the blast reads on snow too.
gw::GameObject* build_blast(gw::Scene& scene, gw::GameObject* bomb, const std::string& name,
                            float flash_scale, int sparks_count, Color hot, float shake) {
  const float size = flash_scale / 2.2f;  // the ordinary bomb's blast is size 1
  auto* bang = scene.create(name, bomb);
  kit::place(bang, {}, kUpright);
  auto flash_mat =
      kit::transparent(name + "_flash", ShaderKind::Additive, hot, textures::soft_spot(32));
  flash_mat->set_tint_color(Color::white());
  flash_mat->render_queue = 2;
  auto* flash =
      kit::mesh_object(scene, "flash", bang, meshes::sphere(0.5f, 12, 8), flash_mat, {0, 0.3f, 0});
  flash->set_active(false);

  auto core_mat = kit::transparent(name + "_core", ShaderKind::Unlit, {1.0f, 0.66f, 0.16f, 1},
                                   textures::soft_spot(32));
  core_mat->set_tint_color(Color::white());
  core_mat->depth_write = false;
  core_mat->render_queue = 1;  // over the scorch and the smoke ring, which would dull it
  core_mat->double_sided = true;
  // Laid on the ground like the scorch: a soft spot mapped round a sphere would show its bright
  // middle only from the side, while the view looks down.
  auto* core = kit::mesh_object(scene, "core", bang, meshes::quad(1, 1), core_mat, {0, 0.06f, 0},
                                {90, 0, 0});
  core->set_active(false);

  auto scorch_mat = kit::transparent(name + "_scorch", ShaderKind::Unlit,
                                     {0.09f, 0.05f, 0.05f, 0.8f}, textures::soft_spot(64));
  scorch_mat->set_tint_color(Color::white());
  scorch_mat->double_sided = true;
  scorch_mat->depth_write = false;
  auto* scorch = kit::mesh_object(scene, "scorch", bang, meshes::quad(1, 1), scorch_mat,
                                  {0, 0.03f, 0}, {90, 0, 0});
  scorch->set_active(false);

  auto* sparks = scene.create("sparks", bang);
  kit::place(sparks, {0, 0.2f, 0});
  auto* e = kit::emitter(sparks, kit::material(name + "_sparks", ShaderKind::Particle,
                                               Color::white(), textures::soft_spot(32)));
  e->emission_rate = 0;
  e->start_color = hot;
  e->lifetime = 0.8f;
  e->start_speed = 5 * flash_scale / 2.5f;
  e->speed_spread = 0.8f;
  e->start_size = 0.28f;
  e->end_size_factor = 0.2f;
  e->gravity = 0.8f;
  e->cone_angle = 80;
  e->max_particles = sparks_count * 2;

  auto* ring = scene.create("smoke_ring", bang);
  kit::place(ring, {0, 0.25f, 0});
  auto* r = kit::emitter(ring, kit::material(name + "_ring", ShaderKind::Particle, Color::white(),
                                             textures::soft_spot(32)));
  r->emission_rate = 0;
  r->start_color = {0.13f, 0.08f, 0.08f, 0.85f};
  r->lifetime = 0.9f;
  r->start_speed = 4.2f * size;
  r->speed_spread = 0.3f;
  r->start_size = 0.8f * size;
  r->end_size_factor = 2.2f;
  r->cone_angle = 88;  // out along the ground
  r->sphere_radius = 0.3f * size;
  r->max_particles = 60;

  auto* smoke = scene.create("smoke", bang);
  auto* s = kit::emitter(smoke, kit::material(name + "_smoke", ShaderKind::Particle, Color::white(),
                                              textures::soft_spot(32)));
  s->start_color = {0.2f, 0.18f, 0.2f, 0.55f};
  s->emission_rate = 5;
  s->lifetime = 2;
  s->start_speed = 0.6f;
  s->start_size = 0.35f * flash_scale / 2.5f;
  s->end_size_factor = 3;
  s->sphere_radius = 0.3f;
  s->max_particles = 20;

  auto* blast = bang->add_component<blast_flash>();
  blast->sparks = sparks;
  blast->flash = flash;
  blast->count = sparks_count;
  blast->max_scale = flash_scale;
  blast->duration = 0.5f;
  blast->core = core;
  blast->core_scale = 3.4f * size;
  blast->ring = ring;
  blast->ring_count = 28;
  blast->scorch = scorch;
  blast->scorch_scale = 5.0f * size;
  blast->scorch_duration = 1.6f;
  blast->shake = shake;
  blast->view_flash = 0.7f;
  bang->set_active(false);
  return bang;
}

}  // namespace

gw::GameObject* build_boss_template(gw::Scene& scene, std::shared_ptr<gw::AudioClip> engine_loop) {
  gw::GameObject* boss = build_bike_template(scene, boss_look_colors(), std::move(engine_loop));
  auto* m = boss->get_component<game::motobike>();
  gw::GameObject* rider = m ? m->rider.get() : nullptr;
  if (rider) {
    // The rider's own head comes first among its children: a bomb that knocks the big head off
    // shows the rider's first child. The arms move behind it and keep their local poses.
    for (const char* arm : {"arm_l", "arm_r"})
      if (gw::GameObject* a = rider->find_child(arm)) {
        a->set_parent(boss, false);
        a->set_parent(rider, false);
      }
    // Thrown off, the rider lies on the track to be collected, not to crash the bike that
    // comes for it: no trigger sees it.
    rider->set_layer(layers::kLoose);
    for (int layer = 0; layer < 32; ++layer) scene.set_layers_touch(layers::kLoose, layer, false);
    auto* look = boss->add_component<boss_look>();
    look->normal_head = rider->find_child("head");
    look->big_head = add_big_head(scene, rider);
  }
  add_flag(scene, boss);
  return boss;
}

gw::GameObject* build_bomb_template(gw::Scene& scene) {
  auto* t = scene.create_template("bomb");
  t->set_tag("bomb");
  const Color shell{0.12f, 0.12f, 0.14f, 1}, band{0.75f, 0.62f, 0.2f, 1};
  Parts body{kit::part(meshes::sphere(0.25f, 14, 10), {0, 0, 0}, shell),
             kit::part(meshes::torus(0.245f, 0.025f, 16, 4), {0, 0, 0}, band, {0, 0, 0}),
             kit::part(meshes::cylinder(0.07f, 0.1f, 8), {0, 0.25f, 0}, band),
             kit::part(meshes::cylinder(0.015f, 0.14f, 4), {0.02f, 0.35f, 0},
                       {0.8f, 0.75f, 0.6f, 1}, {0, 0, -20})};
  auto mat = kit::material("bomb", ShaderKind::Lit, Color::white());
  kit::mesh_object(scene, "mesh", t, meshes::merge(body), mat, {}, kUpright);

  auto shadow_mat =
      kit::transparent("bomb_shadow", ShaderKind::Unlit, Color::white(), textures::soft_spot(64));
  shadow_mat->set_tint_color({0, 0, 0, 0.5f});
  shadow_mat->double_sided = true;
  auto* shadow = kit::mesh_object(scene, "shadow", t, kit::quad_facing_z(1, 1), shadow_mat);
  auto* sh = shadow->add_component<game::shadow>();
  sh->from_obj = t;
  sh->size = 0.7f;
  sh->opacity = 0.5f;
  sh->hi_scale = 0.3f;

  // Sparks from the fuse while armed or carried.
  auto* sparcles = scene.create("sparcles", t);
  kit::place(sparcles, {0.05f, 0, 0.42f}, kUpright);
  auto* e = kit::emitter(sparcles, kit::material("fuse_sparks", ShaderKind::Additive,
                                                 Color::white(), textures::soft_spot(32)));
  e->emission_rate = 0;
  e->start_color = {1.0f, 0.8f, 0.3f, 1};
  e->lifetime = 0.35f;
  e->start_speed = 1.6f;
  e->speed_spread = 0.6f;
  e->start_size = 0.09f;
  e->end_size_factor = 0.2f;
  e->cone_angle = 60;
  e->max_particles = 30;

  // The glow around the shell; a mega bomb pulses its tint red.
  auto glow_mat = kit::transparent("bomb_glow", ShaderKind::Additive, {1.0f, 0.45f, 0.15f, 0.6f},
                                   textures::soft_spot(32));
  glow_mat->set_tint_color({0.5f, 0.5f, 0.5f, 1});
  auto* glow = kit::mesh_object(scene, "glow", t, meshes::sphere(0.42f, 10, 8), glow_mat);
  glow->transform().set_local_euler_angles(kUpright);

  auto* b = t->add_component<game::bomb>();
  b->bang = build_blast(scene, t, "bang", 3.0f, 60, palette::kLavaHot, 0.6f);
  b->bangX2 = build_blast(scene, t, "bangX2", 5.0f, 100, {1.0f, 0.25f, 0.15f, 1}, 1.0f);
  return t;
}

gw::GameObject* build_bomb_marker(gw::Scene& scene) {
  auto* marker = scene.create("bomb_marker");
  // The marker is turned by (270, yaw, 0): its local +z is up, so the arrow hangs along +z and
  // points down at -z onto the bomb.
  const Color gold{1.0f, 0.86f, 0.25f, 1};
  Parts p{kit::part(meshes::cone(0.12f, 0.22f, 10), {0, 0, 0.55f}, gold, {-90, 0, 0}),
          kit::part(meshes::cylinder(0.05f, 0.3f, 8), {0, 0, 0.8f}, gold, {90, 0, 0})};
  auto mat = kit::material("bomb_marker", ShaderKind::Unlit, Color::white());
  mat->emission = 0.6f;
  kit::mesh_object(scene, "arrow", marker, meshes::merge(p), mat);
  marker->add_component<game::bomb_arrow>();
  marker->transform().set_local_scale(0);
  return marker;
}

}  // namespace content
