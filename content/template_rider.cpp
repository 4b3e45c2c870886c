// The rider figure: hips at its origin on the seat, two posable arms reaching for the bar, and
// a head; posed and dressed by the skin (rider_looks.h), with the same body, collider and clips
// on every skin.
#include "bike/rider_ridja.h"
#include "content/clips.h"
#include "content/kit.h"
#include "content/rider_looks.h"
#include "content/skins.h"
#include "platform/animation.h"
#include "platform/physics.h"

namespace content {

using gw::Color;
using gw::ShaderKind;
using gw::Vec3;
namespace meshes = gw::meshes;
namespace looks = rider_looks;

namespace {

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
  const looks::Pose pose = looks::pose_for(look);
  auto* rider = scene.create("rider", bike);
  rider->transform().set_local_position(skin_parts::kSeat);
  // The arms first: the figure's first two children are what its poses turn. The clips move
  // the forearms and the head, never the arms themselves, so the poses stay as set.
  for (float side : {-1.0f, 1.0f}) {
    const Vec3 shoulder{side * pose.shoulder.x, pose.shoulder.y, pose.shoulder.z};
    const Vec3 elbow{side * pose.elbow.x, pose.elbow.y, pose.elbow.z};
    auto* arm = kit::mesh_object(scene, side < 0 ? "arm_l" : "arm_r", rider,
                                 meshes::merge(looks::upper_arm(look, pose, side)), skin, shoulder);
    kit::mesh_object(scene, "forearm", arm, meshes::merge(looks::forearm(look, pose, side)), skin,
                     elbow);
  }
  looks::Parts glow;
  auto* head = kit::mesh_object(scene, "head", rider, meshes::merge(looks::head(look, glow)), skin,
                                pose.neck);
  if (!glow.empty())
    kit::mesh_object(scene, "glow", head, meshes::merge(glow),
                     kit::material("rider_glow", ShaderKind::Unlit, Color::white()));
  auto* r = rider->add_component<gw::MeshRenderer>();
  r->mesh = meshes::merge(looks::torso(look, pose));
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
