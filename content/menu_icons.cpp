/*
 * Builds the menu icons out of flat coloured pieces appended to the caller's part list, leaving
 * what is already in it alone. An icon is laid out around `at` in multiples of `s`, so one number
 * scales its whole outline. The z steps are fixed instead: a smaller z is nearer the viewer, and
 * marks such as a visor or keyhole are nudged that way to lie over the shape they cover. Icons
 * with an `on` flag show the off state in `off_mark`, as a cross beside the shape or a slash over
 * it. Nothing is kept between calls.
 */
#include "content/menu_icons.h"

#include <cmath>

#include "content/kit.h"

namespace content::menu_icons {

using gw::Color;
using gw::Vec3;
using namespace menu_kit;

namespace {

// Angles run counterclockwise from +x with y up, so 90 is the top; z is taken from the centre.
Vec3 at_angle(Vec3 centre, float radius, float degrees) {
  float a = degrees * gw::kDeg2Rad;
  return {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), centre.z};
}

// An arc of a circle as short strokes, from `from` to `to` degrees.
void arc(Parts& p, Vec3 centre, float radius, float from, float to, float width, Color c) {
  const int steps = 8;
  for (int i = 0; i < steps; ++i) {
    // Each stroke starts at the angle where the last one ended, so the chain has no gaps. `from`
    // may exceed `to`, which draws clockwise: 170 to -80 gives eight steps of -31.25 degrees.
    float a0 = from + (to - from) * i / steps, a1 = from + (to - from) * (i + 1) / steps;
    stroke(p, at_angle(centre, radius, a0), at_angle(centre, radius, a1), width, c);
  }
}

Vec3 off(Vec3 at, float x, float y, float z = 0) { return {at.x + x, at.y + y, at.z + z}; }

// Runs from lower left to upper right, one z step in front of `at`, so it has to cross a shape
// drawn at the depth of `at` itself.
void slash(Parts& p, Vec3 at, float s, Color c) {
  stroke(p, off(at, -0.42f * s, -0.42f * s, -0.01f), off(at, 0.42f * s, 0.42f * s, -0.01f),
         0.1f * s, c);
}

}  // namespace

void question(Parts& p, Vec3 at, float s, Color c) {
  Vec3 hook = off(at, 0, 0.16f * s);
  // Starts at the left, goes over the top and ends just right of the bottom; the stem begins at
  // that same -80 degree point, so the two must change together.
  arc(p, hook, 0.2f * s, 170, -80, 0.12f * s, c);
  stroke(p, at_angle(hook, 0.2f * s, -80), off(at, 0, -0.14f * s), 0.12f * s, c);
  circle(p, off(at, 0, -0.34f * s), 0.08f * s, c);
}

void helmet(Parts& p, Vec3 at, float s, Color c, Color visor) {
  circle(p, off(at, 0, 0.04f * s), 0.36f * s, c);
  rect(p, off(at, 0.02f * s, -0.26f * s), 0.62f * s, 0.2f * s, c);
  // Shifted right of the middle, which makes the helmet face right.
  round_rect(p, off(at, 0.14f * s, 0.0f, -0.01f), 0.46f * s, 0.18f * s, 0.08f * s, visor);
}

void podium(Parts& p, Vec3 at, float s, Color c, Color top) {
  const float w = 0.26f * s, base = -0.36f * s;
  const float heights[3] = {0.42f, 0.62f, 0.3f};
  const float xs[3] = {-w, 0, w};
  for (int i = 0; i < 3; ++i) {
    float h = heights[i] * s;
    // Centring each step at base + h / 2 stands all three on one line: at s = 1 the bottoms are at
    // -0.36 and the tops at 0.06, 0.26 and -0.06.
    rect(p, off(at, xs[i], base + h / 2), w * 0.92f, h, i == 1 ? top : c);
  }
  // A star over the winner's step.
  std::vector<gw::Vec2> star;
  for (int i = 0; i < 10; ++i) {
    // Even corners are the tips and odd ones the notches; starting at 90 degrees points the first
    // tip up.
    float r = (i % 2 ? 0.06f : 0.15f) * s, a = (90 + 36 * i) * gw::kDeg2Rad;
    star.push_back({r * std::cos(a), r * std::sin(a)});
  }
  // Fanned from its middle so the concave star fills: five thin triangles and a pentagon.
  for (int i = 0; i < 10; i += 2) {
    // Adding 9 rather than subtracting 1 keeps the index in range: the tip at 0 takes 9 as its
    // previous notch.
    int prev = (i + 9) % 10, next = (i + 1) % 10;
    p.push_back(kit::part(polygon({star[prev], star[i], star[next]}, top),
                          off(at, 0, 0.42f * s, -0.01f), Color::white()));
  }
  std::vector<gw::Vec2> inner;
  // The notches alone form the pentagon, whose sides are the bases of the five tip triangles.
  for (int i = 1; i < 10; i += 2) inner.push_back(star[i]);
  p.push_back(kit::part(polygon(inner, top), off(at, 0, 0.42f * s, -0.01f), Color::white()));
}

void speaker(Parts& p, Vec3 at, float s, Color c, bool on, Color off_mark) {
  // Sits left of the middle to leave room on the right for the sound waves or the cross.
  Vec3 body = off(at, -0.18f * s, 0);
  rect(p, off(body, -0.1f * s, 0), 0.16f * s, 0.26f * s, c);
  p.push_back(kit::part(polygon({{-0.04f * s, -0.13f * s},
                                 {0.16f * s, -0.32f * s},
                                 {0.16f * s, 0.32f * s},
                                 {-0.04f * s, 0.13f * s}},
                                c),
                        body, Color::white()));
  if (on) {
    arc(p, off(body, 0.12f * s, 0), 0.2f * s, -45, 45, 0.07f * s, c);
    arc(p, off(body, 0.12f * s, 0), 0.36f * s, -45, 45, 0.07f * s, c);
  } else {
    stroke(p, off(at, 0.14f * s, -0.14f * s), off(at, 0.38f * s, 0.14f * s), 0.08f * s, off_mark);
    stroke(p, off(at, 0.14f * s, 0.14f * s), off(at, 0.38f * s, -0.14f * s), 0.08f * s, off_mark);
  }
}

void film(Parts& p, Vec3 at, float s, Color c, bool on, Color off_mark) {
  // The off state moves the frame left to clear the cross: at s = 1 its right edge goes from 0.28
  // to 0.18, and the cross starts at 0.22.
  const Vec3 frame = on ? at : off(at, -0.1f * s, 0);
  const float w = 0.5f * s, h = 0.36f * s, t = 0.06f * s;
  rect(p, off(frame, 0, h / 2), w, t, c);
  rect(p, off(frame, 0, -h / 2), w, t, c);
  // The side bars are taller by one thickness so that they fill the corners the top and bottom
  // bars leave open.
  rect(p, off(frame, -w / 2, 0), t, h + t, c);
  rect(p, off(frame, w / 2, 0), t, h + t, c);
  p.push_back(
      kit::part(polygon({{-0.07f * s, -0.1f * s}, {0.11f * s, 0}, {-0.07f * s, 0.1f * s}}, c),
                frame, Color::white()));
  if (!on) {
    stroke(p, off(at, 0.22f * s, -0.14f * s), off(at, 0.46f * s, 0.14f * s), 0.08f * s, off_mark);
    stroke(p, off(at, 0.22f * s, 0.14f * s), off(at, 0.46f * s, -0.14f * s), 0.08f * s, off_mark);
  }
}

void notes(Parts& p, Vec3 at, float s, Color c, bool on, Color off_mark) {
  const float x0 = -0.2f * s, x1 = 0.2f * s, low = -0.24f * s, high = 0.34f * s;
  for (float x : {x0, x1}) {
    // The right note sits a little higher. The exact float comparison holds because `x` is a copy
    // of `x0` or `x1`.
    float y = x == x0 ? low : low + 0.08f * s;
    // A disc stretched sideways and tilted 20 degrees makes the oval note head.
    p.push_back(kit::part(disc(0.11f * s, c), off(at, x - 0.06f * s, y), Color::white(), {0, 0, 20},
                          {1.3f, 1, 1}));
    rect(p, off(at, x + 0.06f * s, (y + high) / 2 + 0.02f * s), 0.05f * s, high - y, c);
  }
  stroke(p, off(at, x0 + 0.06f * s, high), off(at, x1 + 0.06f * s, high + 0.08f * s), 0.1f * s, c);
  if (!on) slash(p, at, s, off_mark);
}

void shaking_frame(Parts& p, Vec3 at, float s, Color c, bool on, Color off_mark) {
  const float w = 0.5f * s, h = 0.38f * s, t = 0.08f * s;
  rect(p, off(at, 0, h / 2), w + t, t, c);
  rect(p, off(at, 0, -h / 2), w + t, t, c);
  rect(p, off(at, -w / 2, 0), t, h + t, c);
  rect(p, off(at, w / 2, 0), t, h + t, c);
  if (on) {
    // Three strokes a side make a zigzag outside the frame, mirrored by `side`.
    for (float side : {-1.0f, 1.0f}) {
      stroke(p, off(at, side * 0.36f * s, 0.14f * s), off(at, side * 0.42f * s, 0.06f * s),
             0.06f * s, c);
      stroke(p, off(at, side * 0.42f * s, 0.06f * s), off(at, side * 0.36f * s, -0.02f * s),
             0.06f * s, c);
      stroke(p, off(at, side * 0.36f * s, -0.02f * s), off(at, side * 0.42f * s, -0.1f * s),
             0.06f * s, c);
    }
  } else {
    slash(p, at, s, off_mark);
  }
}

void wheel(Parts& p, Vec3 at, float s, Color rim, Color spokes) {
  ring(p, at, 0.4f * s, 0.12f * s, rim);
  // Each bar passes through the hub, so six at 30 degree steps make twelve spokes.
  for (int i = 0; i < 6; ++i)
    rect(p, off(at, 0, 0, -0.005f), 0.04f * s, 0.72f * s, spokes, 30.0f * i);
  circle(p, off(at, 0, 0, -0.01f), 0.09f * s, rim);
  // Flames licking off the rim's top.
  for (int i = -2; i <= 2; ++i) {
    // The flames shrink and sit lower away from the middle, following the rim: at s = 1 the
    // heights are 0.12, 0.17, 0.22, 0.17 and 0.12. The turn of -8 degrees times i leans them
    // outward.
    float x = 0.14f * s * i, h = (0.22f - 0.05f * std::abs(i)) * s;
    p.push_back(kit::part(polygon({{-0.06f * s, 0}, {0.06f * s, 0}, {0, h}}, rim),
                          off(at, x, 0.4f * s - 0.04f * s * std::abs(i)), Color::white(),
                          {0, 0, -8.0f * i}));
  }
}

void padlock(Parts& p, Vec3 at, float s, Color body, Color mark) {
  arc(p, off(at, 0, 0.08f * s), 0.2f * s, 0, 180, 0.08f * s, body);
  round_rect(p, off(at, 0, -0.18f * s, -0.005f), 0.56f * s, 0.44f * s, 0.06f * s, body);
  circle(p, off(at, 0, -0.14f * s, -0.01f), 0.06f * s, mark);
  rect(p, off(at, 0, -0.24f * s, -0.01f), 0.05f * s, 0.14f * s, mark);
}

void globe(Parts& p, Vec3 at, float s, Color c) {
  ring(p, at, 0.36f * s, 0.07f * s, c);
  // The same ring squeezed to 0.45 of its width reads as a meridian; it is built as a part
  // directly to pass that scale.
  p.push_back(kit::part(kit::flat_ring(0.36f * s, 0.07f * s, 40, c), at, Color::white(), {},
                        {0.45f, 1, 1}));
  rect(p, at, 0.7f * s, 0.06f * s, c);
  rect(p, off(at, 0, 0.18f * s), 0.6f * s, 0.05f * s, c);
  rect(p, off(at, 0, -0.18f * s), 0.6f * s, 0.05f * s, c);
}

void pause_bars(Parts& p, Vec3 at, float s, Color c) {
  round_rect(p, off(at, -0.14f * s, 0), 0.16f * s, 0.56f * s, 0.04f * s, c);
  round_rect(p, off(at, 0.14f * s, 0), 0.16f * s, 0.56f * s, 0.04f * s, c);
}

void back_arrow(Parts& p, Vec3 at, float s, Color c) {
  p.push_back(
      kit::part(polygon({{-0.4f * s, 0}, {-0.05f * s, -0.3f * s}, {-0.05f * s, 0.3f * s}}, c), at,
                Color::white()));
  // The shaft starts 0.01 s inside the head, so no seam shows between them.
  rect(p, off(at, 0.15f * s, 0), 0.42f * s, 0.16f * s, c);
}

void power(Parts& p, Vec3 at, float s, Color c) {
  // Sweeps 300 degrees, past the full turn to 420 (the same as 60), leaving a 60 degree gap
  // centred on the top for the bar.
  arc(p, at, 0.3f * s, 120, 420, 0.1f * s, c);
  stroke(p, off(at, 0, 0.06f * s), off(at, 0, 0.4f * s), 0.1f * s, c);
}

void house(Parts& p, Vec3 at, float s, Color c) {
  p.push_back(
      kit::part(polygon({{-0.42f * s, 0.04f * s}, {0.42f * s, 0.04f * s}, {0, 0.4f * s}}, c), at,
                Color::white()));
  // The wall's top edge, -0.18 + 0.22 = 0.04, is the roof's base line; moving one means moving the
  // other.
  rect(p, off(at, 0, -0.18f * s), 0.56f * s, 0.44f * s, c);
}

void tap(Parts& p, Vec3 at, float s, Color c) {
  circle(p, at, 0.12f * s, c);
  ring(p, at, 0.26f * s, 0.05f * s, c);
  // Halves the alpha `c` already has, so the outer ring stays fainter than the inner one for a
  // translucent colour too.
  ring(p, at, 0.4f * s, 0.04f * s, alpha(c, c.a * 0.5f));
}

// Four parallel streaks, each rising 0.1 s from left to right; the last ends at the square's upper
// right corner.
void lava_wall(Parts& p, Vec3 at, float s, Color hot, Color deep) {
  rect(p, at, 0.8f * s, 0.8f * s, deep);
  for (int i = 0; i < 4; ++i)
    stroke(p, off(at, -0.4f * s, (-0.3f + 0.2f * i) * s, -0.01f),
           off(at, 0.4f * s, (-0.2f + 0.2f * i) * s, -0.01f), 0.06f * s, hot);
}

void flag(Parts& p, Vec3 at, float s, Color pole, Color cloth) {
  rect(p, off(at, -0.2f * s, 0), 0.07f * s, 0.8f * s, pole);
  p.push_back(kit::part(polygon({{0, 0}, {0.5f * s, -0.14f * s}, {0, -0.3f * s}}, cloth),
                        off(at, -0.17f * s, 0.38f * s), Color::white()));
  circle(p, off(at, 0.18f * s, -0.26f * s), 0.12f * s, pole);  // a skull at its foot
}

void heart(Parts& p, Vec3 at, float s, Color c) {
  p.push_back(kit::part(kit::flat_heart(0.8f * s, c), off(at, 0, -0.04f * s), Color::white()));
}

void hazard(Parts& p, Vec3 at, float s, Color c, Color mark) {
  p.push_back(
      kit::part(polygon({{-0.42f * s, -0.34f * s}, {0.42f * s, -0.34f * s}, {0, 0.4f * s}}, c), at,
                Color::white()));
  rect(p, off(at, 0, 0.02f * s, -0.01f), 0.08f * s, 0.3f * s, mark);
  // The dot's top is at -0.18 s and the bar's foot at -0.13 s, which keeps the two apart.
  rect(p, off(at, 0, -0.22f * s, -0.01f), 0.08f * s, 0.08f * s, mark);
}

void bomb(Parts& p, Vec3 at, float s, Color body, Color fuse) {
  circle(p, off(at, -0.04f * s, -0.06f * s), 0.32f * s, body);
  // Turned by -40 degrees so the neck leans right, toward the fuse.
  rect(p, off(at, 0.16f * s, 0.26f * s), 0.14f * s, 0.12f * s, body, -40);
  stroke(p, off(at, 0.2f * s, 0.3f * s), off(at, 0.34f * s, 0.42f * s), 0.05f * s, fuse);
  circle(p, off(at, 0.36f * s, 0.44f * s, -0.01f), 0.07f * s, fuse);
}

}  // namespace content::menu_icons
