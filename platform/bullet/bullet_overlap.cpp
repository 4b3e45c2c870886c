// Exact overlap tests of two placed primitive shapes (box, sphere, capsule), for confirming
// trigger candidates. They only answer "do the shapes penetrate", which is much cheaper than
// Bullet's contact generation (no penetration depth, no contact points). Touching counts as
// apart.
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/bullet/bullet_world.h"

namespace gw {

namespace {

float at(const Vec3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

// Squared distance between segments p0-p1 and q0-q1 (either may be a point).
float segment_distance2(Vec3 p0, Vec3 p1, Vec3 q0, Vec3 q1) {
  const float eps = 1e-12f;
  Vec3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
  float a = dot(d1, d1), e = dot(d2, d2), f = dot(d2, r);
  float s = 0, t = 0;
  if (a <= eps && e <= eps) return dot(r, r);
  if (a <= eps) {
    t = clampf(f / e, 0, 1);
  } else {
    float c = dot(d1, r);
    if (e <= eps) {
      s = clampf(-c / a, 0, 1);
    } else {
      float b = dot(d1, d2), denom = a * e - b * b;
      s = denom > eps ? clampf((b * f - c * e) / denom, 0, 1) : 0;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = clampf(-c / a, 0, 1);
      } else if (t > 1) {
        t = 1;
        s = clampf((b - c) / a, 0, 1);
      }
    }
  }
  Vec3 gap = (p0 + d1 * s) - (q0 + d2 * t);
  return dot(gap, gap);
}

float point_box_distance2(Vec3 p, const PlacedShape& b) {
  Vec3 d = p - b.center;
  float sum = 0;
  for (int i = 0; i < 3; ++i) {
    float out = std::fabs(dot(d, b.axis[i])) - at(b.half, i);
    if (out > 0) sum += out * out;
  }
  return sum;
}

bool round_box(const PlacedShape& r, const PlacedShape& b) {
  float r2 = r.radius * r.radius;
  auto f = [&](float t) { return point_box_distance2(lerp(r.p0, r.p1, t), b); };
  Vec3 seg = r.p1 - r.p0;
  if (dot(seg, seg) < 1e-12f) return f(0) < r2;
  // The distance from a point moving along a segment to a convex box is convex in the
  // segment parameter: a golden-section search finds its minimum.
  const float k = 0.6180339887f;
  float lo = 0, hi = 1;
  float x1 = hi - k * (hi - lo), x2 = lo + k * (hi - lo);
  float f1 = f(x1), f2 = f(x2);
  for (int i = 0; i < 40; ++i) {
    if (f1 < r2 || f2 < r2) return true;
    if (f1 < f2) {
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = hi - k * (hi - lo);
      f1 = f(x1);
    } else {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = lo + k * (hi - lo);
      f2 = f(x2);
    }
  }
  return std::min({f1, f2, f(0), f(1)}) < r2;
}

// Separating-axis test of two oriented boxes: the 3 + 3 face normals and 9 edge crossings.
bool box_box(const PlacedShape& a, const PlacedShape& b) {
  // AbsR carries a small epsilon for the edge axes: nearly parallel edges give a nearly zero
  // cross product, which must not pass for a separating axis. The face axes use it unpadded,
  // so that boxes touching face to face count as apart.
  float R[3][3], R0[3][3], AbsR[3][3];
  const float eps = 1e-6f;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      R[i][j] = dot(a.axis[i], b.axis[j]);
      R0[i][j] = std::fabs(R[i][j]);
      AbsR[i][j] = R0[i][j] + eps;
    }
  Vec3 d = b.center - a.center;
  float t[3] = {dot(d, a.axis[0]), dot(d, a.axis[1]), dot(d, a.axis[2])};
  const float ea[3] = {a.half.x, a.half.y, a.half.z};
  const float eb[3] = {b.half.x, b.half.y, b.half.z};
  for (int i = 0; i < 3; ++i) {
    float rb = eb[0] * R0[i][0] + eb[1] * R0[i][1] + eb[2] * R0[i][2];
    if (std::fabs(t[i]) >= ea[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    float ra = ea[0] * R0[0][j] + ea[1] * R0[1][j] + ea[2] * R0[2][j];
    float tj = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
    if (std::fabs(tj) >= ra + eb[j]) return false;
  }
  for (int i = 0; i < 3; ++i) {
    int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      float ra = ea[i1] * AbsR[i2][j] + ea[i2] * AbsR[i1][j];
      float rb = eb[j1] * AbsR[i][j2] + eb[j2] * AbsR[i][j1];
      float tl = std::fabs(t[i2] * R[i1][j] - t[i1] * R[i2][j]);
      if (tl >= ra + rb) return false;
    }
  }
  return true;
}

}  // namespace

bool place_shape(const btCollisionShape* s, const btTransform& t, PlacedShape* out) {
  *out = PlacedShape{};
  out->center = from_bt(t.getOrigin());
  const btMatrix3x3& r = t.getBasis();
  for (int i = 0; i < 3; ++i) out->axis[i] = from_bt(r.getColumn(i));
  switch (s->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      out->box = true;
      out->half = from_bt(static_cast<const btBoxShape*>(s)->getHalfExtentsWithMargin());
      break;
    case SPHERE_SHAPE_PROXYTYPE:
      out->p0 = out->p1 = out->center;
      out->radius = static_cast<const btSphereShape*>(s)->getRadius();
      break;
    case CAPSULE_SHAPE_PROXYTYPE: {
      auto* c = static_cast<const btCapsuleShape*>(s);
      Vec3 h = out->axis[c->getUpAxis()] * c->getHalfHeight();
      out->p0 = out->center - h;
      out->p1 = out->center + h;
      out->radius = c->getRadius();
      break;
    }
    default:
      return false;
  }
  out->valid = true;
  return true;
}

bool shapes_overlap(const PlacedShape& a, const PlacedShape& b) {
  if (!a.valid || !b.valid) return false;
  if (a.box && b.box) return box_box(a, b);
  if (a.box) return round_box(b, a);
  if (b.box) return round_box(a, b);
  float r = a.radius + b.radius;
  return segment_distance2(a.p0, a.p1, b.p0, b.p1) < r * r;
}

}  // namespace gw
