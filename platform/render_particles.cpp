// Particle simulation. It runs headless as well, so emitters count what they emit in tests and
// state dumps; the render backend only draws the particles that live here.
#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/render.h"

namespace gw {

namespace {

// A unit direction within `cone_deg` degrees of +y, uniform over the spherical cap.
Vec3 cone_direction(float cone_deg, Rng& rng) {
  float cone = clampf(std::isfinite(cone_deg) ? cone_deg : 0.0f, 0.0f, 180.0f) * kDeg2Rad;
  float cos_min = std::cos(cone);
  float c = 1.0f - rng.unit() * (1.0f - cos_min);
  float s = std::sqrt(std::max(0.0f, 1.0f - c * c));
  float phi = rng.float_from_to(0.0f, 2.0f * kPi);
  return {s * std::cos(phi), c, s * std::sin(phi)};
}

// A point uniformly inside a ball of the given radius.
Vec3 in_ball(float radius, Rng& rng) {
  if (!(radius > 0.0f)) return {};
  float z = rng.float_from_to(-1.0f, 1.0f);
  float phi = rng.float_from_to(0.0f, 2.0f * kPi);
  float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
  float r = radius * std::cbrt(rng.unit());
  return Vec3{s * std::cos(phi), z, s * std::sin(phi)} * r;
}

float finite_or(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

}  // namespace

void ParticleEmitter::emit(int count) {
  if (count <= 0) return;
  int room = std::max(0, max_particles - alive_count());
  int n = std::min(count, room);
  Rng& rng = scene().engine().fx_rng();
  for (int i = 0; i < n; ++i) spawn(rng);
}

void ParticleEmitter::spawn(Rng& rng) {
  if (alive_count() >= max_particles) return;
  Particle p;
  Vec3 dir = cone_direction(cone_angle, rng);
  Vec3 offset = in_ball(sphere_radius, rng);
  float spread = finite_or(speed_spread, 0.0f);
  float speed = finite_or(start_speed, 0.0f) * (1.0f + spread * rng.unit());
  if (space == SimulationSpace::World) {
    const Transform& t = transform();
    Quat r = t.rotation();
    p.position = t.position() + r * offset;
    p.velocity = (r * dir) * speed;
  } else {
    p.position = offset;
    p.velocity = dir * speed;
  }
  p.color = start_color;
  p.size = finite_or(start_size, 0.0f);
  p.lifetime = finite_or(lifetime, 0.0f);
  particles_.push_back(p);
  ++emitted_;
}

void ParticleEmitter::simulate(float dt, Rng& rng) {
  if (!(dt > 0.0f) || !std::isfinite(dt)) return;

  Vec3 g = physics().gravity * finite_or(gravity, 0.0f);
  if (space == SimulationSpace::Local) g = transform().rotation().inverse() * g;
  float size0 = finite_or(start_size, 0.0f);
  float end_factor = finite_or(end_size_factor, 1.0f);

  for (auto& p : particles_) {
    p.age += dt;
    p.velocity += g * dt;
    p.position += p.velocity * dt;
    float k = p.lifetime > 0 ? clampf(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
    p.size = size0 * (1.0f + (end_factor - 1.0f) * k);
    p.color = start_color;
    if (fade_out) p.color.a = start_color.a * (1.0f - k);
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());

  if (pending_burst_ > 0) {
    int n = pending_burst_;
    pending_burst_ = 0;
    for (int i = 0; i < n && alive_count() < max_particles; ++i) spawn(rng);
  }

  float rate = finite_or(emission_rate, 0.0f);
  if (rate <= 0.0f) {
    accumulator_ = 0;
    return;
  }
  // Bounded so an absurd rate cannot spin here: more than the cap could never be born anyway.
  accumulator_ = std::min(accumulator_ + rate * dt, static_cast<float>(max_particles) + 1.0f);
  while (accumulator_ >= 1.0f) {
    accumulator_ -= 1.0f;
    if (alive_count() >= max_particles) {
      // Full: what could not be born is dropped rather than saved up for a later flood.
      accumulator_ = std::fmod(accumulator_, 1.0f);
      break;
    }
    spawn(rng);
  }
}

}  // namespace gw
