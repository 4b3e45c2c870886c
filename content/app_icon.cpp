// The icon is worked out per sample in the unit square, so every size is the same picture and
// small sizes stay smooth; nothing here is random, so the icon files repeat from build to build.
#include "content/app_icon.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

struct Rgba {
  float r, g, b, a;
};

// Paints `top` over `under` with the top's own coverage.
Rgba over(Rgba under, Rgba top) {
  float a = top.a + under.a * (1 - top.a);
  if (a <= 0) return {0, 0, 0, 0};
  auto mix = [&](float t, float u) { return (t * top.a + u * under.a * (1 - top.a)) / a; };
  return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

Rgba lerp(Rgba a, Rgba b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

constexpr float kPi = 3.14159265f;

// The picture at one point, x and y from -1 to 1 with y up.
Rgba sample(float x, float y) {
  float r = std::sqrt(x * x + y * y);
  float angle = std::atan2(y, x);
  Rgba px{0, 0, 0, 0};

  // The fire: hot yellow at the hub to deep red at the rim, its edge licking outward in
  // flames that lean to the upper right.
  float lick = 0.06f * std::sin(angle * 9 + 1.3f) + 0.04f * std::sin(angle * 5 - 0.4f);
  float fire_edge = 0.87f + lick + 0.04f * std::max(0.0f, y + x * 0.5f);  // inside the square
  if (r < fire_edge) {
    Rgba hot{1.0f, 0.86f, 0.32f, 1}, deep{0.78f, 0.12f, 0.04f, 1};
    px = over(px, lerp(hot, deep, r / fire_edge));
  }

  // The tyre: a near-black ring with square tread blocks on its outside.
  float tread = std::fmod(angle + kPi, 2 * kPi / 18) < (2 * kPi / 18) * 0.55f ? 0.045f : 0.0f;
  if (r > 0.50f && r < 0.68f + tread) {
    float shine = 0.5f + 0.5f * std::cos(angle - 2.2f);  // light from the upper left
    px = over(px, lerp(Rgba{0.07f, 0.06f, 0.07f, 1}, Rgba{0.24f, 0.22f, 0.24f, 1}, shine * 0.6f));
  }
  // The rim inside the tyre.
  if (r > 0.45f && r <= 0.50f) px = over(px, Rgba{0.85f, 0.80f, 0.72f, 1});

  // Six spokes and the hub, bone-pale.
  if (r <= 0.45f) {
    for (int i = 0; i < 6; ++i) {
      float a = i * kPi / 3 + 0.3f;
      float along = x * std::cos(a) + y * std::sin(a);
      float across = -x * std::sin(a) + y * std::cos(a);
      if (along > 0 && std::fabs(across) < 0.04f) px = over(px, Rgba{0.90f, 0.85f, 0.76f, 1});
    }
  }
  if (r < 0.15f) px = over(px, Rgba{0.90f, 0.85f, 0.76f, 1});
  if (r < 0.07f) px = over(px, Rgba{0.25f, 0.10f, 0.06f, 1});
  return px;
}

}  // namespace

std::shared_ptr<gw::Texture> draw_app_icon(int size) {
  size = std::clamp(size, 1, 1024);
  auto icon = gw::Texture::make("app_icon", size, size);
  constexpr int kSub = 4;
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < kSub; ++sy) {
        for (int sx = 0; sx < kSub; ++sx) {
          float x = ((px + (sx + 0.5f) / kSub) / size) * 2 - 1;
          float y = ((py + (sy + 0.5f) / kSub) / size) * 2 - 1;  // row 0 is the bottom
          Rgba s = sample(x, y);
          // Colours are summed weighted by coverage, so edges do not darken.
          r += s.r * s.a;
          g += s.g * s.a;
          b += s.b * s.a;
          a += s.a;
        }
      }
      auto byte = [](float v) {
        return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
      };
      uint8_t* out = icon->rgba.data() + (static_cast<size_t>(py) * size + px) * 4;
      out[0] = byte(a > 0 ? r / a : 0);
      out[1] = byte(a > 0 ? g / a : 0);
      out[2] = byte(a > 0 ? b / a : 0);
      out[3] = byte(a / (kSub * kSub));
    }
  }
  return icon;
}

}  // namespace content
