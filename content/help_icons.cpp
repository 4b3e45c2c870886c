/*
 * Builds flat icons by appending coloured parts to a caller's list, from the back layer to the
 * front. An icon lays down a ground tile, then a dark stain or marker where it has one, then a
 * body and its details at smaller z. Positions and widths are fractions of the icon size, turned
 * into real units by small helpers that the drawings share. Nothing is kept between calls: the
 * parts list is the one thing changed, and flattening a shape means editing the part appended
 * last.
 */
#include "content/help_icons.h"

#include "content/kit.h"
#include "content/menu_icons.h"
#include "content/palette.h"

namespace content::help_icons {

using gw::Color;
using gw::Vec2;
using gw::Vec3;
using namespace menu_kit;

namespace {

// Layers in front of the tile: its shadow, the thing, its details.
constexpr float kShadowZ = -0.005f, kBodyZ = -0.01f, kDetailZ = -0.015f;

const Color kSlate{0.26f, 0.27f, 0.3f, 1};
const Color kLeaf{0.1f, 0.28f, 0.1f, 1}, kLeafLight{0.16f, 0.36f, 0.14f, 1};
const Color kDeepIce{0.08f, 0.2f, 0.42f, 1}, kIce{0.16f, 0.32f, 0.58f, 1};
const Color kPaleIce{0.45f, 0.68f, 0.9f, 1};

// The x and y shifts arrive already multiplied by the size, but z is added unscaled, so the gaps
// between layers stay the same for small and large icons.
Vec3 off(Vec3 at, float x, float y, float z = 0) { return {at.x + x, at.y + y, at.z + z}; }

// The ground it is met on: a rounded tile of one of the zones' ground colours.
void tile(Parts& p, Vec3 at, float s, int zone) {
  // The zone is used directly as an index, so it must be one that zone_colors() has; the icons
  // here pass 0 to 4.
  round_rect(p, at, 0.96f * s, 0.96f * s, 0.16f * s, palette::zone_colors()[zone]);
}

// The dark stain a standing thing casts, flattened to lie on the ground.
void shadow(Parts& p, Vec3 at, float s, float y, float width) {
  circle(p, off(at, 0, y * s, kShadowZ), width * s, alpha(palette::kInk, 0.6f));
  // This squashes the circle just added to 0.35 of its height, so nothing may be appended between
  // the two lines.
  p.back().scale.y = 0.35f;
}

// A convex outline given in fractions of the size.
void shape(Parts& p, Vec3 at, float s, float z, std::vector<Vec2> corners, Color c) {
  // The corners come by value and are scaled in place: with s = 2, {0.32, 0.02} becomes {0.64,
  // 0.04} and the caller's list is untouched.
  for (Vec2& v : corners) v = {v.x * s, v.y * s};
  p.push_back(kit::part(polygon(corners, c), off(at, 0, 0, z), Color::white()));
}

// Centre and radius are fractions of s; z is a layer offset and is not scaled.
void dot(Parts& p, Vec3 at, float s, float x, float y, float z, float r, Color c) {
  circle(p, off(at, x * s, y * s, z), r * s, c);
}

// Both ends get the same z, which keeps the whole stroke in one layer.
void line(Parts& p, Vec3 at, float s, Vec2 a, Vec2 b, float z, float width, Color c) {
  stroke(p, off(at, a.x * s, a.y * s, z), off(at, b.x * s, b.y * s, z), width * s, c);
}

}  // namespace

void rock(Parts& p, Vec3 at, float s) {
  tile(p, at, s, 3);
  shadow(p, at, s, -0.24f, 0.38f);
  // The flat base lies at -0.24, the height of the shadow's centre, so the stone rests on its
  // stain. Moving one means moving the other.
  shape(p, at, s, kBodyZ,
        {{-0.3f, -0.24f},
         {0.28f, -0.24f},
         {0.32f, 0.02f},
         {0.1f, 0.3f},
         {-0.16f, 0.26f},
         {-0.32f, 0.0f}},
        {0.24f, 0.23f, 0.25f, 1});
  shape(p, at, s, kDetailZ, {{-0.24f, 0.02f}, {-0.02f, 0.06f}, {0.06f, 0.24f}, {-0.16f, 0.2f}},
        {0.4f, 0.38f, 0.4f, 1});
}

void tree(Parts& p, Vec3 at, float s) {
  tile(p, at, s, 1);
  shadow(p, at, s, -0.32f, 0.3f);
  // The trunk's foot is at the shadow's height, -0.32.
  line(p, at, s, {0, -0.32f}, {0, -0.02f}, kBodyZ, 0.1f, {0.26f, 0.16f, 0.1f, 1});
  dot(p, at, s, 0, 0.08f, kBodyZ, 0.24f, kLeaf);
  dot(p, at, s, 0.12f, 0.18f, kDetailZ, 0.14f, kLeafLight);
  dot(p, at, s, -0.13f, 0.13f, kDetailZ, 0.13f, kLeafLight);
}

void bush(Parts& p, Vec3 at, float s) {
  tile(p, at, s, 1);
  shadow(p, at, s, -0.24f, 0.4f);
  dot(p, at, s, -0.15f, -0.08f, kBodyZ, 0.17f, kLeaf);
  dot(p, at, s, 0.15f, -0.08f, kBodyZ, 0.17f, kLeaf);
  dot(p, at, s, 0, 0.06f, kBodyZ, 0.21f, kLeafLight);
  const Vec2 berries[] = {{-0.09f, 0.02f}, {0.1f, 0.1f}, {0.05f, -0.12f}, {-0.18f, -0.12f}};
  for (Vec2 b : berries) dot(p, at, s, b.x, b.y, kDetailZ, 0.04f, {0.85f, 0.15f, 0.2f, 1});
}

void gravestone(Parts& p, Vec3 at, float s) {
  tile(p, at, s, 3);
  // A brown mound takes the place of the usual shadow, in the same layer and flattened the same
  // way.
  dot(p, at, s, 0, -0.3f, kShadowZ, 0.38f, {0.16f, 0.13f, 0.12f, 1});
  p.back().scale.y = 0.32f;
  rect(p, off(at, 0, -0.1f * s, kBodyZ), 0.38f * s, 0.4f * s, kSlate);
  // The rounded top: its 0.19 is half the slab's width of 0.38, and its centre is on the slab's
  // upper edge, -0.1 + 0.4 / 2 = 0.1.
  dot(p, at, s, 0, 0.1f, kBodyZ, 0.19f, kSlate);
  const Color carving{0.75f, 0.75f, 0.7f, 1};
  rect(p, off(at, 0, 0.0f, kDetailZ), 0.05f * s, 0.28f * s, carving);
  rect(p, off(at, 0, 0.07f * s, kDetailZ), 0.18f * s, 0.05f * s, carving);
}

void ice_spike(Parts& p, Vec3 at, float s) {
  tile(p, at, s, 4);
  shadow(p, at, s, -0.3f, 0.36f);
  shape(p, at, s, kBodyZ, {{-0.32f, -0.3f}, {-0.08f, -0.3f}, {-0.22f, 0.1f}}, kIce);
  shape(p, at, s, kBodyZ, {{0.08f, -0.3f}, {0.32f, -0.3f}, {0.24f, 0.14f}}, kIce);
  shape(p, at, s, kDetailZ, {{-0.13f, -0.3f}, {0.13f, -0.3f}, {0.02f, 0.4f}}, kDeepIce);
  // One step nearer than the dark spike, so the pale streak shows on top of it.
  shape(p, at, s, kDetailZ - 0.005f, {{-0.02f, -0.2f}, {0.04f, -0.2f}, {0.02f, 0.3f}}, kPaleIce);
}

void meteorite(Parts& p, Vec3 at, float s) {
  tile(p, at, s, 2);
  // The warning marker on the ground where it will land, and the rock coming down on it.
  ring(p, off(at, 0.06f * s, -0.27f * s, kShadowZ), 0.17f * s, 0.04f * s, palette::kAlarm);
  p.back().scale.y = 0.45f;
  // Trail, bright core, rock and glowing spot each take a nearer layer, from -0.01 to -0.025, so
  // the rock covers the lower end of its trail.
  line(p, at, s, {-0.34f, 0.38f}, {-0.02f, 0.06f}, kBodyZ, 0.14f, alpha(palette::kLavaHot, 0.85f));
  line(p, at, s, {-0.26f, 0.36f}, {-0.02f, 0.1f}, kDetailZ, 0.05f, palette::kSignal);
  dot(p, at, s, 0.03f, 0.02f, kDetailZ - 0.005f, 0.15f, {0.22f, 0.14f, 0.12f, 1});
  dot(p, at, s, 0.06f, -0.01f, kDetailZ - 0.01f, 0.07f, palette::kLavaHot);
}

void zombie(Parts& p, Vec3 at, float s) {
  tile(p, at, s, 3);
  shadow(p, at, s, -0.36f, 0.26f);
  const Color skin{0.36f, 0.48f, 0.26f, 1}, shirt{0.24f, 0.16f, 0.32f, 1};
  const Color trousers{0.14f, 0.12f, 0.13f, 1};
  line(p, at, s, {-0.05f, -0.1f}, {-0.11f, -0.36f}, kBodyZ, 0.09f, trousers);
  line(p, at, s, {0.05f, -0.1f}, {0.1f, -0.36f}, kBodyZ, 0.09f, trousers);
  // The shirt spans -0.13 to 0.17 and lies in front of the legs, hiding where they start at -0.1.
  rect(p, off(at, 0, 0.02f * s, kDetailZ), 0.22f * s, 0.3f * s, shirt);
  // Arms held out ahead, reaching for the rider.
  line(p, at, s, {-0.06f, 0.12f}, {0.32f, 0.14f}, kDetailZ - 0.005f, 0.07f, skin);
  line(p, at, s, {0.04f, 0.06f}, {0.34f, 0.04f}, kDetailZ - 0.005f, 0.07f, skin);
  dot(p, at, s, 0.02f, 0.27f, kDetailZ, 0.11f, skin);
  dot(p, at, s, 0.07f, 0.29f, kDetailZ - 0.005f, 0.028f, {1.0f, 0.85f, 0.2f, 1});
}

void bomb(Parts& p, Vec3 at, float s) {
  tile(p, at, s, 0);
  shadow(p, at, s, -0.34f, 0.3f);
  menu_icons::bomb(p, off(at, 0, 0.02f * s, kBodyZ), 0.9f * s, {0.2f, 0.19f, 0.22f, 1},
                   palette::kLavaHot);
}

void lava(Parts& p, Vec3 at, float s) {
  // Same measures as tile(), but in the crust colour instead of a zone's ground.
  round_rect(p, at, 0.96f * s, 0.96f * s, 0.16f * s, palette::kCrust);
  menu_icons::lava_wall(p, off(at, 0, 0, kBodyZ), 0.95f * s, palette::kLavaHot, palette::kLavaDeep);
}

void oil_and_stone(Parts& p, Vec3 at, float s) {
  tile(p, at, s, 0);
  // A slick with its sheen at the front, a stone rolling across behind it.
  const Color pool{0.07f, 0.06f, 0.09f, 1};
  dot(p, at, s, -0.12f, -0.18f, kBodyZ, 0.22f, pool);
  // Each flattening applies only to the part before it, so it is repeated for both pools and the
  // sheen.
  p.back().scale.y = 0.5f;
  dot(p, at, s, 0.08f, -0.24f, kBodyZ, 0.14f, pool);
  p.back().scale.y = 0.5f;
  ring(p, off(at, -0.1f * s, -0.17f * s, kDetailZ), 0.1f * s, 0.025f * s, {0.4f, 0.3f, 0.55f, 1});
  p.back().scale.y = 0.5f;
  // Two streaks that end just left of the stone, at -0.08, to show it moving.
  for (float y : {0.1f, 0.2f})
    line(p, at, s, {-0.34f, y}, {-0.08f, y}, kBodyZ, 0.03f, alpha(palette::kInk, 0.7f));
  dot(p, at, s, 0.12f, 0.16f, kBodyZ, 0.17f, {0.24f, 0.21f, 0.2f, 1});
  dot(p, at, s, 0.07f, 0.21f, kDetailZ, 0.06f, {0.42f, 0.38f, 0.36f, 1});
  dot(p, at, s, 0.18f, 0.1f, kDetailZ, 0.035f, {0.14f, 0.12f, 0.12f, 1});
}

}  // namespace content::help_icons
