#include "enemies/zombe.h"

#include <cmath>

#include "bike/motobike.h"
#include "core/game_core.h"
#include "platform/animation.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace game {

namespace {

gw::Animator* animator_of(const gw::GameObject& o) { return o.get_component<gw::Animator>(); }

// A uniform draw in [-1, 1] per axis, the middle one in [0, 1] when `up` is set: a throw that
// never goes into the ground.
gw::Vec3 scatter(gw::Rng& rng, bool up) {
  float a = rng.float_from_to(-1, 1);
  float b = up ? rng.float_from_to(0, 1) : rng.float_from_to(-1, 1);
  float c = rng.float_from_to(-1, 1);
  return {a, b, c};
}

}  // namespace

void zombe::visit_fields(gw::FieldVisitor& v) {
  v.field("_GZ", ground_zones);
  v.field("GROUND", GROUND);
  v.field("WALL", WALL);
  v.field("blood", blood);
  v.field("_GM", controller);
  v.field("speed", speed, {0, 100});
  v.field("rider", rider);
  v.field("move_dir", move_dir);
  v.field("dead_t", dead_t);
  v.field("height", height, {0, 100});
  v.field("run_timer", run_timer);
  v.field("parts", parts);
}

void zombe::on_first_run() {
  transform().set_euler_angles({0, rng().float_from_to(0, 360), 0});
  gw::GameObject* ground = scene().find("GROUND");
  GROUND = ground;
  ground_zones = ground ? ground->get_component<GROUND_zones>() : nullptr;
  WALL = scene().find("WALL");
  controller = find_game_core(scene());
  if (controller && controller->player)
    if (auto* bike = controller->player->get_component<motobike>()) rider = bike->rider;
}

void zombe::on_frame() {
  move_dir = {};
  if (dead_t > 0) return;
  float z = transform().position().z;
  float border = controller ? controller->lava_border : 0.0f;
  if (controller && (z < -border || z > border)) {
    kill(move_dir * 10);
    return;
  }
  keep_apart();
  if (!rider) return;
  motobike* bike =
      controller && controller->player ? controller->player->get_component<motobike>() : nullptr;
  bool rides = bike && bike->rides;
  float d = gw::distance(transform().position(), rider->transform().position());
  bool go = (d < kChaseRiding && run_timer < kChaseRidingSeconds) || (d < kChaseStopped && !rides);
  if (!go) {
    if (auto* a = animator_of(object())) a->cross_fade("idle2", kFade);
    return;
  }
  chase(bike);
}

// Each living zombie steps away from every other living one closer than `height`, toward the
// point half that distance from their midpoint on its own side; both doing so, they ease apart.
// A zombie whose animation has stopped is dead and no longer kept apart from.
void zombe::keep_apart() {
  for (gw::GameObject* other : scene().find_all_with_tag("zombe")) {
    if (other == &object()) continue;
    gw::Animator* a = animator_of(*other);
    if (!a || !a->is_playing()) continue;
    gw::Vec3 self = transform().position();
    gw::Vec3 there = other->transform().position();
    if (!(gw::distance(self, there) < height)) continue;
    float b = std::atan2(there.x - self.x, there.z - self.z);
    gw::Vec3 target =
        (there + self) * 0.5f - gw::Vec3(std::sin(b), 0, std::cos(b)) * (height * 0.5f);
    transform().set_position(self + (target - self) * line_cof(time().delta_time(), 10));
  }
}

void zombe::chase(motobike* bike) {
  float dt = time().delta_time();
  run_timer += dt;
  float d = gw::distance(transform().position(), rider->transform().position());
  gw::Animator* anim = animator_of(object());
  if (!(d < kCatch)) {
    if (anim) anim->cross_fade("run", kFade);
    face_rider();
    gw::Vec3 before = transform().position();
    transform().set_position(before + transform().forward() * (speed * dt));
    move_dir = before - transform().position();
  } else if (bike && bike->rides) {
    // Run down: thrown along the bike's heading, a little upward.
    float a = bike->move_angle * gw::kDeg2Rad;
    kill(gw::Vec3(std::sin(a), rng().float_from_to(0, 1), std::cos(a)) * 2.5f);
  } else {
    if (anim) anim->cross_fade("eat", kFade);
    face_rider();
  }
}

void zombe::face_rider() {
  gw::Vec3 r = rider->transform().position();
  transform().look_at({r.x, 0, r.z}, gw::Vec3::up());
}

// Whatever enters the trigger flings the zombie by ten times its last step; a dead body touched
// again is flung again.
void zombe::on_trigger_enter(gw::Collider&) { kill(move_dir * 10); }

void zombe::kill(gw::Vec3 veloc) {
  if (blood) blood->set_active(true);
  dead_t = 1;
  if (auto* a = animator_of(object())) a->stop();
  gw::Rng& r = rng();
  if (auto* body = get_component<gw::RigidBody>()) {
    body->is_kinematic = false;
    body->velocity = veloc + scatter(r, true) * 2;
    body->angular_velocity = scatter(r, false) * 40;
  }
  // Two attached parts in nine come loose and fly off on their own.
  for (const gw::ObjRef& part : parts) {
    if (!part) continue;
    auto* pb = part->get_component<gw::RigidBody>();
    if (!pb || !pb->is_kinematic) continue;
    if (r.int_from_to(1, 9) < 8) continue;
    part->set_parent(object().parent(), true);
    pb->is_kinematic = false;
    pb->velocity = veloc + scatter(r, true) * 4;
    pb->angular_velocity = scatter(r, false) * 40;
  }
}

void zombe::_destroy() {
  for (const gw::ObjRef& part : parts)
    if (part) scene().destroy(part.get());
  scene().destroy(&object());
}

}  // namespace game
