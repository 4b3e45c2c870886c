// Procedural textures made in code (RGBA8, row 0 at the bottom): flat colours, gradients,
// value noise, a soft spot for particles and blob shadows, and checkers.
#include <algorithm>
#include <cmath>

#include "platform/meshes.h"

namespace gw::textures {
namespace {

// Both sides are raised to at least 1, so a size of 0 or less gives a one-pixel texture and the
// callers can divide by the width and height.
std::shared_ptr<Texture> blank(const char* name, int w, int h) {
  auto t = std::make_shared<Texture>();
  t->name = name;
  t->width = std::max(1, w);
  t->height = std::max(1, h);
  // The cast comes first so that the byte count is multiplied in size_t and not in int.
  t->rgba.assign(static_cast<size_t>(t->width) * t->height * 4, 255);
  return t;
}

// A well-mixed integer hash of a lattice point and the seed, mapped to [0, 1].
float lattice(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^
               seed * 0xcb1ab31fu;
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  // The low 24 bits fit a float exactly, and dividing by their largest value lets the result reach
  // 1 but never pass it.
  return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffffu);
}

float smooth(float t) { return t * t * (3 - 2 * t); }

}  // namespace

std::shared_ptr<Texture> solid(Color c, int size) {
  auto t = blank("solid", size, size);
  for (int y = 0; y < t->height; ++y)
    for (int x = 0; x < t->width; ++x) t->set_pixel(x, y, c);
  return t;
}

std::shared_ptr<Texture> gradient(Color bottom, Color top, int w, int h) {
  auto t = blank("gradient", w, h);
  for (int y = 0; y < t->height; ++y) {
    // Dividing by height - 1 puts the pure top colour on the last row; a single row takes the
    // bottom colour instead of dividing by zero.
    float f = t->height > 1 ? static_cast<float>(y) / (t->height - 1) : 0;
    Color c = lerp(bottom, top, f);
    for (int x = 0; x < t->width; ++x) t->set_pixel(x, y, c);
  }
  t->repeat = false;
  return t;
}

std::shared_ptr<Texture> noise(Color a, Color b, int size, float cell, uint32_t seed) {
  auto t = blank("noise", size, size);
  // The lattice wraps around the texture's edge so that the picture tiles without a seam.
  int period = std::max(2, static_cast<int>(std::lround(t->width / std::max(cell, 1.0f))));
  // A whole number of cells has to fit, so the cell size is only approximate: size 64 with cell 10
  // gives a period of 6, and cells about 10.7 pixels wide.
  float step = static_cast<float>(period) / t->width;
  for (int y = 0; y < t->height; ++y) {
    for (int x = 0; x < t->width; ++x) {
      float fx = x * step, fy = y * step;
      int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
      float tx = smooth(fx - ix), ty = smooth(fy - iy);
      int x0 = ix % period, x1 = (ix + 1) % period, y0 = iy % period, y1 = (iy + 1) % period;
      float top = lattice(x0, y1, seed) * (1 - tx) + lattice(x1, y1, seed) * tx;
      float bot = lattice(x0, y0, seed) * (1 - tx) + lattice(x1, y0, seed) * tx;
      t->set_pixel(x, y, lerp(a, b, bot * (1 - ty) + top * ty));
    }
  }
  return t;
}

std::shared_ptr<Texture> soft_spot(int size) {
  auto t = blank("soft_spot", size, size);
  float r = t->width * 0.5f;
  for (int y = 0; y < t->height; ++y) {
    for (int x = 0; x < t->width; ++x) {
      float dx = (x + 0.5f - r) / r, dy = (y + 0.5f - r) / r;
      float d = std::sqrt(dx * dx + dy * dy);
      // Without the clamp the corners would show again: there d nears 1.41, where the unclamped
      // curve would give an alpha of about 0.66.
      float alpha = 1 - smooth(clampf(d, 0, 1));
      t->set_pixel(x, y, Color{1, 1, 1, alpha});
    }
  }
  t->repeat = false;
  return t;
}

std::shared_ptr<Texture> checker(Color a, Color b, int size, int cells) {
  auto t = blank("checker", size, size);
  cells = std::max(1, cells);
  for (int y = 0; y < t->height; ++y) {
    for (int x = 0; x < t->width; ++x) {
      // Multiplying before dividing spreads uneven cells over the full width: 8 pixels in 3 cells
      // give runs of 3, 3 and 2.
      int cx = x * cells / t->width, cy = y * cells / t->height;
      t->set_pixel(x, y, (cx + cy) % 2 == 0 ? a : b);
    }
  }
  t->filter_linear = false;
  return t;
}

}  // namespace gw::textures
