// The rider figure: hips at its origin, leaning forward to the handlebar, legs bent to the foot
// pegs (which also makes a good landing crouch), and two posable arms reaching forward.
#include "bike/rider_ridja.h"
#include "content/kit.h"
#include "content/palette.h"
#include "content/skins.h"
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
  // Helmet, visor, and a neck.
  p.push_back(kit::part(capsule, {0, 0.43f, 0.18f}, look.skin_tone, {}, {0.08f, 0.1f, 0.08f}));
  p.push_back(kit::part(ball, {0, 0.55f, 0.22f}, look.helmet, {}, {0.26f, 0.26f, 0.28f}));
  p.push_back(kit::part(ball, {0, 0.55f, 0.3f}, look.visor, {}, {0.2f, 0.11f, 0.14f}));
  p.push_back(kit::part(box, {0, 0.66f, 0.2f}, look.stripe, {}, {0.04f, 0.04f, 0.24f}));
  if (look.horns)
    for (float s : {-1.0f, 1.0f})
      p.push_back(kit::part(meshes::cone(0.05f, 0.18f, 8), {s * 0.12f, 0.62f, 0.2f}, look.stripe,
                            {0, 0, -s * 40}));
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

// One arm from the shoulder, reaching forward and down to the grip; glove at the end.
std::shared_ptr<gw::Mesh> arm_mesh(const SkinLook& look, float side) {
  std::vector<meshes::MeshPart> p;
  auto capsule = meshes::capsule(0.5f, 1.0f, 8);
  p.push_back(kit::part(capsule, {side * 0.03f, -0.05f, 0.1f}, look.suit, {70, side * -12, 0},
                        {0.09f, 0.26f, 0.09f}));
  p.push_back(kit::part(capsule, {side * 0.06f, -0.12f, 0.28f}, look.suit, {60, side * -12, 0},
                        {0.08f, 0.22f, 0.08f}));
  p.push_back(kit::part(meshes::sphere(0.5f, 8, 6), {side * 0.07f, -0.16f, 0.37f}, palette::kInk,
                        {}, {0.08f, 0.08f, 0.08f}));
  return meshes::merge(p);
}

}  // namespace

gw::GameObject* build_rider(gw::Scene& scene, gw::GameObject* bike, const SkinLook& look) {
  auto skin = kit::material("rider", ShaderKind::Lit, Color::white());
  auto* rider = scene.create("rider", bike);
  rider->transform().set_local_position(kSeat);
  // The arms first: the figure's first two children are what its poses turn.
  for (float side : {-1.0f, 1.0f})
    kit::mesh_object(scene, side < 0 ? "arm_l" : "arm_r", rider, arm_mesh(look, side), skin,
                     {side * 0.17f, 0.36f, 0.17f});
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
  if (look.somersault) rider->add_component<game::rider_ridja>();
  return rider;
}

}  // namespace content
