// The bike's frame step: the engine sound, oil skids, wheel jitter, dirt, steering, speed, yaw
// and lean of the model, guided riding, the movement and the lava-border test.
#include <algorithm>
#include <cmath>
#include <string>

#include "bike/motobike.h"
#include "core/effects.h"
#include "core/game_core.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace game {

namespace {
// Within this ground distance the player's bike picks up a fallen boss rider.
constexpr float kCollectReach = 0.75f;
constexpr float kOilReach = 1.2f;
constexpr float kGuidedDirtRate = 150;
}  // namespace

float motobike::line_cof(float a) const { return game::line_cof(time().delta_time(), a); }

gw::Transform& motobike::tr() const { return TR ? TR->transform() : transform(); }

void motobike::set_oil_rate(float rate) {
  if (auto* e = emitter_of(oil)) e->emission_rate = rate;
}

bool motobike::guided() const {
  if (bomb) return true;
  if (!controller) return false;
  float t = controller->turn_timer;
  bool is_boss = controller->boss_bike() == &object();
  return t > 0.5f && t < 3.0f && !is_boss;
}

void motobike::on_frame() {
  collect_fallen_rider();
  drive();
}

void motobike::collect_fallen_rider() {
  if (rides || !controller || !rider || !rider->active_in_hierarchy()) return;
  if (controller->player && controller->player.get() == &object()) return;
  gw::Vec3 rp = rider->transform().position();
  float border = controller->lava_border;
  bool take = rp.z < -border || rp.z > border;
  if (!take && controller->player) {
    gw::Vec3 pp = controller->player->transform().position();
    float dx = rp.x - pp.x, dz = rp.z - pp.z;
    take = std::sqrt(dx * dx + dz * dz) < kCollectReach;
  }
  if (!take) return;
  if (controller->skelet_prts2)
    scene().instantiate(*controller->skelet_prts2, rp + gw::Vec3{0, 0.5f, 0}, gw::Quat::identity(),
                        rider->parent());
  rider->set_active(false);  // collected once per crash
  controller->s_play_pitch(controller->snd.combo, 1.5f);
  int bonus = std::min(5 * controller->stat_cur_boss + 5, 200);
  controller->stat_cur_score += bonus;
  if (controller->boss_score) {
    auto* label = scene().instantiate(*controller->boss_score, rp + gw::Vec3{0, 1.5f, 0},
                                      gw::Quat::identity());
    if (auto* text = label ? label->get_component_in_children<gw::TextMesh>(true) : nullptr)
      text->text = "+" + std::to_string(bonus);
  }
}

void motobike::drive() {
  const float dt = time().delta_time();
  const double now = time().time_since_start();
  const bool guide = guided();  // one value for the whole step

  update_engine_sound();
  // Nothing moves while waiting at the start or after a crash.
  if (stay) set_oil_rate(0);
  if (!rides || stay) return;

  start_oil_skids(guide);
  jitter_wheels();
  ease_dirt_rate(guide);
  spray_dirt(guide);
  set_oil_rate(oil_twist > 0 ? 35.0f : 0.0f);  // the oil spray shows while skidding
  turn_heading(dt);
  ease_speed(dt);
  pose_model(guide, now);
  move(guide, now, dt);
  crash_outside_corridor();
}

// Pitch follows speed, dropping while a swing is pending; quieter under the music.
void motobike::update_engine_sound() {
  auto* src = get_component<gw::AudioSource>();
  if (!src) return;
  float pitch = 0;
  if (rides && !stay)
    pitch = std::max((speed - std::fabs(move_to_angle - move_angle) / 90) / NORMALspeed, 0.0f);
  src->pitch = pitch;
  if (controller) src->volume = controller->volume * (controller->music_on ? 0.05f : 0.2f);
}

// Every slick within reach adds a full skid, tested once before the loop.
void motobike::start_oil_skids(bool guide) {
  if (oil_twist > 180) return;
  gw::Vec3 pos = transform().position();
  for (auto* slick : scene().find_all_with_tag("oil")) {
    if (gw::distance(pos, slick->transform().position()) < kOilReach) {
      oil_twist += 360;
      if (!guide && controller) controller->s_play(controller->snd.oil);
    }
  }
}

// Scaled by the time scale so the wheels hold still in a pause; the draws happen either way.
void motobike::jitter_wheels() {
  const float ts = time().time_scale();
  float a1 = rng().float_from_to(-10, 10);
  float a2 = rng().float_from_to(-10, 10);
  float o1 = rng().float_from_to(-0.01f, 0.01f);
  float o2 = rng().float_from_to(-0.01f, 0.01f);
  if (wheel1) {
    wheel1->transform().set_local_euler_angles({a1 * ts, 0, 0});
    wheel1->transform().set_local_position(W1tlp + gw::Vec3{0, 0, o1 * ts});
  }
  if (wheel2) {
    wheel2->transform().set_local_euler_angles({a2 * ts, 0, 0});
    wheel2->transform().set_local_position(W2tlp + gw::Vec3{0, 0, o2 * ts});
  }
}

// Dirt sprays while the bike is turning; a guided bike neither skids nor stops spraying.
void motobike::ease_dirt_rate(bool guide) {
  float target_rate = std::fabs(move_angle - move_to_angle) > 3 ? 250.0f : 0.0f;
  emrate += (target_rate - emrate) * line_cof(12);
  if (emrate < 5) emrate = 0;
  if (guide) {
    oil_twist = 0;
    emrate = kGuidedDirtRate;
  }
}

// One particle behind and one ahead, more often at higher rates.
void motobike::spray_dirt(bool guide) {
  F* effects = guide || emrate > 0 ? find_effects(scene()) : nullptr;
  if (!effects) return;
  gw::Vec3 p = tr().position();
  gw::Vec3 q = tr().transform_point({0, 0, 0.45f});
  gw::Vec3 d = p - q;
  int n = static_cast<int>(emrate);
  int e = 100 - n > 19 ? (100 - n) / 10 : 2;
  uint64_t frame = time().frame_count();
  if (frame % static_cast<uint64_t>(e) == 0) effects->add_dirt({p.x + d.x, 0, p.z + d.z}, 1);
  if (frame % static_cast<uint64_t>(e / 2) == 0) effects->add_dirt({p.x - d.x, 0, p.z - d.z}, 1);
}

// A tap past the second diagonal folds back to the first; the heading then turns toward the
// target (ties step down), at half the rate during a skid.
void motobike::turn_heading(float dt) {
  if (move_to_angle > 135) move_to_angle = 45;
  float s = dt * turn_speed;
  if (oil_twist > 0) s *= 0.5f;
  move_angle += move_to_angle > move_angle ? s : -s;
  if (oil_twist > 0) oil_twist = std::max(oil_twist - 300 * dt, 0.0f);
  move_angle = gw::clampf(move_angle, 45, 135);
}

// Back to cruising speed at 5 units per second squared.
void motobike::ease_speed(float dt) {
  if (speed < NORMALspeed)
    speed += 5 * dt;
  else if (speed > NORMALspeed + 0.1f)
    speed -= 5 * dt;
  else
    speed = NORMALspeed;
}

// Yaw of the model: faces the target almost at once, swings with a skid, weaves when guided;
// eased on the angles as the engine reports them. Then the lean into the turn.
void motobike::pose_model(bool guide, double now) {
  float weave = guide ? (move_angle - 90) * 0.65f + 12 * sin_deg(gw::wave_degrees(now, 500)) : 0.0f;
  float yaw = move_to_angle + 45 * sin_deg(oil_twist) + weave;
  gw::Vec3 e = transform().euler_angles();
  gw::Vec3 e_tr = tr().euler_angles();
  float k9 = line_cof(9);
  transform().set_euler_angles(e + (gw::Vec3{0, yaw, 0} - e_tr) * k9);

  float lean = guide ? 90 - move_angle : (move_angle - move_to_angle) * 0.5f;
  zang += (lean - zang) * k9;
  gw::Vec3 cur = transform().euler_angles();
  transform().set_euler_angles({cur.x, tr().euler_angles().y, zang});
}

// This frame's displacement drifts diagonally at 45 and 135 and runs straight at 90. A guided
// bike heads for the centre line and then weaves along it.
void motobike::move(bool guide, double now, float dt) {
  move_vector = gw::Vec3{0.9f, 0, -0.02f * (move_angle - 90)} * (dt * speed);
  gw::Vec3 pos = transform().position();
  float tr_z = tr().position().z;
  if (guide && tr_z > -0.5f && pos.z < 0.5f) {
    gw::Vec3 p = pos + gw::Vec3{move_vector.x, 0, 0};
    transform().set_position(p);
    gw::Vec3 t = tr().position();
    gw::Vec3 goal{p.x, t.y, 0.5f * sin_deg(gw::wave_degrees(now, 300))};
    transform().set_position(p + (goal - t) * line_cof(2));
  } else {
    if (guide) {
      if (pos.z > 0.2f) move_to_angle = 135;
      if (pos.z < -0.2f) move_to_angle = 45;
    }
    if (speed > 0) transform().set_position(pos + move_vector);
  }
}

// Leaving the corridor crashes the bike (exactly on the border is safe).
void motobike::crash_outside_corridor() {
  if (!controller) return;
  float border = controller->lava_border;
  if (transform().position().z < -border || tr().position().z > border) kill({});
}

}  // namespace game
