// The rider's helmets and heads, around the head's pivot on top of the neck: the first skin's
// round helmet (with horns for some), a hood with goggles, great curved horns, a crown of ice,
// a riveted bucket with a burning slit, an aero shell with a flame crest, and a bare skull.
#include <cmath>

#include "content/kit.h"
#include "content/palette.h"
#include "content/rider_looks.h"

namespace content::rider_looks {

using gw::Color;
using gw::Vec3;
namespace meshes = gw::meshes;

namespace {

// The round helmet with its visor and stripe, as the first skin wears it; placed from the seat
// height of its figure, whose neck turns here.
void round_helmet(Parts& p, const SkinLook& look) {
  const Vec3 kNeck{0, 0.45f, 0.18f};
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
}

void hood(Parts& p, const SkinLook& look) {
  auto ball = meshes::sphere(0.5f, 12, 8);
  p.push_back(kit::part(ball, {0, 0.1f, 0.02f}, look.helmet, {}, {0.3f, 0.29f, 0.32f}));
  p.push_back(kit::part(meshes::cone(0.5f, 1.0f, 8), {0, 0.14f, -0.1f}, look.helmet, {-115, 0, 0},
                        {0.16f, 0.22f, 0.12f}));
  p.push_back(
      kit::part(skin_parts::knob(), {0, 0.08f, 0.125f}, palette::kInk, {}, {0.19f, 0.17f, 0.1f}));
  // A cloth over mouth and nose, and goggles under the hood's brim.
  p.push_back(
      kit::part(skin_parts::knob(), {0, 0.035f, 0.11f}, look.stripe, {}, {0.2f, 0.1f, 0.14f}));
  for (float s : {-1.0f, 1.0f})
    p.push_back(kit::part(skin_parts::bead(), {s * 0.052f, 0.115f, 0.16f}, look.visor, {},
                          {0.085f, 0.075f, 0.05f}));
  p.push_back(
      kit::part(meshes::box(), {0, 0.115f, 0.175f}, palette::kInk, {}, {0.03f, 0.02f, 0.02f}));
}

void horned(Parts& p, Parts& glow, const SkinLook& look) {
  auto ball = meshes::sphere(0.5f, 12, 8);
  auto cone = meshes::cone(0.5f, 1.0f, 8);
  p.push_back(kit::part(ball, {0, 0.1f, 0.04f}, look.helmet, {}, {0.27f, 0.26f, 0.29f}));
  p.push_back(kit::part(meshes::box(), {0, 0.1f, 0.16f}, palette::kInk, {}, {0.2f, 0.08f, 0.06f}));
  glow.push_back(
      kit::part(skin_parts::knob(), {0, 0.1f, 0.155f}, look.glow, {}, {0.19f, 0.05f, 0.07f}));
  // Each horn sweeps out and then up, thick at the root, with a glowing point.
  for (float s : {-1.0f, 1.0f}) {
    p.push_back(kit::part(cone, {s * 0.1f, 0.16f, 0.04f}, look.stripe, {25, 0, -s * 62},
                          {0.09f, 0.17f, 0.09f}));
    p.push_back(kit::part(cone, {s * 0.235f, 0.22f, 0.09f}, look.stripe, {20, 0, -s * 12},
                          {0.06f, 0.16f, 0.06f}));
    glow.push_back(kit::part(cone, {s * 0.25f, 0.33f, 0.125f}, look.glow, {20, 0, -s * 12},
                             {0.03f, 0.07f, 0.03f}));
  }
}

void crown(Parts& p, Parts& glow, const SkinLook& look) {
  auto ball = meshes::sphere(0.5f, 12, 8);
  p.push_back(kit::part(ball, {0, 0.1f, 0.04f}, look.helmet, {}, {0.26f, 0.26f, 0.28f}));
  glow.push_back(
      kit::part(skin_parts::knob(), {0, 0.09f, 0.12f}, look.glow, {}, {0.2f, 0.1f, 0.14f}));
  p.push_back(kit::part(meshes::torus(0.11f, 0.022f, 12, 4), {0, 0.18f, 0.035f}, look.frame));
  // Five ice spikes round the top, leaning out, the front one tallest.
  for (int i = 0; i < 5; ++i) {
    float a = (i - 2) * 62.0f, ra = a * gw::kDeg2Rad;
    float tall = i == 2 ? 0.24f : 0.16f;
    Vec3 at{0.1f * std::sin(ra), 0.18f, 0.035f + 0.1f * std::cos(ra)};
    p.push_back(kit::part(meshes::cone(0.5f, 1.0f, 5), at, look.tank,
                          {22 * std::cos(ra), 0, -22 * std::sin(ra)}, {0.06f, tall, 0.06f}));
  }
}

void bucket(Parts& p, Parts& glow, const SkinLook& look) {
  p.push_back(kit::part(meshes::cylinder(0.5f, 1.0f, 12), {0, 0.09f, 0.04f}, look.helmet, {},
                        {0.27f, 0.24f, 0.28f}));
  p.push_back(kit::part(meshes::sphere(0.5f, 12, 6), {0, 0.21f, 0.04f}, look.helmet, {},
                        {0.27f, 0.08f, 0.28f}));
  p.push_back(kit::part(meshes::torus(0.137f, 0.016f, 12, 4), {0, 0.14f, 0.04f}, look.stripe));
  p.push_back(kit::part(meshes::box(), {0, 0.255f, 0.03f}, look.stripe, {}, {0.03f, 0.05f, 0.26f}));
  // The eye slit and the breathing slot, burning from inside.
  p.push_back(kit::part(meshes::box(), {0, 0.1f, 0.175f}, palette::kInk, {}, {0.2f, 0.12f, 0.01f}));
  glow.push_back(
      kit::part(meshes::box(), {0, 0.12f, 0.182f}, look.glow, {}, {0.18f, 0.028f, 0.01f}));
  glow.push_back(
      kit::part(meshes::box(), {0, 0.065f, 0.182f}, look.glow, {}, {0.03f, 0.08f, 0.01f}));
}

void finned(Parts& p, Parts& glow, const SkinLook& look) {
  auto ball = meshes::sphere(0.5f, 12, 8);
  p.push_back(kit::part(ball, {0, 0.1f, 0.03f}, look.helmet, {}, {0.25f, 0.24f, 0.32f}));
  p.push_back(kit::part(meshes::cone(0.5f, 1.0f, 8), {0, 0.11f, -0.1f}, look.helmet, {-100, 0, 0},
                        {0.13f, 0.14f, 0.11f}));
  p.push_back(
      kit::part(skin_parts::knob(), {0, 0.085f, 0.12f}, look.visor, {}, {0.21f, 0.1f, 0.14f}));
  // A crest of three flames raked back along the top.
  for (int i = 0; i < 3; ++i)
    glow.push_back(kit::part(meshes::cone(0.5f, 1.0f, 6), {0, 0.2f - i * 0.01f, 0.1f - i * 0.09f},
                             look.glow, {-50, 0, 0}, {0.035f, 0.2f - i * 0.03f, 0.08f}));
}

void skull(Parts& p, Parts& glow, const SkinLook& look) {
  auto ball = meshes::sphere(0.5f, 12, 8);
  auto box = meshes::box();
  const Color bone = look.helmet, dark = palette::kInk;
  p.push_back(kit::part(ball, {0, 0.12f, 0.03f}, bone, {}, {0.25f, 0.25f, 0.28f}));
  p.push_back(kit::part(skin_parts::knob(), {0, 0.06f, 0.09f}, bone, {}, {0.2f, 0.15f, 0.18f}));
  p.push_back(kit::part(box, {0, 0.0f, 0.1f}, bone, {}, {0.15f, 0.05f, 0.12f}));  // the jaw
  for (float s : {-1.0f, 1.0f}) {
    p.push_back(kit::part(skin_parts::bead(), {s * 0.052f, 0.1f, 0.158f}, dark, {},
                          {0.075f, 0.07f, 0.05f}));
    glow.push_back(kit::part(skin_parts::bead(), {s * 0.052f, 0.1f, 0.178f}, look.glow, {},
                             skin_parts::even(0.032f)));
  }
  p.push_back(kit::part(box, {0, 0.055f, 0.177f}, dark, {0, 0, 45}, {0.03f, 0.03f, 0.02f}));
  // The grin: a dark line with the teeth parted by notches.
  p.push_back(kit::part(box, {0, 0.022f, 0.165f}, dark, {}, {0.13f, 0.012f, 0.02f}));
  for (int i = 0; i < 5; ++i)
    p.push_back(
        kit::part(box, {-0.05f + i * 0.025f, 0.03f, 0.166f}, dark, {}, {0.007f, 0.035f, 0.02f}));
}

}  // namespace

Parts head(const SkinLook& look, Parts& glow) {
  Parts p;
  switch (look.helmet_shape) {
    case HelmetShape::round:
      round_helmet(p, look);
      break;
    case HelmetShape::hood:
      hood(p, look);
      break;
    case HelmetShape::horned:
      horned(p, glow, look);
      break;
    case HelmetShape::crown:
      crown(p, glow, look);
      break;
    case HelmetShape::bucket:
      bucket(p, glow, look);
      break;
    case HelmetShape::finned:
      finned(p, glow, look);
      break;
    case HelmetShape::skull:
      skull(p, glow, look);
      break;
  }
  return p;
}

}  // namespace content::rider_looks
