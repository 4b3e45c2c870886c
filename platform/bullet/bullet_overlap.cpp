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

// A shape in world space: a box (centre, axes, half extents) or a "round" shape, the points
// within `radius` of the segment p0-p1 (a sphere has p0 == p1).
struct Placed {
  bool box = false;
  btVector3 center;
  btVector3 axis[3];
  btVector3 half;
  btVector3 p0, p1;
  btScalar radius = 0;
};

bool place(const btCollisionShape* s, const btTransform& t, Placed* out) {
  out->center = t.getOrigin();
  const btMatrix3x3& r = t.getBasis();
  for (int i = 0; i < 3; ++i) out->axis[i] = r.getColumn(i);
  switch (s->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      out->box = true;
      out->half = static_cast<const btBoxShape*>(s)->getHalfExtentsWithMargin();
      return true;
    case SPHERE_SHAPE_PROXYTYPE:
      out->p0 = out->p1 = out->center;
      out->radius = static_cast<const btSphereShape*>(s)->getRadius();
      return true;
    case CAPSULE_SHAPE_PROXYTYPE: {
      auto* c = static_cast<const btCapsuleShape*>(s);
      btVector3 h = out->axis[c->getUpAxis()] * c->getHalfHeight();
      out->p0 = out->center - h;
      out->p1 = out->center + h;
      out->radius = c->getRadius();
      return true;
    }
    default:
      return false;
  }
}

// Squared distance between segments p0-p1 and q0-q1 (either may be a point).
btScalar segment_distance2(const btVector3& p0, const btVector3& p1, const btVector3& q0,
                           const btVector3& q1) {
  const btScalar eps = 1e-12f;
  btVector3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
  btScalar a = d1.dot(d1), e = d2.dot(d2), f = d2.dot(r);
  btScalar s = 0, t = 0;
  if (a <= eps && e <= eps) return r.length2();
  if (a <= eps) {
    t = btClamped(f / e, btScalar(0), btScalar(1));
  } else {
    btScalar c = d1.dot(r);
    if (e <= eps) {
      s = btClamped(-c / a, btScalar(0), btScalar(1));
    } else {
      btScalar b = d1.dot(d2), denom = a * e - b * b;
      s = denom > eps ? btClamped((b * f - c * e) / denom, btScalar(0), btScalar(1)) : 0;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = btClamped(-c / a, btScalar(0), btScalar(1));
      } else if (t > 1) {
        t = 1;
        s = btClamped((b - c) / a, btScalar(0), btScalar(1));
      }
    }
  }
  return ((p0 + d1 * s) - (q0 + d2 * t)).length2();
}

btScalar point_box_distance2(const btVector3& p, const Placed& b) {
  btVector3 d = p - b.center;
  btScalar sum = 0;
  for (int i = 0; i < 3; ++i) {
    btScalar out = std::fabs(d.dot(b.axis[i])) - b.half[i];
    if (out > 0) sum += out * out;
  }
  return sum;
}

bool round_box(const Placed& r, const Placed& b) {
  btScalar r2 = r.radius * r.radius;
  auto f = [&](btScalar t) { return point_box_distance2(r.p0.lerp(r.p1, t), b); };
  if ((r.p1 - r.p0).length2() < 1e-12f) return f(0) < r2;
  // The distance from a point moving along a segment to a convex box is convex in the
  // segment parameter: a golden-section search finds its minimum.
  const btScalar k = 0.6180339887f;
  btScalar lo = 0, hi = 1;
  btScalar x1 = hi - k * (hi - lo), x2 = lo + k * (hi - lo);
  btScalar f1 = f(x1), f2 = f(x2);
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
bool box_box(const Placed& a, const Placed& b) {
  // AbsR carries a small epsilon for the edge axes: nearly parallel edges give a nearly zero
  // cross product, which must not pass for a separating axis. The face axes use it unpadded,
  // so that boxes touching face to face count as apart.
  btScalar R[3][3], R0[3][3], AbsR[3][3];
  const btScalar eps = 1e-6f;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      R[i][j] = a.axis[i].dot(b.axis[j]);
      R0[i][j] = std::fabs(R[i][j]);
      AbsR[i][j] = R0[i][j] + eps;
    }
  btVector3 d = b.center - a.center;
  btScalar t[3] = {d.dot(a.axis[0]), d.dot(a.axis[1]), d.dot(a.axis[2])};
  const btVector3& ea = a.half;
  const btVector3& eb = b.half;
  for (int i = 0; i < 3; ++i) {
    btScalar rb = eb[0] * R0[i][0] + eb[1] * R0[i][1] + eb[2] * R0[i][2];
    if (std::fabs(t[i]) >= ea[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    btScalar ra = ea[0] * R0[0][j] + ea[1] * R0[1][j] + ea[2] * R0[2][j];
    btScalar tj = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
    if (std::fabs(tj) >= ra + eb[j]) return false;
  }
  for (int i = 0; i < 3; ++i) {
    int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      btScalar ra = ea[i1] * AbsR[i2][j] + ea[i2] * AbsR[i1][j];
      btScalar rb = eb[j1] * AbsR[i][j2] + eb[j2] * AbsR[i][j1];
      btScalar tl = std::fabs(t[i2] * R[i1][j] - t[i1] * R[i2][j]);
      if (tl >= ra + rb) return false;
    }
  }
  return true;
}

}  // namespace

bool shapes_overlap(const btCollisionShape* sa, const btTransform& ta, const btCollisionShape* sb,
                    const btTransform& tb) {
  Placed a, b;
  if (!place(sa, ta, &a) || !place(sb, tb, &b)) return false;
  if (a.box && b.box) return box_box(a, b);
  if (a.box) return round_box(b, a);
  if (b.box) return round_box(a, b);
  btScalar r = a.radius + b.radius;
  return segment_distance2(a.p0, a.p1, b.p0, b.p1) < r * r;
}

}  // namespace gw
