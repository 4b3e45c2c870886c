// The rider's poses, torsos, legs and arms by build. The first skin's figure leans forward to the
// handlebar with its legs bent to the foot pegs (which also makes a good landing crouch); the
// others sit up straight to tall bars or lie flat along the tank, and wear scarves, shards,
// plates or nothing but their bones.
#include "content/rider_looks.h"

#include "content/bike_bodies.h"
#include "content/kit.h"
#include "content/palette.h"

namespace content::rider_looks {

using gw::Color;
using gw::Vec3;
using skin_parts::kSeat;
namespace meshes = gw::meshes;

namespace {

// A point on the tilted chest, from its middle in the chest's own frame.
Vec3 on_chest(const Pose& pose, Vec3 local) {
  return pose.chest + gw::Quat::euler(pose.chest_tilt, 0, 0) * local;
}

Vec3 mirror(Vec3 v, float side) { return {side * v.x, v.y, v.z}; }

// The first skin's legs: thigh forward to the knee, shin down to the boot.
void leaning_legs(Parts& p, Color suit) {
  auto capsule = meshes::capsule(0.5f, 1.0f, 10);
  for (float s : {-1.0f, 1.0f}) {
    p.push_back(
        kit::part(capsule, {s * 0.12f, -0.04f, 0.13f}, suit, {-80, 0, 0}, {0.12f, 0.3f, 0.12f}));
    p.push_back(
        kit::part(capsule, {s * 0.14f, -0.24f, 0.2f}, suit, {12, 0, 0}, {0.11f, 0.34f, 0.11f}));
    p.push_back(kit::part(meshes::box(), {s * 0.14f, -0.43f, 0.24f}, palette::kInk, {},
                          {0.1f, 0.08f, 0.18f}));
  }
}

// Legs from the hips through the pose's knee to its foot; bones end in a bony foot, not a boot.
void posed_legs(Parts& p, const Pose& pose, Color color, float thigh, bool bones) {
  for (float s : {-1.0f, 1.0f}) {
    Vec3 hip{s * 0.11f, -0.03f, 0.04f}, knee = mirror(pose.knee, s), foot = mirror(pose.foot, s);
    p.push_back(limb(hip, knee, thigh, color));
    p.push_back(limb(knee, foot, thigh * 0.9f, color));
    if (bones) {
      p.push_back(kit::part(skin_parts::bead(), knee, color, {}, skin_parts::even(thigh * 3.2f)));
      p.push_back(kit::part(meshes::box(), foot + Vec3{0, -0.02f, 0.05f}, color, {},
                            {0.07f, 0.04f, 0.14f}));
    } else {
      p.push_back(kit::part(meshes::box(), foot + Vec3{0, -0.03f, 0.04f}, palette::kInk, {},
                            {0.1f, 0.08f, 0.18f}));
    }
  }
}

// Ribs, spine and pelvis round a dark core, so that the bones stand out against it.
void skeleton_torso(Parts& p, const SkinLook& look, const Pose& pose) {
  const Color bone = look.suit, dark = palette::kInk;
  auto ball = skin_parts::bead();
  p.push_back(kit::part(meshes::capsule(0.5f, 1.0f, 8), pose.chest, dark, {pose.chest_tilt, 0, 0},
                        {0.18f, 0.36f, 0.13f}));
  for (int i = 0; i < 4; ++i) {
    float y = 0.1f - i * 0.055f, width = 0.3f - i * 0.025f;
    p.push_back(kit::part(meshes::torus(0.5f, 0.045f, 10, 4), on_chest(pose, {0, y, 0}), bone,
                          {pose.chest_tilt, 0, 0}, {width, 0.9f, width * 0.72f}));
  }
  for (int i = 0; i < 6; ++i)  // the spine down the back
    p.push_back(kit::part(ball, on_chest(pose, {0, 0.16f - i * 0.06f, -0.09f}), bone, {},
                          {0.06f, 0.05f, 0.06f}));
  p.push_back(kit::part(ball, {0, 0.02f, 0}, bone, {}, {0.3f, 0.14f, 0.18f}));  // pelvis
  p.push_back(limb(pose.neck - Vec3{0, 0.08f, 0}, pose.neck, 0.03f, bone));
  posed_legs(p, pose, bone, 0.03f, true);
}

}  // namespace

meshes::MeshPart limb(Vec3 a, Vec3 b, float radius, Color color) {
  return skin_parts::along(meshes::capsule(0.5f, 1.0f, 8), a, b, 2 * radius, 2 * radius, color);
}

Pose pose_for(const SkinLook& look) {
  Pose p;
  switch (look.pose) {
    case RiderPose::lean:
      p.chest = {0, 0.22f, 0.09f};
      p.chest_tilt = 28;
      p.stripe = {0, 0.3f, 0.15f};
      p.neck_piece = {0, 0.43f, 0.18f};
      p.neck = {0, 0.45f, 0.18f};
      p.shoulder = {0.17f, 0.36f, 0.17f};
      p.knee = {0.13f, -0.02f, 0.28f};
      p.foot = {0.14f, -0.4f, 0.2f};
      break;
    case RiderPose::upright:
      p.chest = {0, 0.24f, 0.0f};
      p.chest_tilt = -4;
      p.stripe = {0, 0.28f, 0.05f};
      p.neck_piece = {0, 0.44f, -0.01f};
      p.neck = {0, 0.46f, -0.01f};
      p.shoulder = {0.17f, 0.39f, 0.0f};
      p.knee = {0.15f, 0.0f, 0.3f};
      p.foot = {0.18f, -0.33f, 0.43f};  // forward pegs
      break;
    case RiderPose::tuck:
      p.chest = {0, 0.17f, 0.12f};
      p.chest_tilt = 58;
      p.stripe = {0, 0.145f, 0.19f};
      p.neck_piece = {0, 0.27f, 0.3f};
      p.neck = {0, 0.29f, 0.3f};
      p.shoulder = {0.16f, 0.25f, 0.26f};
      p.knee = {0.16f, 0.02f, 0.24f};
      p.foot = {0.15f, -0.3f, -0.05f};  // rear sets, knees up against the tank
      break;
  }
  if (look.shape == BikeShape::roadster && look.pose == RiderPose::lean) {
    p.elbow = {0.045f, -0.09f, 0.2f};
    p.glove = {0.07f, -0.16f, 0.37f};
  } else {
    // The hand on the bike's grip; the elbow halfway there, bent out and down.
    p.glove = bike_bodies::right_grip(look.shape) - kSeat - p.shoulder;
    p.elbow = p.glove * 0.5f + Vec3{0.04f, -0.05f, -0.02f};
  }
  return p;
}

Parts torso(const SkinLook& look, const Pose& pose) {
  Parts p;
  if (look.build == RiderBuild::skeleton) {
    skeleton_torso(p, look, pose);
    return p;
  }
  auto capsule = meshes::capsule(0.5f, 1.0f, 10);
  auto ball = meshes::sphere(0.5f, 10, 8);
  auto box = meshes::box();
  // Hips and a chest leaning as posed, with a stripe down its front.
  p.push_back(kit::part(box, {0, 0.02f, 0}, look.suit, {}, {0.3f, 0.14f, 0.2f}));
  p.push_back(
      kit::part(capsule, pose.chest, look.suit, {pose.chest_tilt, 0, 0}, {0.3f, 0.4f, 0.22f}));
  p.push_back(
      kit::part(box, pose.stripe, look.stripe, {pose.chest_tilt, 0, 0}, {0.05f, 0.22f, 0.2f}));
  // The neck; the helmet is the head's own part.
  p.push_back(kit::part(capsule, pose.neck_piece, look.skin_tone, {}, {0.08f, 0.1f, 0.08f}));
  if (look.pose == RiderPose::lean)
    leaning_legs(p, look.suit);
  else
    posed_legs(p, pose, look.suit, 0.06f, false);
  const Vec3 tilt{pose.chest_tilt, 0, 0};
  switch (look.build) {
    case RiderBuild::scarf:
      // Two tails streaming back from the neck, falling off as they go.
      for (int i = 0; i < 4; ++i) {
        float k = static_cast<float>(i);
        Vec3 at = pose.neck + Vec3{0.03f * k, -0.04f - 0.03f * k, -0.1f - 0.13f * k};
        p.push_back(kit::part(box, at, look.stripe, {-12 + 8 * k, 6 * k, 0},
                              {0.13f - 0.015f * k, 0.025f, 0.16f}));
      }
      p.push_back(kit::part(meshes::torus(0.06f, 0.03f, 10, 4), pose.neck - Vec3{0, 0.03f, 0},
                            look.stripe));
      break;
    case RiderBuild::shards:
      for (int i = 0; i < 3; ++i)  // a ridge of ice along the back
        p.push_back(kit::part(meshes::cone(0.5f, 1.0f, 5),
                              on_chest(pose, {0, 0.12f - i * 0.1f, -0.1f}), look.tank,
                              {pose.chest_tilt - 125, 0, 0}, {0.08f, 0.2f - i * 0.04f, 0.06f}));
      break;
    case RiderBuild::plated:
      // A breastplate and a back plate over the suit, and a belt with a buckle.
      p.push_back(kit::part(ball, on_chest(pose, {0, 0.03f, 0.05f}), look.tank, tilt,
                            {0.34f, 0.36f, 0.2f}));
      p.push_back(kit::part(ball, on_chest(pose, {0, 0.05f, -0.05f}), look.tank, tilt,
                            {0.34f, 0.34f, 0.18f}));
      p.push_back(kit::part(box, {0, 0.08f, 0}, palette::kInk, {}, {0.32f, 0.05f, 0.22f}));
      p.push_back(kit::part(box, {0, 0.08f, 0.115f}, look.stripe, {}, {0.07f, 0.06f, 0.02f}));
      break;
    case RiderBuild::sleek:
      // An aero hump behind the helmet, striped like the fairing.
      p.push_back(kit::part(ball, on_chest(pose, {0, 0.12f, -0.08f}), look.suit, tilt,
                            {0.2f, 0.2f, 0.16f}));
      p.push_back(kit::part(ball, on_chest(pose, {0, 0.125f, -0.085f}), look.stripe, tilt,
                            {0.05f, 0.21f, 0.17f}));
      break;
    case RiderBuild::suit:
    case RiderBuild::skeleton:
      break;
  }
  return p;
}

Parts upper_arm(const SkinLook& look, const Pose& pose, float side) {
  Vec3 elbow = mirror(pose.elbow, side);
  if (look.build == RiderBuild::skeleton)
    return {limb({0, 0, 0}, elbow, 0.025f, look.suit),
            kit::part(skin_parts::bead(), {0, 0, 0}, look.suit, {}, skin_parts::even(0.08f))};
  Parts p{limb({0, 0, 0}, elbow, 0.045f, look.suit),
          kit::part(meshes::sphere(0.5f, 8, 6), {0, 0, 0}, look.suit, {}, {0.1f, 0.1f, 0.1f})};
  if (look.build == RiderBuild::plated) {
    // A broad plate over the shoulder with a rolled rim.
    p.push_back(kit::part(meshes::sphere(0.5f, 10, 6), {side * 0.03f, 0.03f, 0}, look.stripe, {},
                          {0.19f, 0.13f, 0.19f}));
    p.push_back(kit::part(meshes::torus(0.085f, 0.018f, 10, 4), {side * 0.035f, 0.0f, 0}, look.tank,
                          {0, 0, side * -15}));
  } else if (look.build == RiderBuild::shards) {
    for (int i = 0; i < 2; ++i)
      p.push_back(kit::part(meshes::cone(0.5f, 1.0f, 5), {side * 0.02f, 0.03f, -0.03f + i * 0.06f},
                            look.tank, {i * 20.0f - 10, 0, side * (-35.0f - i * 15)},
                            {0.06f, 0.2f - i * 0.05f, 0.06f}));
  }
  return p;
}

Parts forearm(const SkinLook& look, const Pose& pose, float side) {
  Vec3 hand = mirror(pose.glove, side) - mirror(pose.elbow, side);
  const bool bones = look.build == RiderBuild::skeleton;
  const Color glove = bones ? look.suit : palette::kInk;
  auto ball = bones ? skin_parts::bead() : meshes::sphere(0.5f, 8, 6);
  return {limb({0, 0, 0}, hand, bones ? 0.022f : 0.04f, look.suit),
          kit::part(ball, {0, 0, 0}, look.suit, {},
                    bones ? skin_parts::even(0.07f) : Vec3{0.09f, 0.09f, 0.09f}),
          kit::part(ball, hand, glove, {},
                    bones ? Vec3{0.07f, 0.05f, 0.08f} : Vec3{0.08f, 0.08f, 0.08f})};
}

}  // namespace content::rider_looks
