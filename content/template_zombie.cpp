// The zombie: a hunched figure of posed parts (hips, torso, head, two arms, two legs) moved by
// three looping clips of float curves. Head and arms are the parts that may fly off at death;
// the trigger and the solid body sit on children, so a bike's obstacle rule (colliders directly
// under a ground plane) never takes a zombie for an obstacle: a bike knocks it over instead.
#include "content/template_zombie.h"

#include <cmath>

#include "content/clips.h"
#include "content/kit.h"
#include "content/layers.h"
#include "content/palette.h"
#include "enemies/zombe.h"
#include "platform/animation.h"
#include "platform/physics.h"

namespace content {

using gw::AnimProperty;
using gw::Color;
using gw::ShaderKind;
using gw::Vec3;
namespace meshes = gw::meshes;

namespace {

// Sickly and dark, so that a zombie stands out of every ground it shambles over.
const Color kSkin{0.36f, 0.48f, 0.26f, 1};
const Color kRot{0.22f, 0.3f, 0.16f, 1};
const Color kShirt{0.24f, 0.16f, 0.32f, 1};
const Color kTrousers{0.14f, 0.12f, 0.13f, 1};
const Color kEye{1.0f, 0.85f, 0.2f, 1};
const Color kBlood{0.55f, 0.02f, 0.04f, 1};

constexpr float kHipY = 0.62f;  // the hips' height above the zombie's feet
constexpr float kLimb = 0.55f;  // arm length from the shoulder, leg length from the hip

// Child paths from the zombie's own object.
const char* const kHips = "hips";
const char* const kTorso = "hips/torso";
const char* const kHead = "hips/torso/head";
const char* const kArmL = "hips/torso/arm_l";
const char* const kArmR = "hips/torso/arm_r";
const char* const kLegL = "hips/leg_l";
const char* const kLegR = "hips/leg_r";

// Standing about: a slow sway, the head lolling, arms hanging a little forward.
gw::AnimClip idle_clip() {
  clips::LoopClip c("idle2", 2.4f);
  c.swing(kHips, AnimProperty::PositionY, kHipY, 0.012f, 2)
      .swing(kHips, AnimProperty::EulerZ, 0, 4, 1)
      .swing(kTorso, AnimProperty::EulerX, 18, 4, 1, 0.25f)
      .swing(kTorso, AnimProperty::EulerZ, 0, 3, 1, 0.5f)
      .swing(kHead, AnimProperty::EulerZ, 8, 14, 1, 0.1f)
      .swing(kHead, AnimProperty::EulerX, 12, 6, 2)
      .swing(kArmL, AnimProperty::EulerX, -25, 7, 1)
      .swing(kArmR, AnimProperty::EulerX, -20, 7, 1, 0.4f)
      .swing(kArmL, AnimProperty::EulerZ, -6, 3, 1)
      .swing(kArmR, AnimProperty::EulerZ, 6, 3, 1, 0.3f)
      .swing(kLegL, AnimProperty::EulerX, 0, 1, 1)
      .swing(kLegR, AnimProperty::EulerX, 0, 1, 1, 0.5f);
  return c.clip();
}

// Running: legs stride, arms reach out at the rider, the body bobs twice a stride.
gw::AnimClip run_clip() {
  clips::LoopClip c("run", 0.6f);
  c.swing(kHips, AnimProperty::PositionY, kHipY + 0.03f, 0.03f, 2, 0.25f)
      .swing(kHips, AnimProperty::EulerY, 0, 8, 1)
      .swing(kTorso, AnimProperty::EulerX, 28, 4, 2)
      .swing(kTorso, AnimProperty::EulerY, 0, 6, 1, 0.5f)
      .swing(kHead, AnimProperty::EulerX, -10, 8, 2, 0.3f)
      .swing(kHead, AnimProperty::EulerZ, 0, 6, 1)
      .swing(kArmL, AnimProperty::EulerX, -78, 8, 1)
      .swing(kArmR, AnimProperty::EulerX, -78, 8, 1, 0.5f)
      .swing(kArmL, AnimProperty::EulerZ, -4, 4, 1)
      .swing(kArmR, AnimProperty::EulerZ, 4, 4, 1, 0.5f)
      .swing(kLegL, AnimProperty::EulerX, 0, 38, 1, 0.5f)
      .swing(kLegR, AnimProperty::EulerX, 0, 38, 1);
  return c.clip();
}

// Eating: hunched low over the fallen rider, the head jerking and the arms tearing in turn.
gw::AnimClip eat_clip() {
  clips::LoopClip c("eat", 0.8f);
  c.swing(kHips, AnimProperty::PositionY, kHipY - 0.1f, 0.02f, 2)
      .swing(kTorso, AnimProperty::EulerX, 62, 6, 2)
      .swing(kHead, AnimProperty::EulerX, 10, 18, 4)
      .swing(kHead, AnimProperty::EulerY, 0, 12, 1)
      .swing(kArmL, AnimProperty::EulerX, -60, 25, 1)
      .swing(kArmR, AnimProperty::EulerX, -60, 25, 1, 0.5f)
      .swing(kLegL, AnimProperty::EulerX, -30, 3, 2)
      .swing(kLegR, AnimProperty::EulerX, -30, 3, 2, 0.5f);
  return c.clip();
}

std::shared_ptr<gw::Mesh> torso_mesh() {
  auto capsule = meshes::capsule(0.5f, 1.0f, 10);
  auto box = meshes::box();
  return meshes::merge({
      kit::part(capsule, {0, 0.24f, 0}, kShirt, {}, {0.34f, 0.5f, 0.22f}),
      // A torn flap and the rotten skin showing through it.
      kit::part(box, {0.08f, 0.12f, 0.1f}, kRot, {0, 0, 20}, {0.12f, 0.1f, 0.04f}),
      kit::part(box, {-0.1f, 0.02f, 0.05f}, kShirt, {10, 0, -15}, {0.14f, 0.12f, 0.18f}),
      kit::part(capsule, {0, 0.5f, 0}, kSkin, {}, {0.09f, 0.1f, 0.09f}),
  });
}

std::shared_ptr<gw::Mesh> hips_mesh() {
  return meshes::merge({kit::part(meshes::box(), {0, 0, 0}, kTrousers, {}, {0.32f, 0.14f, 0.2f})});
}

std::shared_ptr<gw::Mesh> head_mesh() {
  auto ball = meshes::sphere(0.5f, 12, 8);
  return meshes::merge({
      kit::part(ball, {0, 0.12f, 0}, kSkin, {}, {0.24f, 0.27f, 0.24f}),
      kit::part(ball, {0.05f, 0.15f, 0.1f}, kEye, {}, {0.05f, 0.05f, 0.04f}),
      kit::part(ball, {-0.05f, 0.15f, 0.1f}, kEye, {}, {0.06f, 0.04f, 0.04f}),
      kit::part(meshes::box(), {0, 0.05f, 0.1f}, palette::kInk, {8, 0, 0}, {0.12f, 0.03f, 0.04f}),
      kit::part(ball, {0.06f, 0.22f, -0.03f}, kRot, {}, {0.1f, 0.06f, 0.1f}),
  });
}

// A limb hanging from its pivot: sleeve or trouser leg, then the bare hand or the shoe.
std::shared_ptr<gw::Mesh> limb_mesh(Color cloth, Color end, float thickness) {
  auto capsule = meshes::capsule(0.5f, 1.0f, 8);
  return meshes::merge({
      kit::part(capsule, {0, -kLimb * 0.4f, 0}, cloth, {}, {thickness, kLimb * 0.8f, thickness}),
      kit::part(meshes::sphere(0.5f, 8, 6), {0, -kLimb + 0.04f, 0.02f}, end, {},
                {thickness * 0.9f, 0.1f, thickness * 1.2f}),
  });
}

// A part that may come off: its own kinematic body and a small solid collider that only lands.
gw::GameObject* loose_part(gw::Scene& scene, const char* name, gw::GameObject* parent,
                           std::shared_ptr<gw::Mesh> mesh, std::shared_ptr<gw::Material> mat,
                           Vec3 pos, Vec3 collider_center, float radius) {
  auto* part = kit::mesh_object(scene, name, parent, std::move(mesh), std::move(mat), pos);
  part->set_layer(layers::kLoose);
  auto* body = part->add_component<gw::RigidBody>();
  body->is_kinematic = true;
  body->mass = 0.15f;
  body->angular_drag = 0.4f;
  auto* col = part->add_component<gw::SphereCollider>();
  col->radius = radius;
  col->center = collider_center;
  return part;
}

// Shown at death: a dark wound at the neck and a drip of blood that stays on the ground.
gw::GameObject* blood_object(gw::Scene& scene, gw::GameObject* torso) {
  auto mat = kit::material("zombie_blood", ShaderKind::Lit, kBlood);
  auto* blood = kit::mesh_object(
      scene, "blood", torso,
      meshes::merge(
          {kit::part(meshes::sphere(0.5f, 8, 6), {0, 0, 0}, kBlood, {}, {0.2f, 0.08f, 0.2f}),
           kit::part(meshes::sphere(0.5f, 8, 6), {0.1f, -0.15f, 0.1f}, kBlood, {},
                     {0.08f, 0.12f, 0.05f})}),
      mat, {0, 0.5f, 0});
  auto* drip = kit::emitter(blood, kit::material("zombie_drip", ShaderKind::Particle, kBlood,
                                                 gw::textures::soft_spot(32)));
  drip->emission_rate = 24;
  drip->lifetime = 0.7f;
  drip->start_speed = 1.6f;
  drip->start_size = 0.09f;
  drip->end_size_factor = 0.5f;
  drip->gravity = 1;
  drip->cone_angle = 40;
  drip->start_color = kBlood;
  drip->max_particles = 40;
  blood->set_active(false);
  return blood;
}

// Zombie triggers hear only bikes; loose bodies are heard by nobody.
void set_zombie_layers(gw::Scene& scene) {
  for (int layer = 0; layer < 32; ++layer) {
    scene.set_layers_touch(layers::kZombie, layer, layer == layers::kBike);
    scene.set_layers_touch(layers::kLoose, layer, false);
  }
}

}  // namespace

gw::GameObject* make_zombie_template(gw::Scene& scene) {
  set_zombie_layers(scene);
  auto* zombie = scene.create_template("zombie");
  zombie->set_tag("zombe");
  zombie->set_layer(layers::kZombie);
  auto mat = kit::material("zombie", ShaderKind::Lit, Color::white());

  auto* hips = kit::mesh_object(scene, "hips", zombie, hips_mesh(), mat, {0, kHipY, 0});
  auto* torso = kit::mesh_object(scene, "torso", hips, torso_mesh(), mat, {0, 0.04f, 0});
  // Its first children are the parts that may fly off: head, then the two arms.
  auto* head =
      loose_part(scene, "head", torso, head_mesh(), mat, {0, 0.56f, 0.02f}, {0, 0.12f, 0}, 0.1f);
  auto* arm_l = loose_part(scene, "arm_l", torso, limb_mesh(kShirt, kSkin, 0.1f), mat,
                           {-0.22f, 0.46f, 0}, {0, -kLimb * 0.6f, 0}, 0.06f);
  auto* arm_r = loose_part(scene, "arm_r", torso, limb_mesh(kShirt, kSkin, 0.1f), mat,
                           {0.22f, 0.46f, 0}, {0, -kLimb * 0.6f, 0}, 0.06f);
  for (float side : {-1.0f, 1.0f})
    kit::mesh_object(scene, side < 0 ? "leg_l" : "leg_r", hips,
                     limb_mesh(kTrousers, palette::kInk, 0.13f), mat, {side * 0.1f, -0.02f, 0});
  auto* blood = blood_object(scene, torso);

  // A kinematic body while it lives; once dead it tumbles on its solid frame, which sits clear
  // of the loose parts so that they never push it while attached.
  auto* body = zombie->add_component<gw::RigidBody>();
  body->is_kinematic = true;
  body->mass = 0.7f;
  body->angular_drag = 0.5f;
  auto* frame = scene.create("frame", zombie);
  frame->set_layer(layers::kLoose);
  auto* solid = frame->add_component<gw::BoxCollider>();
  solid->size = {0.3f, 1.1f, 0.22f};
  solid->center = {0, 0.6f, 0};
  auto* hitbox = scene.create("hitbox", zombie);
  hitbox->set_layer(layers::kZombie);
  auto* trigger = hitbox->add_component<gw::CapsuleCollider>();
  trigger->is_trigger = true;
  trigger->radius = 0.3f;
  trigger->height = 1.4f;
  trigger->center = {0, 0.8f, 0.05f};

  auto* anim = zombie->add_component<gw::Animator>();
  for (const gw::AnimClip& clip : {idle_clip(), run_clip(), eat_clip()}) clips::add(*anim, clip);
  anim->default_clip = "idle2";

  auto* z = zombie->add_component<game::zombe>();
  z->blood = blood;
  z->parts = {head, arm_l, arm_r};
  return zombie;
}

gw::GameObject* make_gravestone_template(gw::Scene& scene) {
  auto* stone = scene.create_template("gravestone");
  stone->set_tag("block");
  const Color granite{0.52f, 0.52f, 0.56f, 1};
  const Color moss{0.36f, 0.48f, 0.30f, 1};
  auto box = meshes::box();
  auto* r = stone->add_component<gw::MeshRenderer>();
  r->mesh = meshes::merge({
      kit::part(box, {0, 0.45f, 0}, granite, {0, 0, 6}, {0.55f, 0.8f, 0.16f}),
      kit::part(meshes::cylinder(0.5f, 1.0f, 14), {-0.045f, 0.85f, 0}, granite, {90, 0, 6},
                {0.55f, 0.16f, 0.55f}),
      kit::part(box, {0, 0.55f, 0.085f}, palette::kInk, {0, 0, 6}, {0.06f, 0.3f, 0.01f}),
      kit::part(box, {0, 0.6f, 0.085f}, palette::kInk, {0, 0, 6}, {0.22f, 0.05f, 0.01f}),
      kit::part(box, {0.05f, 0.04f, 0}, moss, {}, {0.75f, 0.08f, 0.4f}),
  });
  r->shared_material = kit::material("gravestone", ShaderKind::Lit, Color::white());
  auto* col = stone->add_component<gw::BoxCollider>();
  col->size = {0.55f, 1.0f, 0.2f};
  col->center = {0, 0.5f, 0};
  return stone;
}

}  // namespace content
