// The rider figure: hips at its origin, leaning forward to the handlebar, legs bent to the foot
// pegs (which also makes a good landing crouch), and two posable arms reaching forward.
#include <cmath>

#include "bike/rider_ridja.h"
#include "content/clips.h"
#include "content/kit.h"
#include "content/palette.h"
#include "content/skins.h"
#include "platform/animation.h"
#include "platform/physics.h"

namespace content {

using gw::Color;
using gw::ShaderKind;
using gw::Vec3;
namespace meshes = gw::meshes;

namespace {

// Seat height on the bike; landed, the figure stands with its hips near this height too.
const Vec3 kSeat{0, 0.64f, -0.16f};

std::shared_ptr<gw::Mesh> torso_mesh(const SkinLook& look) {
  std::vector<meshes::MeshPart> p;
  auto capsule = meshes::capsule(0.5f, 1.0f, 10);
  auto ball = meshes::sphere(0.5f, 14, 10);
  auto box = meshes::box();
  // Hips and a chest leaning forward.
  p.push_back(kit::part(box, {0, 0.02f, 0}, look.suit, {}, {0.3f, 0.14f, 0.2f}));
  p.push_back(kit::part(capsule, {0, 0.22f, 0.09f}, look.suit, {28, 0, 0}, {0.3f, 0.4f, 0.22f}));
  p.push_back(kit::part(box, {0, 0.3f, 0.15f}, look.stripe, {28, 0, 0}, {0.05f, 0.22f, 0.2f}));
  // The neck; the helmet is the head's own part.
  p.push_back(kit::part(capsule, {0, 0.43f, 0.18f}, look.skin_tone, {}, {0.08f, 0.1f, 0.08f}));
  // Legs: thigh forward to the knee, shin down to the boot.
  for (float s : {-1.0f, 1.0f}) {
    p.push_back(kit::part(capsule, {s * 0.12f, -0.04f, 0.13f}, look.suit, {-80, 0, 0},
                          {0.12f, 0.3f, 0.12f}));
    p.push_back(kit::part(capsule, {s * 0.14f, -0.24f, 0.2f}, look.suit, {12, 0, 0},
                          {0.11f, 0.34f, 0.11f}));
    p.push_back(
        kit::part(box, {s * 0.14f, -0.43f, 0.24f}, palette::kInk, {}, {0.1f, 0.08f, 0.18f}));
  }
  return meshes::merge(p);
}

// The helmet with its visor and stripe, turning about the top of the neck.
const Vec3 kNeck{0, 0.45f, 0.18f};
std::shared_ptr<gw::Mesh> head_mesh(const SkinLook& look) {
  std::vector<meshes::MeshPart> p;
  auto ball = meshes::sphere(0.5f, 14, 10);
  p.push_back(
      kit::part(ball, Vec3{0, 0.55f, 0.22f} - kNeck, look.helmet, {}, {0.26f, 0.26f, 0.28f}));
  p.push_back(kit::part(ball, Vec3{0, 0.55f, 0.3f} - kNeck, look.visor, {}, {0.2f, 0.11f, 0.14f}));
  p.push_back(kit::part(meshes::box(), Vec3{0, 0.66f, 0.2f} - kNeck, look.stripe, {},
                        {0.04f, 0.04f, 0.24f}));
  if (look.horns)
    for (float s : {-1.0f, 1.0f})
      p.push_back(kit::part(meshes::cone(0.05f, 0.18f, 8), Vec3{s * 0.12f, 0.62f, 0.2f} - kNeck,
                            look.stripe, {0, 0, -s * 40}));
  return meshes::merge(p);
}

// One arm from the shoulder, reaching forward and down to the elbow; the forearm and glove
// hang from the elbow as a part of their own. Each limb runs from its own pivot to the next
// joint, so the arm stays on the shoulder and the forearm on the elbow however the poses and
// clips turn them (the landing pose raises both arms far out to the sides).
Vec3 elbow(float side) { return {side * 0.045f, -0.09f, 0.2f}; }
Vec3 glove(float side) { return {side * 0.07f, -0.16f, 0.37f}; }  // from the shoulder
// A capsule of this radius from point a to point b.
meshes::MeshPart limb(Vec3 a, Vec3 b, float radius, Color color) {
  Vec3 d = b - a;
  float length = d.length();
  Vec3 along = d * (1.0f / length);
  // Turns the capsule's own axis (+y) onto the limb: +y goes to the up of a look rotation.
  Vec3 across = std::fabs(along.x) < 0.9f ? Vec3{1, 0, 0} : Vec3{0, 0, 1};
  Vec3 forward = gw::cross(across, along).normalized();
  Vec3 euler = gw::Quat::look_rotation(forward, along).euler_angles();
  return kit::part(meshes::capsule(0.5f, 1.0f, 8), (a + b) * 0.5f, color, euler,
                   {2 * radius, length + 2 * radius, 2 * radius});
}
std::shared_ptr<gw::Mesh> upper_arm_mesh(const SkinLook& look, float side) {
  return meshes::merge(
      {limb({0, 0, 0}, elbow(side), 0.045f, look.suit),
       kit::part(meshes::sphere(0.5f, 8, 6), {0, 0, 0}, look.suit, {}, {0.1f, 0.1f, 0.1f})});
}
std::shared_ptr<gw::Mesh> forearm_mesh(const SkinLook& look, float side) {
  Vec3 hand = glove(side) - elbow(side);
  return meshes::merge(
      {limb({0, 0, 0}, hand, 0.04f, look.suit),
       kit::part(meshes::sphere(0.5f, 8, 6), {0, 0, 0}, look.suit, {}, {0.09f, 0.09f, 0.09f}),
       kit::part(meshes::sphere(0.5f, 8, 6), hand, palette::kInk, {}, {0.08f, 0.08f, 0.08f})});
}

// The figure's clips move its head and forearms; the arms and the figure itself are posed by
// the bike's crash, respawn and somersault code.
const char* const kHead = "head";
const char* const kForearmL = "arm_l/forearm";
const char* const kForearmR = "arm_r/forearm";

void add_rider_clips(gw::Animator& anim) {
  using gw::AnimProperty;
  // On the bike: looking about, nodding over the bumps, working the grips.
  clips::LoopClip ride(game::kRiderRideClip, 1.6f);
  ride.swing(kHead, AnimProperty::EulerY, 0, 14, 1)
      .swing(kHead, AnimProperty::EulerX, 0, 5, 2, 0.25f)
      .swing(kForearmL, AnimProperty::EulerX, 0, 10, 2)
      .swing(kForearmR, AnimProperty::EulerX, 0, 10, 2, 0.5f);
  // Thrown off: forearms flailing, the head whipping about.
  clips::LoopClip tumble(game::kRiderTumbleClip, 0.5f);
  tumble.swing(kHead, AnimProperty::EulerX, 0, 25, 1)
      .swing(kHead, AnimProperty::EulerZ, 0, 18, 2)
      .swing(kForearmL, AnimProperty::EulerX, -20, 55, 2)
      .swing(kForearmR, AnimProperty::EulerX, -20, 55, 2, 0.5f);
  // Landed: waving both forearms over the head, wobbling with pride.
  clips::LoopClip landed(game::kRiderLandedClip, 1.0f);
  landed.swing(kHead, AnimProperty::EulerZ, 0, 12, 1)
      .swing(kHead, AnimProperty::EulerX, -8, 6, 2)
      .swing(kForearmL, AnimProperty::EulerX, -45, 35, 2)
      .swing(kForearmR, AnimProperty::EulerX, -45, 35, 2, 0.25f);
  for (const gw::AnimClip& clip : {ride.clip(), tumble.clip(), landed.clip()})
    clips::add(anim, clip);
  anim.default_clip = game::kRiderRideClip;
}

}  // namespace

gw::GameObject* build_rider(gw::Scene& scene, gw::GameObject* bike, const SkinLook& look) {
  auto skin = kit::material("rider", ShaderKind::Lit, Color::white());
  auto* rider = scene.create("rider", bike);
  rider->transform().set_local_position(kSeat);
  // The arms first: the figure's first two children are what its poses turn. The clips move
  // the forearms and the head, never the arms themselves, so the poses stay as set.
  for (float side : {-1.0f, 1.0f}) {
    auto* arm = kit::mesh_object(scene, side < 0 ? "arm_l" : "arm_r", rider,
                                 upper_arm_mesh(look, side), skin, {side * 0.17f, 0.36f, 0.17f});
    kit::mesh_object(scene, "forearm", arm, forearm_mesh(look, side), skin, elbow(side));
  }
  kit::mesh_object(scene, "head", rider, head_mesh(look), skin, kNeck);
  auto* r = rider->add_component<gw::MeshRenderer>();
  r->mesh = torso_mesh(look);
  r->shared_material = skin;

  auto* body = rider->add_component<gw::RigidBody>();
  body->is_kinematic = true;
  body->mass = 0.8f;
  body->angular_drag = 0.3f;
  auto* col = rider->add_component<gw::CapsuleCollider>();
  col->radius = 0.17f;
  col->height = 0.9f;
  col->center = {0, 0.05f, 0.1f};
  add_rider_clips(*rider->add_component<gw::Animator>());
  if (look.somersault) rider->add_component<game::rider_ridja>();
  return rider;
}

}  // namespace content
