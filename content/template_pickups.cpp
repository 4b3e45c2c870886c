// Things lying on the track for the bike to pick up: the spare-life heart.
#include "content/kit.h"
#include "content/palette.h"
#include "content/scene_build.h"

namespace content {

using gw::Color;
using gw::ShaderKind;
namespace meshes = gw::meshes;

gw::GameObject* build_heart_template(gw::Scene& scene) {
  // Named "heart3d" and tagged "heart": the controller finds hearts by the tag and tells a
  // copy apart by its name. Two lobes and a point, rounded, with a glow behind.
  auto* heart = scene.create_template("heart3d");
  heart->set_tag("heart");
  auto ball = meshes::sphere(0.5f, 16, 12);
  std::vector<meshes::MeshPart> p{
      kit::part(ball, {-0.13f, 0.08f, 0}, palette::kHeart, {}, {0.32f, 0.32f, 0.24f}),
      kit::part(ball, {0.13f, 0.08f, 0}, palette::kHeart, {}, {0.32f, 0.32f, 0.24f}),
      kit::part(meshes::cone(0.5f, 1.0f, 4), {0, 0.05f, 0}, palette::kHeart, {180, 45, 0},
                {0.39f, 0.3f, 0.17f}),
      kit::part(ball, {-0.16f, 0.14f, -0.09f}, {1, 0.75f, 0.8f, 1}, {}, {0.08f, 0.06f, 0.05f})};
  auto mat = kit::material("heart", ShaderKind::Lit, Color::white());
  mat->emission = 0.35f;
  auto* r = heart->add_component<gw::MeshRenderer>();
  r->mesh = meshes::merge(p);
  r->shared_material = mat;
  const Color glow{1.0f, 0.06f, 0.14f, 0.25f};  // a faint, deeper red than the heart
  kit::mesh_object(
      scene, "glow", heart, meshes::quad(0.9f, 0.9f),
      kit::material("heart_glow", ShaderKind::Additive, glow, gw::textures::soft_spot(32)),
      {0, 0.02f, 0.05f});
  return heart;
}

}  // namespace content
