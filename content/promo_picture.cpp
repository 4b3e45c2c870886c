#include "content/promo_picture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/palette.h"
#include "platform/random.h"

namespace content {

namespace {

using gw::Color;
using gw::Vec2;

constexpr int kHeight = 500;
constexpr int kWidth = static_cast<int>(kHeight * kPromoPictureAspect);
// The picture is painted in units of its height: x from 0 to kPromoPictureAspect, y from 0 at
// the bottom to 1 at the top.
constexpr float kPixel = 1.0f / kHeight;
constexpr float kHorizon = 0.42f;
const Vec2 kSunCentre{0.40f, 0.50f};
constexpr float kSunRadius = 0.21f;

float smooth(float e0, float e1, float x) {
  float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}
float length(Vec2 a) { return std::sqrt(a.x * a.x + a.y * a.y); }
Vec2 sub(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
float fract(float x) { return x - std::floor(x); }
// Share of a pixel inside a shape, from the shape's signed distance (negative inside).
float coverage(float signed_distance) {
  return std::clamp(0.5f - signed_distance / kPixel, 0.0f, 1.0f);
}
Color mix(Color a, Color b, float t) {
  Color c = gw::lerp(a, b, std::clamp(t, 0.0f, 1.0f));
  c.a = 1;
  return c;
}
Color add(Color a, Color b, float amount) {
  return {std::min(1.0f, a.r + b.r * amount), std::min(1.0f, a.g + b.g * amount),
          std::min(1.0f, a.b + b.b * amount), 1};
}

// Distance to a stroke from a to b of the given half thickness (negative inside).
float stroke(Vec2 p, Vec2 a, Vec2 b, float half_thickness) {
  Vec2 pa = sub(p, a), ba = sub(b, a);
  float h = std::clamp((pa.x * ba.x + pa.y * ba.y) / (ba.x * ba.x + ba.y * ba.y), 0.0f, 1.0f);
  return length({pa.x - ba.x * h, pa.y - ba.y * h}) - half_thickness;
}
float disc(Vec2 p, Vec2 c, float r) { return length(sub(p, c)) - r; }

// The rider and the bike in mid-leap, nose up, as one silhouette.
float rider_silhouette(Vec2 p) {
  const Vec2 rear{0.25f, 0.555f}, front{0.49f, 0.605f};
  const float wheel = 0.056f;
  float d = std::abs(disc(p, rear, wheel)) - 0.013f;
  d = std::min(d, std::abs(disc(p, front, wheel)) - 0.013f);
  d = std::min(d, disc(p, rear, 0.014f));
  d = std::min(d, disc(p, front, 0.014f));
  const Vec2 seat{0.31f, 0.645f}, tank{0.40f, 0.665f}, head{0.455f, 0.69f}, peg{0.355f, 0.6f};
  d = std::min(d, stroke(p, rear, seat, 0.012f));                       // rear frame
  d = std::min(d, stroke(p, seat, tank, 0.018f));                       // seat and tank
  d = std::min(d, stroke(p, tank, head, 0.014f));                       // top tube
  d = std::min(d, stroke(p, head, front, 0.009f));                      // fork
  d = std::min(d, stroke(p, rear, peg, 0.012f));                        // swingarm
  d = std::min(d, stroke(p, peg, head, 0.010f));                        // down tube
  d = std::min(d, disc(p, {0.37f, 0.625f}, 0.034f));                    // engine
  d = std::min(d, stroke(p, {0.47f, 0.705f}, {0.44f, 0.72f}, 0.007f));  // handlebar
  const Vec2 hip{0.33f, 0.68f}, shoulder{0.40f, 0.755f}, knee{0.395f, 0.66f};
  d = std::min(d, stroke(p, hip, shoulder, 0.024f));                      // torso
  d = std::min(d, stroke(p, hip, knee, 0.016f));                          // thigh
  d = std::min(d, stroke(p, knee, peg, 0.013f));                          // shin
  d = std::min(d, stroke(p, shoulder, {0.445f, 0.74f}, 0.011f));          // upper arm
  d = std::min(d, stroke(p, {0.445f, 0.74f}, {0.455f, 0.715f}, 0.010f));  // forearm
  d = std::min(d, disc(p, {0.42f, 0.79f}, 0.03f));                        // helmet
  d = std::min(d, stroke(p, {0.395f, 0.745f}, {0.33f, 0.765f}, 0.011f));  // scarf in the wind
  d = std::min(d, stroke(p, {0.33f, 0.765f}, {0.28f, 0.75f}, 0.007f));
  return d;
}

Color sky(Vec2 p, const std::vector<Vec2>& stars) {
  float t = (p.y - kHorizon) / (1 - kHorizon);
  Color low{1.0f, 0.48f, 0.22f, 1}, mid{0.56f, 0.13f, 0.27f, 1};
  Color c = t < 0.4f ? mix(low, mid, t / 0.4f) : mix(mid, palette::kSky, (t - 0.4f) / 0.6f);
  for (Vec2 s : stars) {
    float d = length(sub(p, s));
    if (d < 0.006f) c = add(c, palette::kBone, 0.8f * (1 - d / 0.006f) * smooth(0.6f, 0.85f, p.y));
  }
  // The low sun: a disc fading from gold to red, cut by widening bands toward the horizon.
  float r = length(sub(p, kSunCentre));
  float below = (kSunCentre.y + 0.02f - p.y) / kSunRadius;  // 0 near its middle, 1 at its foot
  bool band = below > 0 && fract(below * 5.5f) < 0.12f + 0.3f * below;
  Color sun = mix(Color{1.0f, 0.88f, 0.38f, 1}, Color{1.0f, 0.32f, 0.2f, 1},
                  (kSunCentre.y + kSunRadius - p.y) / (2 * kSunRadius));
  if (!band) c = mix(c, sun, coverage(r - kSunRadius));
  return add(c, palette::kLavaGlow, 0.45f * std::exp(-std::max(0.0f, r - kSunRadius) / 0.07f));
}

// Height of the far ridge and of the two volcanoes in front of it at x.
float ridge(float x) {
  return kHorizon + 0.05f + 0.03f * std::sin(x * 9 + 1) + 0.02f * std::sin(x * 23 + 2) +
         0.008f * std::sin(x * 61);
}
float volcano(float x, float peak_x, float peak_y, float slope) {
  float h = peak_y - std::abs(x - peak_x) * slope;
  return std::min(h, peak_y - 0.012f) + 0.006f * std::sin(x * 90);  // a crater, rough slopes
}

Color mountains(Vec2 p, Color c) {
  c = mix(c, Color{0.34f, 0.12f, 0.22f, 1}, coverage(p.y - ridge(p.x)));
  float left = volcano(p.x, 0.06f, 0.66f, 1.1f), right = volcano(p.x, 0.74f, 0.6f, 1.3f);
  float h = std::max(left, right);
  float peak_x = left > right ? 0.06f : 0.74f;
  Color rock = palette::kCrust;
  // Lava runs down from each crater, winding, widening as it goes.
  float fall = (left > right ? 0.66f : 0.6f) - p.y;
  float wind = 0.012f * std::sin(p.y * 60 + peak_x * 10) + 0.03f * fall * (peak_x < 0.4f ? 1 : -1);
  float vein = std::abs(p.x - peak_x - wind) - (0.003f + 0.02f * fall);
  rock = mix(rock, palette::kLavaHot, coverage(vein) * smooth(0, 0.03f, fall));
  rock = add(rock, palette::kLavaGlow,
             0.5f * std::exp(-std::max(0.0f, vein) / 0.012f) * smooth(0, 0.03f, fall));
  return mix(c, rock, coverage(p.y - h));
}

// The plain below the horizon, in perspective: a pale road between two rivers of lava.
Color ground(Vec2 p) {
  float depth = kHorizon - p.y;  // grows toward the viewer
  float z = 1 / std::max(depth, 0.004f);
  float across = (p.x - kSunCentre.x) * z * 0.4f;
  // Crusted plates drifting on the molten rivers, with bright seams between them.
  float wave = std::sin(across * 6 + 2.5f * std::sin(z * 0.8f)) * std::sin(z * 1.1f + across * 2);
  float lava_pattern = 0.35f + 0.65f * std::pow(1 - std::abs(wave), 6.0f);
  Color lava = mix(palette::kLavaDeep, palette::kLavaHot, lava_pattern);
  Color crust{0.13f, 0.06f, 0.07f, 1};
  float road_edge = std::abs(across) - 0.22f;
  Color c = mix(lava, crust, smooth(1.9f, 2.3f, std::abs(across)));
  Color road = palette::zone_colors()[3];
  road = mix(road, Color{0.25f, 0.2f, 0.3f, 1}, std::exp(-depth * 9));  // hazed far away
  bool dash = std::abs(across) < 0.012f && fract(z * 0.35f) < 0.5f;
  if (dash) road = mix(road, palette::kBone, 0.8f);
  c = mix(c, road, coverage(road_edge * depth * 1.1f));
  c = mix(c, palette::kInk, coverage((std::abs(road_edge) - 0.03f) * depth * 1.1f));
  // Heat haze along the horizon.
  return add(c, palette::kLavaGlow, 0.55f * std::exp(-depth / 0.015f));
}

}  // namespace

std::shared_ptr<gw::Texture> sequel_promo_picture() {
  gw::Rng rng(2);
  std::vector<Vec2> stars, embers;
  for (int i = 0; i < 70; ++i)
    stars.push_back({rng.float_from_to(0, kPromoPictureAspect), rng.float_from_to(0.6f, 1)});
  for (int i = 0; i < 40; ++i)
    embers.push_back({rng.float_from_to(0, kPromoPictureAspect), rng.float_from_to(0.36f, 0.9f)});
  auto tex = gw::Texture::make("promo_sequel", kWidth, kHeight);
  tex->repeat = false;
  for (int py = 0; py < kHeight; ++py)
    for (int px = 0; px < kWidth; ++px) {
      Vec2 p{(px + 0.5f) * kPixel, (py + 0.5f) * kPixel};
      Color c = p.y > kHorizon - 2 * kPixel ? mountains(p, sky(p, stars)) : ground(p);
      if (p.y < kHorizon + 2 * kPixel) c = mix(c, ground(p), coverage(p.y - kHorizon));
      // The flame behind the bike and the rider against the sun, with a warm halo.
      float flame = stroke(p, {0.22f, 0.56f}, {0.08f, 0.5f}, 0.004f + 0.1f * (0.22f - p.x));
      c = add(c, palette::kLavaGlow, 0.9f * coverage(flame) * smooth(0.05f, 0.2f, p.x));
      float rider = rider_silhouette(p);
      c = add(c, Color{1.0f, 0.62f, 0.3f, 1}, 0.6f * std::exp(-std::max(0.0f, rider) / 0.008f));
      c = mix(c, palette::kInk, coverage(rider));
      for (Vec2 e : embers) {
        float d = length(sub(p, e));
        if (d < 0.005f) c = add(c, palette::kLavaGlow, 1 - d / 0.005f);
      }
      // A soft darkening toward the corners keeps the eye in the middle.
      float dx = p.x / kPromoPictureAspect - 0.5f, dy = p.y - 0.5f;
      float vignette = 1 - 0.5f * (dx * dx + dy * dy);
      tex->set_pixel(px, py, {c.r * vignette, c.g * vignette, c.b * vignette, 1});
    }
  return tex;
}

}  // namespace content
