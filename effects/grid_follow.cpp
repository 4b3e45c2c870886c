/*
 * Moves its object to the target's x and z, rounded to whole steps, and keeps its own height.
 */
#include "effects/grid_follow.h"

#include <cmath>

#include "platform/object.h"

namespace content {

float grid_follow::snapped(float at, float step) {
  // A step of zero, below zero or NaN turns the rounding off.
  if (!(step > 0)) return at;
  return std::round(at / step) * step;
}

void grid_follow::visit_fields(gw::FieldVisitor& v) {
  v.field("target", target);
  v.field("step", step);
}

void grid_follow::follow() {
  if (!target) return;
  const gw::Vec3 t = target->transform().position();
  const gw::Vec3 p = transform().position();
  transform().set_position({snapped(t.x, step), p.y, snapped(t.z, step)});
}

}  // namespace content
