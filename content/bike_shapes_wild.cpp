// Three shapes from the zones' stranger corners: the crystal bike (faceted ice tank and fenders,
// tusks forward, shard spines, a glowing core), the sport bike (full fairing, screen, tail cowl,
// flames down its flanks) and the bone bike (a spine for a frame, ribs round a glowing heart,
// a skull whose eyes are its lamp).
#include <algorithm>
#include <cmath>

#include "content/bike_bodies.h"
#include "content/kit.h"
#include "content/palette.h"

namespace content::bike_bodies {

using gw::Color;
using gw::Vec3;
using skin_parts::along;
using skin_parts::even;
using skin_parts::kFrontAxle;
using skin_parts::kRearAxle;
using skin_parts::mirrored;
using skin_parts::rod;
namespace meshes = gw::meshes;

namespace {

const Color kTailLight{1.0f, 0.2f, 0.15f, 1};
const Vec3 kDiamond{0, 0, 45};  // a box turned onto its edge: a faceted, diamond section

}  // namespace

BodyParts crystal(const SkinLook& look) {
  BodyParts out;
  Parts& p = out.body;
  auto box = meshes::box();
  auto spike = meshes::cone(0.5f, 1.0f, 5);
  const Color ink = palette::kInk;
  p.push_back(rod({0, 0.86f, 0.42f}, {0, 0.56f, -0.4f}, 0.035f, look.frame));
  p.push_back(rod({0, 0.86f, 0.42f}, {0, 0.3f, 0.24f}, 0.035f, look.frame));
  size_t side = p.size();
  // Each side: swing arm, fork leg, a tusk jutting ahead of the wheel, two shards off the tank,
  // one off the tail, a foot peg.
  p.push_back(rod({0.08f, 0.32f, -0.1f}, {0.08f, kRearAxle.y, kRearAxle.z}, 0.025f, look.metal));
  p.push_back(rod({0.07f, kFrontAxle.y, kFrontAxle.z}, {0.07f, 0.92f, 0.4f}, 0.022f, look.metal));
  p.push_back(
      kit::part(spike, {0.12f, 0.47f, 0.6f}, look.stripe, {74, 0, -8}, {0.07f, 0.38f, 0.07f}));
  p.push_back(
      kit::part(spike, {0.11f, 0.76f, 0.06f}, look.tank, {-58, 0, -30}, {0.07f, 0.24f, 0.07f}));
  p.push_back(
      kit::part(spike, {0.1f, 0.8f, 0.26f}, look.tank, {-48, 0, -26}, {0.06f, 0.17f, 0.06f}));
  p.push_back(
      kit::part(spike, {0.07f, 0.68f, -0.48f}, look.tank, {-70, 0, -40}, {0.05f, 0.16f, 0.05f}));
  p.push_back(kit::part(box, {0.16f, 0.3f, 0.0f}, ink, {}, {0.1f, 0.03f, 0.04f}));
  p.push_back(rod({0.25f, 0.88f, 0.38f}, {0.33f, 0.88f, 0.38f}, 0.024f, ink));
  mirrored(p, side);
  p.push_back(rod({-0.28f, 0.88f, 0.38f}, {0.28f, 0.88f, 0.38f}, 0.016f, ink));
  // The engine round a cold glowing core.
  p.push_back(kit::part(box, {0, 0.37f, 0.06f}, look.frame, {8, 0, 0}, {0.24f, 0.22f, 0.3f}));
  out.lamps.push_back(
      kit::part(meshes::sphere(0.5f, 6, 4), {0, 0.4f, 0.07f}, look.glow, {}, {0.27f, 0.1f, 0.22f}));
  // A faceted tank with a white ridge, a seat, a diamond fender, and a long spike for a tail.
  p.push_back(kit::part(box, {0, 0.72f, 0.17f}, look.tank, {-8, 0, 45}, {0.2f, 0.2f, 0.46f}));
  p.push_back(kit::part(box, {0, 0.855f, 0.175f}, look.stripe, {-8, 0, 45}, {0.03f, 0.03f, 0.44f}));
  p.push_back(kit::part(box, {0, 0.66f, -0.2f}, look.seat, {-4, 0, 0}, {0.22f, 0.07f, 0.34f}));
  p.push_back(kit::part(box, {0, 0.58f, 0.58f}, look.tank, {8, 0, 45}, {0.09f, 0.09f, 0.38f}));
  p.push_back(kit::part(spike, {0, 0.68f, -0.38f}, look.tank, {-105, 0, 0}, {0.15f, 0.4f, 0.1f}));
  p.push_back(rod({0.15f, 0.3f, -0.05f}, {0.17f, 0.36f, -0.55f}, 0.035f, look.metal));
  // The lamp in a diamond housing; the tail's light and the pipe's mouth glow cold.
  p.push_back(kit::part(box, {0, 0.78f, 0.51f}, look.frame, kDiamond, {0.16f, 0.16f, 0.1f}));
  out.lamps.insert(out.lamps.begin(),
                   {kit::part(box, {0, 0.78f, 0.565f}, look.light, kDiamond, {0.1f, 0.1f, 0.02f}),
                    kit::part(box, {0, 0.69f, -0.6f}, look.glow, kDiamond, {0.06f, 0.06f, 0.03f})});
  out.lamps.push_back(kit::part(box, {0.17f, 0.36f, -0.56f}, look.glow, kDiamond, even(0.05f)));
  return out;
}

BodyParts sport(const SkinLook& look) {
  BodyParts out;
  Parts& p = out.body;
  auto box = meshes::box();
  auto ball = meshes::sphere(0.5f, 12, 8);
  const Color ink = palette::kInk;
  size_t side = p.size();
  // Each side: the twin spar, swing arm, fork leg, clip-on bar, rear-set peg, a tail pipe.
  p.push_back(rod({0.1f, 0.78f, 0.38f}, {0.12f, 0.5f, -0.12f}, 0.03f, look.frame));
  p.push_back(rod({0.1f, 0.42f, -0.1f}, {0.09f, kRearAxle.y, kRearAxle.z}, 0.03f, look.metal));
  p.push_back(rod({0.07f, kFrontAxle.y, kFrontAxle.z}, {0.07f, 0.86f, 0.42f}, 0.025f, look.metal));
  p.push_back(rod({0.08f, 0.8f, 0.4f}, {0.26f, 0.78f, 0.37f}, 0.02f, ink));
  p.push_back(kit::part(box, {0.15f, 0.33f, -0.2f}, ink, {}, {0.1f, 0.03f, 0.04f}));
  p.push_back(rod({0.05f, 0.72f, -0.55f}, {0.055f, 0.74f, -0.67f}, 0.03f, look.metal));
  mirrored(p, side);
  // The fairing: a nose over the front wheel, the flanks over the engine, a belly pan.
  p.push_back(kit::part(ball, {0, 0.7f, 0.46f}, look.tank, {18, 0, 0}, {0.32f, 0.3f, 0.42f}));
  p.push_back(kit::part(ball, {0, 0.72f, 0.46f}, look.stripe, {18, 0, 0}, {0.08f, 0.3f, 0.43f}));
  p.push_back(kit::part(ball, {0, 0.46f, 0.16f}, look.tank, {}, {0.32f, 0.3f, 0.56f}));
  p.push_back(kit::part(ball, {0, 0.31f, 0.08f}, look.frame, {}, {0.24f, 0.12f, 0.4f}));
  p.push_back(kit::part(ball, {0, 0.86f, 0.37f}, look.visor, {-35, 0, 0}, {0.25f, 0.06f, 0.25f}));
  // Tank, a perch of a seat and the tail cowl rising to a point.
  p.push_back(kit::part(ball, {0, 0.76f, 0.06f}, look.tank, {-5, 0, 0}, {0.3f, 0.2f, 0.36f}));
  p.push_back(kit::part(ball, {0, 0.77f, 0.06f}, look.stripe, {-5, 0, 0}, {0.07f, 0.2f, 0.37f}));
  p.push_back(kit::part(box, {0, 0.76f, -0.22f}, look.seat, {-6, 0, 0}, {0.2f, 0.06f, 0.22f}));
  p.push_back(kit::part(box, {0, 0.8f, -0.45f}, look.tank, {-14, 0, 0}, {0.2f, 0.1f, 0.34f}));
  p.push_back(
      kit::part(box, {0, 0.853f, -0.45f}, look.stripe, {-14, 0, 0}, {0.05f, 0.012f, 0.34f}));
  p.push_back(kit::part(box, {0, 0.6f, -0.62f}, look.frame, {-30, 0, 0}, {0.12f, 0.025f, 0.2f}));
  // Two slit headlamps, a slit tail light, and flames licking back along each flank.
  for (float s : {-1.0f, 1.0f})
    out.lamps.push_back(kit::part(box, {s * 0.085f, 0.72f, 0.655f}, look.light, {18, 0, s * 12},
                                  {0.1f, 0.035f, 0.02f}));
  out.lamps.push_back(
      kit::part(box, {0, 0.83f, -0.625f}, kTailLight, {-14, 0, 0}, {0.14f, 0.03f, 0.02f}));
  for (float s : {-1.0f, 1.0f})
    for (int i = 0; i < 3; ++i) {
      float z = 0.3f - i * 0.1f, y = 0.42f + i * 0.045f;
      out.lamps.push_back(kit::part(skin_parts::bead(), {s * 0.158f, y, z}, look.glow, {-22, 0, 0},
                                    {0.012f, 0.035f, 0.34f - i * 0.07f}));
    }
  return out;
}

BodyParts bone(const SkinLook& look) {
  BodyParts out;
  Parts& p = out.body;
  auto box = meshes::box();
  auto ball = meshes::sphere(0.5f, 12, 8);
  auto knuckle = skin_parts::bead();
  auto small = skin_parts::bead();
  auto capsule = meshes::capsule(0.5f, 1.0f, 6);
  const Color bone = look.frame, dark = look.tank;
  // The spine: vertebrae from the skull's neck to a tail over the rear wheel, each with a spur.
  const Vec3 spine[] = {{0, 0.9f, 0.42f},
                        {0, 0.68f, 0.1f},
                        {0, 0.56f, -0.22f},
                        {0, 0.66f, -0.55f},
                        {0, 0.84f, -0.82f}};
  constexpr int kVertebrae = 11;
  for (int i = 0; i < kVertebrae; ++i) {
    float t = i * 4.0f / (kVertebrae - 1);
    int k = std::min(3, static_cast<int>(t));
    Vec3 at = spine[k] + (spine[k + 1] - spine[k]) * (t - k);
    float size = 1.0f - 0.4f * std::fabs(t - 1.5f) / 2.5f;
    p.push_back(kit::part(knuckle, at, bone, {}, Vec3{0.1f, 0.07f, 0.07f} * size));
    p.push_back(kit::part(meshes::cone(0.5f, 1.0f, 4), at + Vec3{0, 0.02f, 0}, bone, {-30, 0, 0},
                          Vec3{0.03f, 0.08f, 0.03f} * size));
  }
  // Four hooped ribs round the glowing heart.
  for (int i = 0; i < 4; ++i)
    p.push_back(kit::part(meshes::torus(0.5f, 0.06f, 10, 4), {0, 0.64f, 0.3f - i * 0.1f}, bone,
                          {90, 0, 0}, {0.36f - i * 0.02f, 0.36f, 0.32f - i * 0.02f}));
  out.lamps.push_back(
      kit::part(skin_parts::knob(), {0, 0.64f, 0.16f}, look.glow, {}, {0.13f, 0.16f, 0.2f}));
  size_t side = p.size();
  // Each side: a bone for a fork leg and one for the swing arm, a knob of the handlebar's
  // thigh bone, half of the pelvis, a horn on the skull, a peg.
  p.push_back(along(capsule, {0.07f, kFrontAxle.y, kFrontAxle.z}, {0.07f, 0.9f, 0.4f}, 0.045f,
                    0.045f, bone));
  p.push_back(kit::part(knuckle, {0.07f, 0.92f, 0.395f}, bone, {}, even(0.075f)));
  p.push_back(along(capsule, {0.08f, 0.34f, -0.12f}, {0.08f, kRearAxle.y, kRearAxle.z}, 0.04f,
                    0.04f, bone));
  p.push_back(kit::part(knuckle, {0.315f, 0.935f, 0.38f}, bone, {}, even(0.06f)));
  p.push_back(kit::part(knuckle, {0.315f, 0.895f, 0.38f}, bone, {}, even(0.06f)));
  p.push_back(kit::part(skin_parts::knob(), {0.08f, 0.57f, -0.2f}, bone, {0, 0, -20},
                        {0.16f, 0.1f, 0.22f}));
  p.push_back(kit::part(meshes::cone(0.5f, 1.0f, 6), {0.09f, 0.88f, 0.47f}, bone, {-30, 0, -28},
                        {0.05f, 0.15f, 0.05f}));
  p.push_back(kit::part(box, {0.16f, 0.3f, 0.0f}, bone, {}, {0.1f, 0.03f, 0.04f}));
  mirrored(p, side);
  p.push_back(along(capsule, {-0.31f, 0.915f, 0.38f}, {0.31f, 0.915f, 0.38f}, 0.04f, 0, bone));
  // A dark engine under the ribs, a seat pad on the pelvis, a bone pipe on the right.
  p.push_back(kit::part(box, {0, 0.36f, 0.06f}, dark, {8, 0, 0}, {0.22f, 0.2f, 0.28f}));
  p.push_back(kit::part(box, {0, 0.62f, -0.18f}, look.seat, {-4, 0, 0}, {0.2f, 0.05f, 0.3f}));
  p.push_back(along(capsule, {0.14f, 0.34f, 0.0f}, {0.17f, 0.42f, -0.5f}, 0.06f, 0.06f, bone));
  // The skull up front: cranium, snout, dark sockets whose eyes are the head lamp.
  p.push_back(kit::part(ball, {0, 0.8f, 0.5f}, bone, {}, {0.26f, 0.24f, 0.26f}));
  p.push_back(kit::part(box, {0, 0.72f, 0.58f}, bone, {12, 0, 0}, {0.16f, 0.07f, 0.13f}));
  p.push_back(kit::part(box, {0, 0.7f, 0.645f}, dark, {12, 0, 0}, {0.13f, 0.012f, 0.01f}));
  for (float s : {-1.0f, 1.0f})
    p.push_back(kit::part(small, {s * 0.055f, 0.83f, 0.612f}, dark, {}, {0.08f, 0.07f, 0.04f}));
  out.lamps.insert(
      out.lamps.begin(),
      {kit::part(small, {-0.055f, 0.83f, 0.628f}, look.light, {}, {0.04f, 0.04f, 0.02f}),
       kit::part(small, {0, 0.86f, -0.86f}, kTailLight, {}, {0.05f, 0.05f, 0.04f}),
       kit::part(small, {0.055f, 0.83f, 0.628f}, look.light, {}, {0.04f, 0.04f, 0.02f})});
  out.lamps.push_back(kit::part(small, {0.172f, 0.425f, -0.52f}, look.glow, {}, even(0.04f)));
  return out;
}

}  // namespace content::bike_bodies
