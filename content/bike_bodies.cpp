// The first skin's body and lamps, every wheel style, and where each shape's bar is held.
#include "content/bike_bodies.h"

#include "content/kit.h"
#include "content/palette.h"

namespace content::bike_bodies {

using gw::Color;
using gw::Vec3;
using skin_parts::kWheelRadius;
namespace meshes = gw::meshes;

namespace {

const Vec3 kAxisX{0, 0, 90};  // turns y-aligned shapes onto the x axis

// The tyre every style rides on, and the first skin's rim and hub.
void tyre_rim_hub(Parts& p, const SkinLook& look) {
  p.push_back(
      kit::part(meshes::torus(kWheelRadius - 0.07f, 0.075f, 20, 8), {}, palette::kInk, kAxisX));
  p.push_back(kit::part(meshes::torus(kWheelRadius - 0.12f, 0.02f, 20, 5), {}, look.metal, kAxisX));
  p.push_back(kit::part(meshes::cylinder(0.06f, 0.16f, 10), {}, look.frame, kAxisX));
}

// Spokes of `count` pairs, as boxes through the hub.
void spokes(Parts& p, int pairs, Color color, Vec3 size) {
  for (int i = 0; i < pairs; ++i)
    p.push_back(kit::part(meshes::box(), {}, color, {i * 180.0f / pairs, 0, 0}, size));
}

}  // namespace

std::shared_ptr<gw::Mesh> wheel_mesh(const SkinLook& look) {
  Parts p;
  switch (look.wheels) {
    case WheelStyle::spokes:
      tyre_rim_hub(p, look);
      spokes(p, 3, look.metal, {0.025f, 0.3f, 0.025f});
      break;
    case WheelStyle::knobby: {
      tyre_rim_hub(p, look);
      spokes(p, 4, look.metal, {0.018f, 0.3f, 0.018f});
      constexpr int kKnobs = 14;  // blocks of tread standing off the tyre
      for (int i = 0; i < kKnobs; ++i) {
        float a = i * 360.0f / kKnobs;
        Vec3 at = gw::Quat::euler(a, 0, 0) * Vec3{0, kWheelRadius - 0.005f, 0};
        p.push_back(kit::part(meshes::box(), at, palette::kInk, {a, 0, 0}, {0.13f, 0.04f, 0.06f}));
      }
      break;
    }
    case WheelStyle::fat:
      // A balloon tyre as wide as it is deep, on a solid wheel with a bright ring.
      p.push_back(kit::part(meshes::torus(kWheelRadius - 0.095f, 0.095f, 20, 8), {}, palette::kInk,
                            kAxisX, {1, 1.35f, 1}));
      p.push_back(
          kit::part(meshes::cylinder(kWheelRadius - 0.14f, 0.12f, 14), {}, look.metal, kAxisX));
      p.push_back(kit::part(meshes::torus(kWheelRadius - 0.15f, 0.022f, 16, 4), {0.07f, 0, 0},
                            look.stripe, kAxisX));
      p.push_back(kit::part(meshes::torus(kWheelRadius - 0.15f, 0.022f, 16, 4), {-0.07f, 0, 0},
                            look.stripe, kAxisX));
      p.push_back(kit::part(meshes::cylinder(0.06f, 0.2f, 8), {}, look.frame, kAxisX));
      break;
    case WheelStyle::shard:
      // Four crystal blades from a faceted hub.
      tyre_rim_hub(p, look);
      spokes(p, 2, look.tank, {0.02f, 0.32f, 0.07f});
      p.push_back(kit::part(meshes::sphere(0.5f, 6, 4), {}, look.stripe, {}, {0.2f, 0.14f, 0.14f}));
      break;
    case WheelStyle::disc:
      // Closed discs in the stripe colour, with a dark hub.
      tyre_rim_hub(p, look);
      p.push_back(
          kit::part(meshes::cylinder(kWheelRadius - 0.08f, 0.05f, 20), {}, look.stripe, kAxisX));
      p.push_back(kit::part(meshes::cylinder(0.07f, 0.09f, 10), {}, look.frame, kAxisX));
      break;
    case WheelStyle::bone: {
      // Four bones meeting at a knuckle.
      p.push_back(
          kit::part(meshes::torus(kWheelRadius - 0.07f, 0.075f, 20, 8), {}, palette::kInk, kAxisX));
      p.push_back(
          kit::part(meshes::torus(kWheelRadius - 0.12f, 0.025f, 20, 5), {}, look.metal, kAxisX));
      auto knob = skin_parts::bead();
      for (int i = 0; i < 4; ++i) {
        float a = i * 90.0f + 45;
        Vec3 end = gw::Quat::euler(a, 0, 0) * Vec3{0, 0.15f, 0};
        p.push_back(kit::part(meshes::capsule(0.5f, 1.0f, 6), end * 0.5f, look.frame, {a, 0, 0},
                              {0.035f, 0.17f, 0.035f}));
      }
      p.push_back(kit::part(knob, {}, look.frame, {}, {0.14f, 0.09f, 0.09f}));
      break;
    }
  }
  return meshes::merge(p);
}

BodyParts roadster(const SkinLook& look) {
  BodyParts out;
  Parts& p = out.body;
  auto box = meshes::box();
  auto tube = meshes::cylinder(0.5f, 1.0f, 8);
  auto ball = meshes::sphere(0.5f, 12, 8);
  // Backbone from the steering head down to the rear axle, and the down tube to the engine.
  p.push_back(kit::part(tube, {0, 0.56f, 0.02f}, look.frame, {-72, 0, 0}, {0.07f, 0.92f, 0.07f}));
  p.push_back(kit::part(tube, {0, 0.5f, 0.34f}, look.frame, {-25, 0, 0}, {0.07f, 0.5f, 0.07f}));
  // Swing arm to the rear wheel.
  for (float s : {-1.0f, 1.0f})
    p.push_back(
        kit::part(box, {s * 0.08f, 0.32f, -0.3f}, look.metal, {-8, 0, 0}, {0.03f, 0.04f, 0.42f}));
  // Engine block with cooling fins.
  p.push_back(kit::part(box, {0, 0.36f, 0.08f}, {0.26f, 0.24f, 0.27f, 1}, {10, 0, 0},
                        {0.24f, 0.22f, 0.3f}));
  for (int i = 0; i < 3; ++i)
    p.push_back(kit::part(box, {0, 0.45f + i * 0.035f, 0.1f}, look.metal, {10, 0, 0},
                          {0.27f, 0.012f, 0.26f}));
  // Tank, with a stripe along its top.
  p.push_back(kit::part(ball, {0, 0.7f, 0.17f}, look.tank, {-8, 0, 0}, {0.3f, 0.22f, 0.46f}));
  p.push_back(kit::part(ball, {0, 0.715f, 0.17f}, look.stripe, {-8, 0, 0}, {0.08f, 0.22f, 0.47f}));
  // Seat and tail.
  p.push_back(kit::part(box, {0, 0.66f, -0.2f}, look.seat, {-4, 0, 0}, {0.22f, 0.07f, 0.34f}));
  p.push_back(kit::part(box, {0, 0.66f, -0.47f}, look.tank, {-14, 0, 0}, {0.2f, 0.08f, 0.22f}));
  // Fenders over both wheels.
  p.push_back(
      kit::part(box, {0, kWheelRadius + 0.3f, 0.56f}, look.tank, {8, 0, 0}, {0.12f, 0.03f, 0.34f}));
  p.push_back(kit::part(box, {0, kWheelRadius + 0.28f, -0.58f}, look.tank, {-20, 0, 0},
                        {0.13f, 0.03f, 0.3f}));
  // Front fork from the axle up to the handlebar, and the bar itself.
  for (float s : {-1.0f, 1.0f})
    p.push_back(kit::part(tube, {s * 0.07f, 0.58f, 0.47f}, look.metal, {-22, 0, 0},
                          {0.035f, 0.66f, 0.035f}));
  p.push_back(kit::part(tube, {0, 0.9f, 0.36f}, palette::kInk, {0, 0, 90}, {0.03f, 0.56f, 0.03f}));
  for (float s : {-1.0f, 1.0f})
    p.push_back(kit::part(tube, {s * 0.27f, 0.9f, 0.36f}, palette::kInk, {0, 0, 90},
                          {0.045f, 0.1f, 0.045f}));
  // Headlight housing, exhaust pipe with its tip.
  p.push_back(kit::part(ball, {0, 0.78f, 0.48f}, look.frame, {}, {0.2f, 0.2f, 0.16f}));
  p.push_back(
      kit::part(tube, {0.17f, 0.3f, -0.25f}, look.metal, {-80, 0, 0}, {0.07f, 0.62f, 0.07f}));
  p.push_back(
      kit::part(tube, {0.17f, 0.35f, -0.57f}, palette::kInk, {-80, 0, 0}, {0.08f, 0.06f, 0.08f}));
  // Foot pegs.
  for (float s : {-1.0f, 1.0f})
    p.push_back(kit::part(box, {s * 0.16f, 0.3f, 0.0f}, palette::kInk, {}, {0.1f, 0.03f, 0.04f}));
  roadster_lamps(out.lamps, look);
  return out;
}

void roadster_lamps(Parts& lamps, const SkinLook& look) {
  auto ball = meshes::sphere(0.5f, 10, 6);
  lamps.push_back(kit::part(ball, {0, 0.78f, 0.555f}, look.light, {}, {0.13f, 0.13f, 0.06f}));
  lamps.push_back(
      kit::part(ball, {0, 0.69f, -0.585f}, {1.0f, 0.2f, 0.15f, 1}, {}, {0.1f, 0.06f, 0.04f}));
}

BodyParts body_parts(const SkinLook& look) {
  switch (look.shape) {
    case BikeShape::scrambler:
      return scrambler(look);
    case BikeShape::chopper:
      return chopper(look);
    case BikeShape::bruiser:
      return bruiser(look);
    case BikeShape::crystal:
      return crystal(look);
    case BikeShape::sport:
      return sport(look);
    case BikeShape::bone:
      return bone(look);
    case BikeShape::roadster:
      break;
  }
  return roadster(look);
}

Vec3 right_grip(BikeShape shape) {
  switch (shape) {
    case BikeShape::scrambler:
      return {0.3f, 0.92f, 0.36f};
    case BikeShape::chopper:
      return {0.27f, 1.13f, 0.17f};
    case BikeShape::bruiser:
      return {0.3f, 0.93f, 0.3f};
    case BikeShape::crystal:
      return {0.25f, 0.86f, 0.38f};
    case BikeShape::sport:
      return {0.19f, 0.79f, 0.38f};
    case BikeShape::bone:
      return {0.27f, 0.9f, 0.38f};
    case BikeShape::roadster:
      break;
  }
  return {0.24f, 0.84f, 0.38f};  // the inner end of the grip, where the glove closes
}

}  // namespace content::bike_bodies
