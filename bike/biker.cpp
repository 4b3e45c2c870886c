#include "bike/biker.h"

#include <cmath>

#include "core/game_util.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace game {

namespace {

constexpr float kCruise = 6;       // units per second
constexpr float kSpeedEase = 5;    // line_cof factor of the speed
constexpr float kTurnSpray = 250;  // dirt rate while the heading has yet to reach its target
constexpr float kSprayEase = 12;   // line_cof factor of the spray
constexpr float kPoseEase = 9;     // line_cof factor of yaw and lean
constexpr float kThrow = 75;       // a crashed bike's velocity: its last frame's step times this
constexpr float kLayFrom = -45, kLayTo = 135;  // degrees: the half-plane ahead of the diagonal
constexpr float kLayLow = -0.5f, kLayHigh = 0.5f;
const gw::Vec3 kCameraAt{0, 5, -1.2f};  // the camera in its rig, before the sway
constexpr float kSwayPerDegree = 0.005f;
constexpr float kSwayEase = 0.1f;  // per frame: the sway follows the frame count, not the clock

}  // namespace

float biker::tapped_target(float target) {
  target += 90;
  return target > 90 ? 0.0f : target;
}

gw::Vec3 biker::lay_spot(gw::Vec3 bike, float r, float k, float y) {
  gw::Vec3 p = bike + gw::Vec3{sin_deg(r), 0, cos_deg(r)} * k;
  p.y = y;
  return p;
}

gw::Vec3 biker::on_grid(gw::Vec3 p) {
  auto cut = [](float c) { return std::trunc(c * 10) * 0.1f; };
  return {cut(p.x), cut(p.y), cut(p.z)};
}

void biker::visit_fields(gw::FieldVisitor& v) {
  v.field("cam", cam);
  v.field("m_cam", m_cam);
  v.field("dirt1", dirt1);
  v.field("dirt2", dirt2);
  v.field("trail1", trail1);
  v.field("trail2", trail2);
  v.field("move_angle", move_angle);
  v.field("move_to_angle", move_to_angle);
  v.field("speed", speed);
  v.field("turn_speed", turn_speed);
  v.field("zang", zang);
  v.field("mcam_off", mcam_off);
  v.field("emrate", emrate, {0, kTurnSpray});
  v.field("bang", bang, {0, kCrashFrames});
}

void biker::on_frame() {
  const float dt = time().delta_time();
  const bool tap = input().button_down(0);
  if (bang >= 1 && count_down_crash(tap)) return;

  speed += (kCruise - speed) * line_cof(dt, kSpeedEase);
  if (tap) move_to_angle = tapped_target(move_to_angle);
  // The rule looks at the target alone: it turns toward 90 while the target is 90, else toward 0.
  move_angle += (move_to_angle > 45 ? 1 : -1) * dt * turn_speed;
  move_angle = gw::clampf(move_angle, 0, 90);
  ease_dirt();
  pose(line_cof(dt, kPoseEase));

  const gw::Vec3 step = gw::Vec3{sin_deg(move_angle), 0, cos_deg(move_angle)} * (dt * speed);
  transform().set_position(transform().position() + step);
  move_blocks(step);
}

// A tap counts from `bang` 59 on (frames 32 to 89 of the crash); at 1 the bike is back.
bool biker::count_down_crash(bool tap) {
  if (tap && bang <= kTapCount) bang = 1;
  if (bang == 1) respawn();
  --bang;
  return bang != 0;
}

void biker::respawn() {
  move_angle = move_to_angle;
  if (auto* body = get_component<gw::RigidBody>()) {
    body->velocity = {};
    body->angular_velocity = {};
    body->is_kinematic = true;
  }
  transform().set_euler_angles({0, move_angle, 0});
  transform().set_position({0, 0, 0});
  emrate = 0;
  speed = 0;
  set_dirt_rates(0);
  zang = 0;
}

// The spray shows while the heading swings toward its target; a rate below 5 stops it.
void biker::ease_dirt() {
  const float target = std::fabs(move_angle - move_to_angle) > 3 ? kTurnSpray : 0.0f;
  emrate += (target - emrate) * line_cof(time().delta_time(), kSprayEase);
  if (emrate < 5) emrate = 0;
  set_dirt_rates(static_cast<int>(emrate));
}

// The second emitter sprays twice as thick as the first.
void biker::set_dirt_rates(int rate) {
  if (auto* e = emitter_of(dirt1)) e->emission_rate = static_cast<float>(rate);
  if (auto* e = emitter_of(dirt2)) e->emission_rate = static_cast<float>(2 * rate);
}

// Yaw eases toward the target heading, then the lean toward half the heading still to turn. The
// angles are eased as the engine reports them (0 to 360): the yaw stays within [0, 90], and the
// engine reads rounding noise about a whole turn as 0.
void biker::pose(float k9) {
  const gw::Vec3 e = transform().euler_angles();
  const gw::Vec3 eased = e + (gw::Vec3{0, move_to_angle, 0} - e) * k9;
  zang += ((move_angle - move_to_angle) * 0.5f - zang) * k9;
  transform().set_euler_angles({eased.x, eased.y, zang});
}

// Blocks left far behind are laid again ahead; one close enough crashes the bike. Every block
// is seen, also after a crash.
void biker::move_blocks(gw::Vec3 step) {
  const gw::Vec3 bike = transform().position();
  for (gw::GameObject* block : scene().find_all_with_tag("block")) {
    gw::Transform& t = block->transform();
    gw::Vec3 p = t.position();
    if (gw::distance(p, bike) > kKeepReach) {
      const float r = rng().float_from_to(kLayFrom, kLayTo);
      const float k = rng().float_from_to(kNearestLay, kFarthestLay);
      const float y = rng().float_from_to(kLayLow, kLayHigh);
      t.set_position(on_grid(lay_spot(bike, r, k, y)));
    } else if (std::fabs(bike.x - p.x) < kHitReach && std::fabs(bike.z - p.z) < kHitReach) {
      crash(step);
    }
  }
}

void biker::crash(gw::Vec3 step) {
  set_dirt_rates(0);
  bang = kCrashFrames;
  if (auto* body = get_component<gw::RigidBody>()) {
    body->is_kinematic = false;
    body->velocity = step * kThrow;
  }
}

void biker::on_late_frame() {
  mcam_off += ((move_angle - 45) * kSwayPerDegree - mcam_off) * kSwayEase;
  if (m_cam) m_cam->transform().set_local_position(kCameraAt + gw::Vec3{-mcam_off, 0, 0});
  if (cam) cam->transform().set_position(transform().position());
}

}  // namespace game
