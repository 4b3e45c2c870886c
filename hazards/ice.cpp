/*
 * Drives the spike through states held in `active` and `dead`: hidden until woken, then rising and
 * testing for bikes, then counting `dead` down to its destruction. `on_frame` runs the countdown
 * first and goes on to the wake, rise and catch steps only while `dead` is 0; `shatter` starts the
 * countdown.
 */
#include "hazards/ice.h"

#include <string>

#include "core/game_core.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace game {

namespace {
constexpr float kSprayRate = 50;  // ice particles per second while the spike rises
constexpr float kSinkSpeed = 1;   // units per second
constexpr float kMinShardSpeed = 2, kMaxShardSpeed = 5;  // times the push from the bike
constexpr float kMinShardSpin = 3, kMaxShardSpin = 10;

gw::RigidBody* shard_body(gw::GameObject& spike, int number) {
  gw::GameObject* shard = spike.find_child("ice" + std::to_string(number));
  return shard ? shard->get_component<gw::RigidBody>() : nullptr;
}
}  // namespace

void ice::visit_fields(gw::FieldVisitor& v) {
  v.field("active", active);
  v.field("_GM", controller);
  v.field("dead", dead);
  v.field("prt", prt);
}

void ice::on_first_run() {
  controller = find_game_core(scene());
  transform().set_euler_angles({0, rng().float_from_to(0, 360), 0});
  gw::Vec3 p = transform().position();
  transform().set_position({p.x, kHiddenDepth, p.z});
  prt = object().find_child("ice");
  set_spray(0);
}

void ice::set_spray(float rate) {
  if (auto* e = emitter_of(prt)) e->emission_rate = rate;
}

bool ice::run_shattered(float dt) {
  if (dead <= 0) return false;
  gw::Transform& t = transform();
  // `dead` starts at 5: the spike stands still until it reaches 2, then sinks 1 unit per second,
  // about 2 units in all.
  if (dead <= kSinkSeconds) t.translate({0, -kSinkSpeed * dt, 0});
  float before = dead;
  dead -= dt;
  // The shards freeze where they lie, and sink on with the spike.
  if (before >= kSinkSeconds && dead <= kSinkSeconds) {
    for (int n = kFirstShard; n <= kLastShard; ++n)
      if (auto* body = shard_body(object(), n)) body->is_kinematic = true;
  }
  if (dead <= 0) scene().destroy(&object());
  return true;
}

void ice::on_frame() {
  float dt = time().delta_time();
  run_shattered(dt);
  if (dead != 0) return;

  gw::Transform& t = transform();
  gw::GameObject* player = controller ? controller->player.get() : nullptr;
  // The signed gap also passes once the bike is beyond the spike; `active` keeps the spike rising
  // even if the player goes missing or backs away.
  if (player && t.position().x - player->transform().position().x < kWakeDistance) {
    if (!active) controller->s_play(controller->snd.s_ice_up);
    active = true;
  } else if (!active) {
    return;
  }

  gw::Vec3 p = t.position();
  if (p.y < 0) {
    t.set_position({p.x, p.y + kRiseSpeed * dt, p.z});
    set_spray(kSprayRate);
  } else {
    // A rise step can overshoot: from -0.05, a frame of 0.02 s ends at 0.11, and the next frame
    // sets it back to 0.
    t.set_position({p.x, 0, p.z});
    set_spray(0);
  }

  gw::Vec3 spike = t.position();
  for (gw::GameObject* bike : scene().find_all_with_tag("bike")) {
    if ((spike - bike->transform().position()).length() >= kCatchReach) continue;
    shatter(*bike);
    return;  // one bike per spike
  }
}

void ice::shatter(gw::GameObject& bike) {
  set_spray(0);
  // Points from the bike to the spike, so the shards fly away from the bike; at a distance of 0.5,
  // a factor of 4 gives 2 units per second.
  gw::Vec3 push = transform().position() - bike.transform().position();
  if (auto* moto = bike.get_component<RideBike>()) moto->kill(push);
  for (int n = kFirstShard; n <= kLastShard; ++n) {
    gw::RigidBody* body = shard_body(object(), n);
    float f = rng().float_from_to(kMinShardSpeed, kMaxShardSpeed);
    float u1 = rng().float_from_to(-1, 1);
    float u2 = rng().float_from_to(-1, 1);
    float u3 = rng().float_from_to(-1, 1);
    float w = rng().float_from_to(kMinShardSpin, kMaxShardSpin);
    // Tested after the draws, so a missing shard uses up as many random numbers as a present one.
    if (!body) continue;
    body->is_kinematic = false;
    body->velocity = push * f;
    body->angular_velocity = gw::Vec3{u1, u2, u3} * w;
  }
  dead = kShatterSeconds;
}

}  // namespace game
