// Three road-going shapes: the scrambler (beak fender, number plate, long flat seat, high pipe),
// the chopper (raked fork, tall bars, teardrop tank, backrest, fishtail pipes and a V-twin with
// embers between its fins) and the bruiser (wide tank, bat-wing fairing, saddlebags, twin pipes).
#include "content/bike_bodies.h"
#include "content/kit.h"
#include "content/palette.h"

namespace content::bike_bodies {

using gw::Color;
using gw::Vec3;
using skin_parts::along;
using skin_parts::kFrontAxle;
using skin_parts::kRearAxle;
using skin_parts::mirrored;
using skin_parts::rod;
namespace meshes = gw::meshes;

namespace {

const Color kEngine{0.24f, 0.23f, 0.25f, 1};
const Color kTailLight{1.0f, 0.2f, 0.15f, 1};

}  // namespace

BodyParts scrambler(const SkinLook& look) {
  BodyParts out;
  Parts& p = out.body;
  auto box = meshes::box();
  auto ball = meshes::sphere(0.5f, 12, 8);
  const Color ink = palette::kInk;
  // A single cradle round the engine, and the subframe under the seat.
  p.push_back(rod({0, 0.86f, 0.42f}, {0, 0.62f, -0.3f}, 0.035f, look.frame));
  p.push_back(rod({0, 0.86f, 0.42f}, {0, 0.26f, 0.22f}, 0.035f, look.frame));
  p.push_back(rod({0, 0.26f, 0.22f}, {0, 0.28f, -0.16f}, 0.03f, look.frame));
  p.push_back(rod({0, 0.28f, -0.16f}, {0, 0.62f, -0.3f}, 0.03f, look.frame));
  p.push_back(rod({0, 0.62f, -0.3f}, {0, 0.74f, -0.68f}, 0.025f, look.frame));
  // Each side: swing arm, long fork leg in its gaiter, number panel under the seat, foot peg.
  size_t side = p.size();
  p.push_back(rod({0.08f, 0.3f, -0.12f}, {0.08f, kRearAxle.y, kRearAxle.z}, 0.022f, look.metal));
  p.push_back(rod({0.07f, kFrontAxle.y, kFrontAxle.z}, {0.07f, 0.95f, 0.4f}, 0.022f, look.metal));
  p.push_back(rod({0.07f, 0.4f, 0.52f}, {0.07f, 0.6f, 0.475f}, 0.035f, ink));
  p.push_back(kit::part(box, {0.1f, 0.64f, -0.34f}, look.stripe, {-8, 0, 0}, {0.02f, 0.13f, 0.2f}));
  p.push_back(kit::part(box, {0.16f, 0.3f, 0.0f}, ink, {}, {0.1f, 0.03f, 0.04f}));
  mirrored(p, side);
  // A slim single with cooling fins.
  p.push_back(kit::part(box, {0, 0.38f, 0.04f}, kEngine, {5, 0, 0}, {0.2f, 0.22f, 0.26f}));
  for (int i = 0; i < 3; ++i)
    p.push_back(kit::part(box, {0, 0.47f + i * 0.03f, 0.06f}, look.metal, {5, 0, 0},
                          {0.22f, 0.01f, 0.22f}));
  // A tall, narrow tank with a stripe over its top; a long flat seat rising to the tail.
  p.push_back(kit::part(ball, {0, 0.76f, 0.2f}, look.tank, {-12, 0, 0}, {0.26f, 0.22f, 0.38f}));
  p.push_back(kit::part(ball, {0, 0.773f, 0.2f}, look.stripe, {-12, 0, 0}, {0.07f, 0.21f, 0.39f}));
  p.push_back(kit::part(box, {0, 0.68f, -0.25f}, look.seat, {3, 0, 0}, {0.2f, 0.07f, 0.56f}));
  // Fenders: one hugging the front wheel, one sweeping up past the seat's end.
  p.push_back(kit::part(box, {0, 0.59f, 0.62f}, look.tank, {16, 0, 0}, {0.13f, 0.025f, 0.44f}));
  p.push_back(kit::part(box, {0, 0.76f, -0.66f}, look.tank, {12, 0, 0}, {0.15f, 0.025f, 0.42f}));
  // The number plate ahead of the bar, a dark roundel on it.
  p.push_back(kit::part(box, {0, 0.85f, 0.52f}, look.stripe, {-25, 0, 0}, {0.25f, 0.21f, 0.02f}));
  p.push_back(
      kit::part(skin_parts::knob(), {0, 0.856f, 0.533f}, ink, {-25, 0, 0}, {0.13f, 0.13f, 0.012f}));
  // A wide bar with a brace and grips.
  p.push_back(rod({-0.35f, 0.92f, 0.36f}, {0.35f, 0.92f, 0.36f}, 0.016f, ink));
  p.push_back(rod({-0.14f, 0.98f, 0.36f}, {0.14f, 0.98f, 0.36f}, 0.013f, ink));
  side = p.size();
  p.push_back(rod({0.3f, 0.92f, 0.36f}, {0.39f, 0.92f, 0.36f}, 0.024f, ink));
  p.push_back(rod({0.07f, 0.95f, 0.4f}, {0.1f, 0.98f, 0.36f}, 0.02f, look.metal));
  mirrored(p, side);
  // The pipe climbs the right side from the engine to a silencer under the tail.
  p.push_back(rod({0.1f, 0.36f, 0.16f}, {0.16f, 0.46f, -0.05f}, 0.03f, look.metal));
  p.push_back(rod({0.16f, 0.46f, -0.05f}, {0.17f, 0.63f, -0.36f}, 0.03f, look.metal));
  p.push_back(rod({0.17f, 0.63f, -0.36f}, {0.18f, 0.7f, -0.66f}, 0.055f, look.metal, 10));
  p.push_back(rod({0.18f, 0.7f, -0.66f}, {0.182f, 0.71f, -0.7f}, 0.035f, ink));
  out.lamps.push_back(
      kit::part(skin_parts::knob(), {0, 0.72f, 0.6f}, look.light, {}, {0.11f, 0.09f, 0.06f}));
  out.lamps.push_back(
      kit::part(skin_parts::bead(), {0, 0.79f, -0.87f}, kTailLight, {}, {0.08f, 0.05f, 0.04f}));
  return out;
}

BodyParts chopper(const SkinLook& look) {
  BodyParts out;
  Parts& p = out.body;
  auto box = meshes::box();
  auto ball = meshes::sphere(0.5f, 12, 8);
  const Color ink = palette::kInk;
  const Vec3 head{0, 0.9f, 0.2f};  // the steering head, far back behind the raked fork
  p.push_back(rod(head, {0, 0.6f, -0.36f}, 0.04f, look.frame));
  p.push_back(rod(head, {0, 0.26f, 0.2f}, 0.04f, look.frame));
  p.push_back(rod({0, 0.26f, 0.2f}, {0, 0.27f, -0.15f}, 0.035f, look.frame));
  size_t side = p.size();
  // Each side: the springer fork, seat and chain stays, the backrest's upright, forward peg.
  p.push_back(rod({0.07f, kFrontAxle.y, kFrontAxle.z}, {0.07f, 1.0f, 0.2f}, 0.022f, look.metal));
  p.push_back(rod({0.07f, 0.3f, 0.6f}, {0.07f, 0.96f, 0.27f}, 0.012f, look.metal));
  p.push_back(rod({0.09f, 0.6f, -0.34f}, {0.09f, kRearAxle.y, kRearAxle.z}, 0.02f, look.frame));
  p.push_back(rod({0.09f, kRearAxle.y, kRearAxle.z}, {0.09f, 0.28f, -0.12f}, 0.02f, look.frame));
  p.push_back(rod({0.09f, 0.6f, -0.4f}, {0.09f, 1.0f, -0.52f}, 0.016f, look.metal));
  p.push_back(kit::part(box, {0.2f, 0.31f, 0.27f}, ink, {}, {0.1f, 0.03f, 0.06f}));
  p.push_back(rod({0.06f, 0.27f, 0.2f}, {0.2f, 0.31f, 0.27f}, 0.012f, look.metal));
  // Ape-hanger bar: a riser up to each high grip.
  p.push_back(rod({0.07f, 0.98f, 0.22f}, {0.12f, 1.2f, 0.2f}, 0.016f, ink));
  p.push_back(rod({0.12f, 1.2f, 0.2f}, {0.35f, 1.12f, 0.16f}, 0.016f, ink));
  p.push_back(rod({0.26f, 1.14f, 0.17f}, {0.36f, 1.115f, 0.16f}, 0.024f, ink));
  // Fishtail pipe with an ember glowing in its mouth.
  p.push_back(rod({0.08f, 0.44f, 0.12f}, {0.19f, 0.3f, 0.0f}, 0.03f, look.metal));
  p.push_back(rod({0.19f, 0.3f, 0.0f}, {0.2f, 0.34f, -0.76f}, 0.032f, look.metal));
  p.push_back(kit::part(box, {0.2f, 0.345f, -0.82f}, look.metal, {-3, 0, 0}, {0.05f, 0.1f, 0.14f}));
  mirrored(p, side);
  p.push_back(rod({-0.12f, 1.1f, 0.21f}, {0.12f, 1.1f, 0.21f}, 0.012f, ink));
  p.push_back(rod({-0.09f, 1.0f, -0.52f}, {0.09f, 1.0f, -0.52f}, 0.016f, look.metal));
  p.push_back(kit::part(box, {0, 0.9f, -0.5f}, look.seat, {-12, 0, 0}, {0.17f, 0.15f, 0.04f}));
  // V-twin: a crankcase with two finned cylinders.
  p.push_back(kit::part(box, {0, 0.33f, 0.02f}, kEngine, {}, {0.18f, 0.14f, 0.26f}));
  for (float lean : {30.0f, -30.0f}) {
    float z = lean > 0 ? 0.11f : -0.07f;
    p.push_back(kit::part(box, {0, 0.5f, z}, look.metal, {lean, 0, 0}, {0.14f, 0.24f, 0.13f}));
    for (int i = 0; i < 3; ++i) {
      Vec3 at = Vec3{0, 0.46f, z} + gw::Quat::euler(lean, 0, 0) * Vec3{0, i * 0.05f, 0};
      p.push_back(kit::part(box, at, kEngine, {lean, 0, 0}, {0.18f, 0.012f, 0.17f}));
      if (i < 2)
        out.lamps.push_back(kit::part(box, at + gw::Quat::euler(lean, 0, 0) * Vec3{0, 0.025f, 0},
                                      look.glow, {lean, 0, 0}, {0.16f, 0.01f, 0.15f}));
    }
  }
  // A small teardrop tank high on the frame, a low seat, a bobbed fender, a big headlamp.
  p.push_back(kit::part(ball, {0, 0.86f, 0.04f}, look.tank, {-12, 0, 0}, {0.22f, 0.16f, 0.36f}));
  p.push_back(kit::part(ball, {0, 0.6f, -0.2f}, look.seat, {-4, 0, 0}, {0.28f, 0.08f, 0.32f}));
  p.push_back(kit::part(box, {0, 0.55f, -0.6f}, look.tank, {-35, 0, 0}, {0.16f, 0.03f, 0.26f}));
  p.push_back(kit::part(ball, {0, 0.86f, 0.36f}, look.frame, {}, {0.2f, 0.2f, 0.15f}));
  out.lamps.insert(
      out.lamps.begin(),
      {kit::part(skin_parts::knob(), {0, 0.86f, 0.43f}, look.light, {}, {0.14f, 0.14f, 0.05f}),
       kit::part(skin_parts::bead(), {0, 0.6f, -0.72f}, kTailLight, {}, {0.08f, 0.05f, 0.04f})});
  // A seam of embers along the tank's spine, flames licking back along its flanks, a crack in
  // the rear fender and the coals in the pipes.
  for (float s : {-1.0f, 1.0f})
    for (int i = 0; i < 2; ++i)
      out.lamps.push_back(kit::part(
          skin_parts::bead(), {s * (0.1f - i * 0.015f), 0.85f + i * 0.02f, 0.07f - i * 0.1f},
          look.glow, {-14, 0, 0}, {0.02f, 0.05f - i * 0.015f, 0.2f - i * 0.06f}));
  out.lamps.push_back(
      kit::part(ball, {0, 0.868f, 0.04f}, look.glow, {-12, 0, 0}, {0.11f, 0.165f, 0.32f}));
  out.lamps.push_back(
      kit::part(box, {0, 0.567f, -0.6f}, look.glow, {-35, 0, 0}, {0.06f, 0.01f, 0.22f}));
  for (float s : {-1.0f, 1.0f})
    out.lamps.push_back(
        kit::part(box, {s * 0.2f, 0.345f, -0.892f}, look.glow, {}, {0.035f, 0.08f, 0.01f}));
  return out;
}

BodyParts bruiser(const SkinLook& look) {
  BodyParts out;
  Parts& p = out.body;
  auto box = meshes::box();
  auto ball = meshes::sphere(0.5f, 12, 8);
  const Color ink = palette::kInk;
  p.push_back(rod({0, 0.86f, 0.4f}, {0, 0.62f, -0.32f}, 0.04f, look.frame));
  p.push_back(rod({0, 0.86f, 0.4f}, {0, 0.24f, 0.24f}, 0.04f, look.frame));
  p.push_back(rod({0, 0.24f, 0.24f}, {0, 0.26f, -0.2f}, 0.035f, look.frame));
  size_t side = p.size();
  // Each side: a fat fork leg in its shroud, the swing arm, a crash bar, a jug of the flat
  // engine, a floorboard, a saddlebag with its strap, and the long pipe.
  p.push_back(rod({0.09f, kFrontAxle.y, kFrontAxle.z}, {0.09f, 0.9f, 0.4f}, 0.035f, look.metal));
  p.push_back(rod({0.09f, 0.5f, 0.5f}, {0.09f, 0.8f, 0.43f}, 0.05f, look.tank, 10));
  p.push_back(rod({0.1f, 0.3f, -0.14f}, {0.1f, kRearAxle.y, kRearAxle.z}, 0.03f, look.metal));
  p.push_back(rod({0.1f, 0.62f, 0.34f}, {0.27f, 0.45f, 0.3f}, 0.018f, look.metal));
  p.push_back(rod({0.27f, 0.45f, 0.3f}, {0.24f, 0.26f, 0.22f}, 0.018f, look.metal));
  p.push_back(kit::part(box, {0.2f, 0.4f, 0.12f}, look.metal, {}, {0.14f, 0.13f, 0.15f}));
  for (int i = 0; i < 3; ++i)
    p.push_back(
        kit::part(box, {0.2f + i * 0.035f, 0.4f, 0.12f}, kEngine, {}, {0.012f, 0.17f, 0.19f}));
  p.push_back(kit::part(box, {0.2f, 0.3f, 0.27f}, look.metal, {}, {0.12f, 0.02f, 0.2f}));
  p.push_back(kit::part(box, {0.25f, 0.56f, -0.5f}, look.tank, {}, {0.16f, 0.24f, 0.36f}));
  p.push_back(kit::part(box, {0.25f, 0.69f, -0.5f}, look.stripe, {}, {0.17f, 0.03f, 0.37f}));
  p.push_back(kit::part(box, {0.335f, 0.58f, -0.5f}, ink, {}, {0.01f, 0.2f, 0.04f}));
  p.push_back(rod({0.14f, 0.3f, 0.2f}, {0.2f, 0.26f, -0.05f}, 0.035f, look.metal));
  p.push_back(rod({0.2f, 0.26f, -0.05f}, {0.22f, 0.32f, -0.8f}, 0.045f, look.metal, 10));
  p.push_back(rod({0.22f, 0.32f, -0.8f}, {0.222f, 0.325f, -0.84f}, 0.035f, ink));
  p.push_back(rod({0.3f, 0.93f, 0.3f}, {0.39f, 0.93f, 0.27f}, 0.026f, ink));
  mirrored(p, side);
  p.push_back(rod({-0.3f, 0.93f, 0.3f}, {0.3f, 0.93f, 0.3f}, 0.018f, ink));
  // The engine's block, a wide tank striped in brass, the stepped seat, a wide rear fender.
  p.push_back(kit::part(box, {0, 0.38f, 0.04f}, kEngine, {}, {0.26f, 0.26f, 0.34f}));
  p.push_back(kit::part(ball, {0, 0.72f, 0.14f}, look.tank, {-6, 0, 0}, {0.44f, 0.26f, 0.5f}));
  p.push_back(kit::part(ball, {0, 0.735f, 0.14f}, look.stripe, {-6, 0, 0}, {0.12f, 0.26f, 0.51f}));
  p.push_back(kit::part(box, {0, 0.66f, -0.2f}, look.seat, {-4, 0, 0}, {0.32f, 0.08f, 0.36f}));
  p.push_back(kit::part(box, {0, 0.71f, -0.44f}, look.seat, {-8, 0, 0}, {0.28f, 0.08f, 0.2f}));
  p.push_back(kit::part(box, {0, 0.6f, -0.6f}, look.tank, {-22, 0, 0}, {0.22f, 0.04f, 0.34f}));
  // The bat-wing fairing round the bar, with its screen.
  p.push_back(kit::part(ball, {0, 0.84f, 0.48f}, look.tank, {-10, 0, 0}, {0.64f, 0.34f, 0.16f}));
  p.push_back(kit::part(skin_parts::knob(), {0, 0.845f, 0.482f}, look.stripe, {-10, 0, 0},
                        {0.66f, 0.06f, 0.15f}));
  p.push_back(kit::part(skin_parts::knob(), {0, 1.0f, 0.44f}, {0.2f, 0.24f, 0.3f, 1}, {-25, 0, 0},
                        {0.46f, 0.14f, 0.05f}));
  for (float s : {-1.0f, 1.0f})
    out.lamps.push_back(kit::part(skin_parts::knob(), {s * 0.12f, 0.83f, 0.56f}, look.light, {},
                                  {0.1f, 0.1f, 0.04f}));
  out.lamps.push_back(
      kit::part(box, {0, 0.6f, -0.77f}, kTailLight, {-22, 0, 0}, {0.16f, 0.04f, 0.02f}));
  return out;
}

}  // namespace content::bike_bodies
