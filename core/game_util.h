// Small helpers every game layer uses: frame-rate independent easing, angles in degrees, and
// showing or hiding designer references that may be empty.
#pragma once

#include <cmath>

#include "platform/math.h"
#include "platform/object.h"
#include "platform/render.h"

namespace game {

// The smoothing factor of every easing: frame time x a, limited to [0.001, 1] (upper limit
// first). v eases toward a target as v + (target - v) * line_cof(dt, a): frame-rate independent
// and never overshooting.
inline float line_cof(float dt, float a) {
  float k = dt * a;
  if (k > 1) k = 1;
  if (k < 0.001f) k = 0.001f;
  return k;
}

// Sine and cosine of an angle in degrees.
inline float sin_deg(float d) { return std::sin(d * gw::kDeg2Rad); }
inline float cos_deg(float d) { return std::cos(d * gw::kDeg2Rad); }

// Designer references may be left empty: an object is shown or hidden only when there is one.
inline void set_active(const gw::ObjRef& o, bool on) {
  if (o) o->set_active(on);
}
inline void deactivate(const gw::ObjRef& o) { set_active(o, false); }
// The particle emitter on an optional object, or null.
inline gw::ParticleEmitter* emitter_of(const gw::ObjRef& o) {
  return o ? o->get_component<gw::ParticleEmitter>() : nullptr;
}

}  // namespace game
