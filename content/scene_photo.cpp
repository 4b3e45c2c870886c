// The photo rig: a camera of its own that looks at the rider (or the boss fight) from beside the
// track, with a backdrop of level ground in the zone's colour under the whole view, since the
// track's two planes end a short way behind the bike. Also the label of the score card and a
// mark in the picture's corner that the score card hides.
#include "content/kit.h"
#include "content/layers.h"
#include "content/palette.h"
#include "content/scene_build.h"
#include "core/photo_rig.h"
#include "platform/meshes.h"

namespace content {

using gw::Color;
using gw::ShaderKind;
using gw::Vec3;
namespace meshes = gw::meshes;

namespace {

constexpr int kPhotoSize = 512;       // square, as the card's print
constexpr float kBackdropSize = 240;  // reaches past the fog everywhere the camera looks
constexpr float kBackdropY = -0.12f;  // under the track's planes and their skirts
constexpr float kHillsRadius = 78;    // just inside the fog's end: dim shapes on the horizon
constexpr float kLabelDistance = 3;   // the score card's label before the camera

// Low hills around the horizon, so the ground does not end in a hard line against the sky.
std::shared_ptr<gw::Mesh> horizon_hills() {
  gw::Rng rng(77u);
  auto hill = meshes::sphere(0.5f, 10, 6);
  std::vector<meshes::MeshPart> parts;
  const Color dark{0.3f, 0.2f, 0.24f, 1};
  for (int i = 0; i < 28; ++i) {
    const float a = (i + rng.float_from_to(-0.3f, 0.3f)) * 6.2832f / 28;
    const float r = kHillsRadius + rng.float_from_to(-6, 6);
    const float w = rng.float_from_to(16, 30);
    parts.push_back(kit::part(hill, {r * std::cos(a), 0, r * std::sin(a)}, dark,
                              {0, -a * gw::kRad2Deg, 0}, {w * 0.5f, rng.float_from_to(4, 10), w}));
  }
  return meshes::merge(parts);
}

void photo_camera(gw::Scene& scene, gw::GameObject* rig) {
  auto* obj = scene.create("photo_camera", rig);
  obj->transform().set_local_position({0, 2.5f, -10});
  auto* cam = obj->add_component<gw::Camera>();
  cam->field_of_view = 32;
  cam->near_clip = 0.3f;
  cam->far_clip = 100;  // the fog has hidden everything by 80
  cam->clear_color = palette::kSky;
  cam->set_enabled(false);

  // The score card's label, alone before the camera when the card is drawn.
  auto* label = scene.create("score_label", obj);
  label->set_layer(layers::kPhotoOnly);
  label->transform().set_local_position({0, 0, kLabelDistance});
  auto* text = label->add_component<gw::TextMesh>();
  text->text = "\xe2\x98\x85";
  text->font_size = 96;
  text->character_size = 0.09f;
  text->bold = true;
  text->color = palette::kBone;
  label->set_active(false);

  // The game's name in the lower corner of every photo shared.
  auto* mark = scene.create("photo_mark", obj);
  mark->set_layer(layers::kPhotoOnly);
  mark->transform().set_local_position({0.8f, -0.74f, kLabelDistance});
  auto* name = mark->add_component<gw::TextMesh>();
  name->text = "GRIMWHEEL";
  name->font_size = 48;
  name->character_size = 0.022f;
  name->bold = true;
  name->alignment = gw::TextAlign::Right;
  name->color = {1, 1, 1, 0.7f};
}

void backdrop(gw::Scene& scene, gw::GameObject* rig) {
  auto* b = scene.create("backdrop", rig);
  kit::mesh_object(scene, "hills", b, horizon_hills(),
                   kit::material("photo_hills", ShaderKind::Lit, Color::white()))
      ->set_layer(layers::kPhotoOnly);
  auto ground = meshes::plane(kBackdropSize, kBackdropSize, 1, 1);
  for (auto& v : ground->vertices) v.uv = {1, 0};  // the zone's colour, "_Color2", throughout
  ++ground->version;
  auto mat = kit::material("photo_ground", ShaderKind::Ground, Color::white());
  const Color c = palette::zone_colors()[3];
  mat->set_color("_Color1", c);
  mat->set_color("_Color2", c);
  kit::mesh_object(scene, "ground", b, ground, mat, {0, kBackdropY, 0})
      ->set_layer(layers::kPhotoOnly);
  b->set_active(false);
}

}  // namespace

game::PhotoRig* build_photo_rig(gw::Scene& scene) {
  auto* rig = scene.create("FB");
  photo_camera(scene, rig);
  backdrop(scene, rig);
  auto* fb = rig->add_component<game::PhotoRig>();
  fb->RT = gw::Texture::make("photo", kPhotoSize, kPhotoSize);
  fb->RT->render_target = true;
  fb->RT->repeat = false;
  return fb;
}

}  // namespace content
