// Things lying on the track for the bike to pick up: the spare-life heart.
#include "content/kit.h"
#include "content/palette.h"
#include "content/scene_build.h"

namespace content {

using gw::Color;
using gw::ShaderKind;
namespace meshes = gw::meshes;

// The heart is drawn this much larger than its unit model, so that one lying ahead on the track
// is easy to spot from the camera's height.
constexpr float kHeartScale = 1.6f;

gw::GameObject* build_heart_template(gw::Scene& scene) {
  // Named "heart3d" and tagged "heart": the controller finds hearts by the tag and tells a
  // copy apart by its name. Two lobes and a point, rounded, with a glow behind. The track lays
  // a heart turned by Euler (315, 45, 180) and the chain and the camera's presentation keep
  // that turn, under which the camera looks along the heart's local +y with its local +z up on
  // screen: so the model, made lobes up (+y) facing -z, is turned to stand lobes up along +z,
  // facing -y.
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
  mat->emission = 0.5f;
  auto* r = heart->add_component<gw::MeshRenderer>();
  auto mesh = meshes::merge(p);
  for (auto& v : mesh->vertices) {
    v.position = gw::Vec3{-v.position.x, v.position.z, v.position.y} * kHeartScale;
    v.normal = {-v.normal.x, v.normal.z, v.normal.y};
  }
  mesh->recompute_bounds();
  r->mesh = mesh;
  r->shared_material = mat;
  const Color glow{1.0f, 0.06f, 0.14f, 0.4f};  // a deeper red than the heart
  // Behind the heart as the camera sees it, in the plane the heart faces.
  auto glow_mat =
      kit::material("heart_glow", ShaderKind::Additive, glow, gw::textures::soft_spot(32));
  glow_mat->double_sided = true;
  kit::mesh_object(scene, "glow", heart, meshes::quad(1.0f * kHeartScale, 1.0f * kHeartScale),
                   glow_mat, gw::Vec3{0, 0.05f, 0.02f} * kHeartScale, {90, 0, 0});
  return heart;
}

}  // namespace content
