// Shared effects: the dirt emitter every bike sprays through and the heart trail of a respawn.
#include "content/kit.h"
#include "content/palette.h"
#include "content/scene_build.h"
#include "core/effects.h"

namespace content {

using gw::Color;
using gw::ShaderKind;
using gw::Vec3;
namespace textures = gw::textures;

namespace {

// The aiming arrow of a carried bomb: a long flat arrow on the ground along its local +x, the
// way a bomb thrown at the arrow's yaw flies (the throw heads 90 degrees round from the yaw's
// +z). Its texture is a charge bar whose lit part grows as the texture's offset moves along the
// arrow.
gw::GameObject* build_bomb_arrow(gw::Scene& scene) {
  auto tex = gw::Texture::make("charge", 64, 4);
  for (int x = 0; x < 64; ++x)
    for (int y = 0; y < 4; ++y)
      tex->set_pixel(x, y, x < 32 ? Color{1.0f, 0.85f, 0.3f, 0.95f} : Color{1, 1, 1, 0.35f});
  tex->repeat = false;
  std::vector<gw::meshes::MeshPart> parts{kit::part(kit::flat_arrow(5.0f, 1.0f, Color::white()),
                                                    {2.7f, 0, 0}, Color::white(), {90, 0, 0})};
  auto mesh = gw::meshes::merge(parts);
  // Texture u from the arrow's tail (0) to its tip (1).
  for (auto& v : mesh->vertices) v.uv = {v.position.x / 5.0f + 0.5f - 2.7f / 5.0f, 0.5f};
  mesh->version++;
  auto mat = kit::transparent("bomb_arrow", ShaderKind::Unlit, Color::white(), tex);
  mat->double_sided = true;
  auto* arrow = kit::mesh_object(scene, "bomb_arrow", nullptr, mesh, mat, {0, 0.02f, 0});
  arrow->set_active(false);
  return arrow;
}

}  // namespace

EffectParts build_effects(gw::Scene& scene) {
  EffectParts e;
  auto spot = textures::soft_spot(32);

  // Dirt: a puff of ground-coloured grit per call, thrown up and falling back.
  // A template: its designer values must be in place when its component is created, so the
  // scene gets a copy once the controller exists.
  e.fx = scene.create_template(game::kEffectsObject);
  e.dirt = scene.create("dirt", e.fx);
  auto* dirt = kit::emitter(
      e.dirt, kit::material("dirt", ShaderKind::Particle, {0.52f, 0.46f, 0.44f, 1}, spot));
  dirt->emission_rate = 0;
  dirt->lifetime = 0.55f;
  dirt->start_speed = 1.6f;
  dirt->speed_spread = 0.7f;
  dirt->start_size = 0.16f;
  dirt->end_size_factor = 0.5f;
  dirt->gravity = 0.9f;
  dirt->cone_angle = 40;
  dirt->sphere_radius = 0.05f;
  dirt->max_particles = 300;
  dirt->start_color = palette::zone_colors()[3];
  auto* f = e.fx->add_component<game::F>();
  f->dirt = e.dirt;

  // After a respawn with a spare heart: a trail of rosy sparks while the bike cannot crash.
  e.hearts_trail = scene.create("hearts_trail");
  e.hearts_trail->transform().set_position({0, -50, 0});
  auto* ht = kit::emitter(e.hearts_trail,
                          kit::material("heart_trail", ShaderKind::Additive, Color::white(), spot));
  ht->emission_rate = 0;
  ht->lifetime = 0.7f;
  ht->start_speed = 0.6f;
  ht->start_size = 0.3f;
  ht->end_size_factor = 0.2f;
  ht->start_color = palette::kHeart;
  ht->cone_angle = 60;
  ht->sphere_radius = 0.25f;
  ht->max_particles = 120;

  e.bomb_arrow = build_bomb_arrow(scene);
  return e;
}

}  // namespace content
