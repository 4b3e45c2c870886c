#include "content/intro_logo.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace content {

namespace {

using gw::Color;
using gw::Vec2;

constexpr int kHeight = 256;
constexpr int kWidth = static_cast<int>(kHeight * kIntroLogoAspect);
// The letters are drawn in units of their cap height: the picture spans kUnits across and
// kUnits / kIntroLogoAspect up, with the baseline at kBaseline.
constexpr float kUnits = 7.0f;
constexpr float kBaseline = 0.55f;
constexpr float kSlant = 0.2f;       // x shift per unit of height: the letters lean forward
constexpr float kStroke = 0.105f;    // half the thickness of a letter's stroke
constexpr float kOutline = 0.05f;    // the crust around each letter
constexpr float kGlowFall = 0.1f;    // the glow's fall-off beyond the crust
constexpr float kLetterGap = 0.17f;  // space between two letters

struct Stroke {
  Vec2 a, b;
  float half = kStroke;
};

struct Letter {
  float width;
  std::vector<Stroke> strokes;  // in the letter's own frame: x from 0, y 0 (base) to 1 (cap)
};

// Block letters of straight strokes with round ends, so their joints round themselves.
std::vector<Letter> letters() {
  const float d = 0.06f;  // drips hang this far below the baseline and further
  return {
      {0.62f,
       {{{0.6f, 0.9f}, {0.1f, 0.9f}},
        {{0.1f, 0.9f}, {0.1f, 0.1f}},
        {{0.1f, 0.1f}, {0.6f, 0.1f}},
        {{0.6f, 0.1f}, {0.6f, 0.48f}},
        {{0.6f, 0.48f}, {0.36f, 0.48f}},
        {{0.3f, 0.1f}, {0.3f, -0.18f - d}, 0.05f}}},
      {0.62f,
       {{{0.1f, 0.1f}, {0.1f, 0.9f}},
        {{0.1f, 0.9f}, {0.6f, 0.9f}},
        {{0.6f, 0.9f}, {0.6f, 0.52f}},
        {{0.6f, 0.52f}, {0.1f, 0.52f}},
        {{0.32f, 0.52f}, {0.62f, 0.1f}}}},
      {0.2f, {{{0.1f, 0.1f}, {0.1f, 0.9f}}, {{0.1f, 0.1f}, {0.1f, -0.3f - d}, 0.055f}}},
      {0.8f,
       {{{0.1f, 0.1f}, {0.1f, 0.9f}},
        {{0.1f, 0.9f}, {0.4f, 0.46f}},
        {{0.4f, 0.46f}, {0.7f, 0.9f}},
        {{0.7f, 0.9f}, {0.7f, 0.1f}}}},
      {0.86f,
       {{{0.08f, 0.9f}, {0.24f, 0.1f}},
        {{0.24f, 0.1f}, {0.43f, 0.62f}},
        {{0.43f, 0.62f}, {0.62f, 0.1f}},
        {{0.62f, 0.1f}, {0.78f, 0.9f}},
        {{0.62f, 0.1f}, {0.62f, -0.12f - d}, 0.05f}}},
      {0.62f,
       {{{0.1f, 0.1f}, {0.1f, 0.9f}},
        {{0.6f, 0.1f}, {0.6f, 0.9f}},
        {{0.1f, 0.5f}, {0.6f, 0.5f}},
        {{0.1f, 0.1f}, {0.1f, -0.22f - d}, 0.055f}}},
      {0.56f,
       {{{0.1f, 0.1f}, {0.1f, 0.9f}},
        {{0.1f, 0.9f}, {0.55f, 0.9f}},
        {{0.1f, 0.5f}, {0.45f, 0.5f}},
        {{0.1f, 0.1f}, {0.55f, 0.1f}}}},
      {0.56f,
       {{{0.1f, 0.1f}, {0.1f, 0.9f}},
        {{0.1f, 0.9f}, {0.55f, 0.9f}},
        {{0.1f, 0.5f}, {0.45f, 0.5f}},
        {{0.1f, 0.1f}, {0.55f, 0.1f}},
        {{0.42f, 0.1f}, {0.42f, -0.34f - d}, 0.05f}}},
      {0.5f, {{{0.1f, 0.9f}, {0.1f, 0.1f}}, {{0.1f, 0.1f}, {0.52f, 0.1f}}}},
  };
}

float length(Vec2 a) { return std::sqrt(a.x * a.x + a.y * a.y); }

float stroke_distance(Vec2 p, const Stroke& s) {
  Vec2 pa{p.x - s.a.x, p.y - s.a.y}, ba{s.b.x - s.a.x, s.b.y - s.a.y};
  float h = std::clamp((pa.x * ba.x + pa.y * ba.y) / (ba.x * ba.x + ba.y * ba.y), 0.0f, 1.0f);
  return length({pa.x - ba.x * h, pa.y - ba.y * h}) - s.half;
}

Color mix(Color a, Color b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// The molten fill by height in the letter: deep red at the foot, orange, white-hot at the cap.
Color molten(float y) {
  const Color deep{0.62f, 0.06f, 0.02f, 1}, hot{1.0f, 0.45f, 0.05f, 1},
      white{1.0f, 0.93f, 0.62f, 1};
  return y < 0.5f ? mix(deep, hot, (y + 0.2f) / 0.7f) : mix(hot, white, (y - 0.5f) / 0.45f);
}

}  // namespace

std::shared_ptr<gw::Texture> intro_logo_picture() {
  // Letters placed along the line, centred, in picture units.
  struct Placed {
    float x0, x1;  // extent with room for the glow and the slant
    std::vector<Stroke> strokes;
  };
  std::vector<Letter> word = letters();
  float total = -kLetterGap;
  for (const Letter& l : word) total += l.width + kLetterGap;
  float x = (kUnits - total - kSlant) / 2;
  std::vector<Placed> placed;
  for (const Letter& l : word) {
    Placed p;
    p.x0 = x - 0.5f;
    p.x1 = x + l.width + kSlant + 0.5f;
    for (Stroke s : l.strokes) {
      s.a = {s.a.x + x, s.a.y};
      s.b = {s.b.x + x, s.b.y};
      p.strokes.push_back(s);
    }
    placed.push_back(std::move(p));
    x += l.width + kLetterGap;
  }

  auto tex = gw::Texture::make("intro_logo", kWidth, kHeight);
  tex->repeat = false;
  const float unit_per_px = kUnits / kWidth;
  const Color crust{0.11f, 0.035f, 0.03f, 1}, glow{1.0f, 0.32f, 0.04f, 1};
  for (int py = 0; py < kHeight; ++py) {
    const float y = (py + 0.5f) * unit_per_px - kBaseline;
    for (int px = 0; px < kWidth; ++px) {
      // Undo the slant, so the strokes are measured upright.
      const float ux = (px + 0.5f) * unit_per_px - kSlant * y;
      float d = 1e9f;
      for (const Placed& p : placed) {
        if (ux < p.x0 || ux > p.x1) continue;
        for (const Stroke& s : p.strokes) d = std::min(d, stroke_distance({ux, y}, s));
      }
      // Share of the pixel inside a boundary at distance e (antialiased over one pixel).
      auto inside = [&](float e) { return std::clamp(0.5f - (d - e) / unit_per_px, 0.0f, 1.0f); };
      Color c = glow;
      // Fades to nothing before the picture's edge, so the quad's border never shows.
      const float edge =
          std::min(std::min(px, kWidth - 1 - px), std::min(py, kHeight - 1 - py)) * unit_per_px;
      c.a = 0.55f * std::exp(-std::max(0.0f, d - kOutline) / kGlowFall) *
            std::clamp(edge / 0.2f, 0.0f, 1.0f);
      c = mix(c, crust, inside(kOutline));
      // A darker rim just inside the edge reads as the letters' thickness.
      Color fill = mix(molten(y), molten(y) * 0.6f, std::clamp((d + 0.035f) / 0.035f, 0.0f, 1.0f));
      fill.a = 1;
      c = mix(c, fill, inside(0));
      tex->set_pixel(px, py, c);
    }
  }
  tex->version++;
  return tex;
}

}  // namespace content
