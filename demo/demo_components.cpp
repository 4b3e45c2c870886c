/*
 * Small components that animate and drive a demo scene: steady spinning, circling with a bob,
 * dropping crates, counting bodies that enter a trigger, and rendering a camera to a screen at
 * intervals. Each works on its own object and the references in its fields, without calling the
 * others. Motion is recomputed every frame, while the dropper keeps a timer and a list of its live
 * crates.
 */
#include "demo/demo_components.h"

#include <cmath>
#include <string>

#include "platform/input.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace content {

using gw::Quat;
using gw::Vec3;

void demo_spin::visit_fields(gw::FieldVisitor& v) {
  v.field("degrees_per_second", degrees_per_second);
}

void demo_spin::on_frame() {
  float dt = time().delta_time();
  // Scaled by the frame time, so speed does not depend on frame rate: 90 degrees per second over
  // 1/60 s adds 1.5 degrees.
  Vec3 d = degrees_per_second * dt;
  auto& t = transform();
  t.set_local_rotation(t.local_rotation() * Quat::euler(d));
}

void demo_orbit::visit_fields(gw::FieldVisitor& v) {
  v.field("centre", centre);
  v.field("radius", radius);
  v.field("degrees_per_second", degrees_per_second);
  v.field("phase", phase);
  v.field("bob_height", bob_height);
  v.field("bob_rate", bob_rate);
}

void demo_orbit::on_frame() {
  // The position follows from total time rather than from the last frame, so errors do not add up.
  // The phase shifts both circle and bob: at time 0 a phase of 90 puts the object at radius along
  // z and at full bob_height.
  double t = time().time_since_start();
  float a = (phase + gw::wave_degrees(t, degrees_per_second)) * gw::kDeg2Rad;
  // bob_rate is in radians per second, unlike the degrees used for the circle.
  float bob = bob_height * static_cast<float>(std::sin(t * bob_rate + phase * gw::kDeg2Rad));
  transform().set_local_position(centre + Vec3{std::cos(a) * radius, bob, std::sin(a) * radius});
}

void demo_dropper::visit_fields(gw::FieldVisitor& v) {
  v.field("crate", crate);
  v.field("initial", initial);
  v.field("max_crates", max_crates);
  v.field("interval", interval);
  v.field("drop_height", drop_height);
  v.field("spread", spread);
}

void demo_dropper::on_first_run() {
  // Goes through the same limit as later drops: with initial 12 and max_crates 10, the first two
  // are removed again.
  for (int i = 0; i < initial; ++i) drop();
}

void demo_dropper::on_frame() {
  timer_ += time().delta_time();
  bool tapped = input().button_down(0);
  if (timer_ >= interval || tapped) {
    // A tap restarts the interval too, and a long frame still gives one drop, since the excess
    // time is discarded.
    timer_ = 0;
    drop();
  }
}

void demo_dropper::drop() {
  if (!crate) return;
  // Forget crates destroyed elsewhere, then make room.
  std::vector<gw::ObjRef> alive;
  for (auto& r : live_)
    if (r) alive.push_back(r);
  live_ = std::move(alive);
  // Uses >= to leave room for the crate about to be added: with a limit of 3 and 3 alive, the
  // oldest goes. The empty test ends the loop when the limit is 0 or less.
  while (static_cast<int>(live_.size()) >= max_crates && !live_.empty()) {
    scene().destroy(live_.front().get());
    live_.erase(live_.begin());
  }
  gw::Rng& r = rng();
  Vec3 at = transform().position() + Vec3{r.float_from_to(-spread, spread),
                                          drop_height + r.float_from_to(0, 1.5f),
                                          r.float_from_to(-spread, spread)};
  Quat turn = Quat::euler(r.float_from_to(0, 360), r.float_from_to(0, 360), 0);
  gw::GameObject* copy = scene().instantiate(*crate, at, turn);
  if (auto* body = copy->get_component<gw::RigidBody>())
    body->angular_velocity = {r.float_from_to(-2, 2), r.float_from_to(-2, 2), 0};
  live_.push_back(copy);
  ++dropped_;
}

void demo_pad::visit_fields(gw::FieldVisitor& v) {
  v.field("label", label);
  v.field("sparks", sparks);
  v.field("burst", burst);
  v.field("count", count);
}

// Replaces the label's initial text with the count before anything has landed.
void demo_pad::on_first_run() { show(); }

void demo_pad::on_trigger_enter(gw::Collider& other) {
  // Colliders without a body are ignored. A body that leaves and enters again counts twice.
  if (!other.attached_body()) return;
  ++count;
  show();
  if (sparks)
    if (auto* em = sparks->get_component<gw::ParticleEmitter>()) em->emit(burst);
}

void demo_pad::show() {
  if (!label) return;
  if (auto* t = label->get_component<gw::TextMesh>())
    t->text = "landed <color=#ffd24a><b>" + std::to_string(count) + "</b></color>";
}

void demo_monitor::visit_fields(gw::FieldVisitor& v) { v.field("every_frames", every_frames); }

void demo_monitor::copy_extra_from(const gw::Component& src) {
  // The field list leaves screen out, so it is carried over here. The cast is unchecked: src must
  // be a demo_monitor.
  screen = static_cast<const demo_monitor&>(src).screen;
}

void demo_monitor::on_late_frame() {
  auto* cam = get_component<gw::Camera>();
  if (!cam || !screen || every_frames <= 0) return;
  // With every_frames 4 this renders on frames 1, 5 and 9. A remainder by 1 is always 0, hence the
  // separate test for every frame.
  if (time().frame_count() % static_cast<uint64_t>(every_frames) == 1 || every_frames == 1)
    cam->render_once_to(screen);
}

}  // namespace content
