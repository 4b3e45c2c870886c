// The bike's life cycle: first run, the trail it carries, the late step (heart trail, carried
// bomb), obstacle collisions, the crash and the respawn on the path.
#include "bike/motobike.h"
#include "bike/rider_ridja.h"
#include "core/game_core.h"
#include "core/screen_flash.h"
#include "hazards/tree.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace game {

namespace {
constexpr float kRespawnMargin = 0.5f;  // the respawn point keeps this far inside the lava
constexpr int kRespawnTries = 10;
}  // namespace

void motobike::on_first_run() {
  if (rng().int_in(0, 3) == 0) big_head = true;
  if (wheel1) W1tlp = wheel1->transform().local_position();
  if (wheel2) W2tlp = wheel2->transform().local_position();
  controller = find_game_core(scene());
  add_trail();
  if (rider) {
    rider_pos = rider->transform().local_position();
    rider_angle = rider->transform().local_euler_angles();
  }
}

void motobike::add_trail() {
  if (!trails_source) return;
  gw::Transform& t = tr();
  trails = scene().instantiate(*trails_source, t.position(), t.rotation());
  if (trails) trails->set_parent(&object(), true);  // a refused copy is logged
}

void motobike::on_late_frame() {
  if (hearts_trail) {
    hearts_trail->transform().set_position(tr().position() + gw::Vec3{0, 0.6f, 0});
    if (auto* e = hearts_trail->get_component<gw::ParticleEmitter>()) {
      e->emission_rate -= 5 * time().delta_time();
      if (e->emission_rate < 10) {
        e->emission_rate = 0;
        hearts_trail.reset();
      }
    } else {
      hearts_trail.reset();  // nothing to fade: the trail ends at once
    }
  }
  if (rides && !stay && bomb) {
    gw::Transform& b = bomb->transform();
    gw::Vec3 target = transform().position() + gw::Vec3{0, 1, 0};
    b.set_position(b.position() + (target - b.position()) * line_cof(6));
  }
}

// Only colliders directly under a ground plane count: the decor laid on the track.
void motobike::on_trigger_enter(gw::Collider& other) {
  gw::GameObject& o = other.object();
  gw::GameObject* parent = o.parent();
  if (!parent || !parent->compare_tag("plate")) return;
  if (o.name() == "tree(Clone)") shake_tree(o, transform().euler_angles().y);
  kill({});
}

void motobike::shake_tree(gw::GameObject& obstacle, float yaw) {
  if (auto* t = obstacle.get_component<tree>()) t->set_root(yaw);
}

void motobike::request_crash_photo() {
  if (!controller || !controller->player || controller->player.get() != &object()) return;
  if (!rider) return;
  float z = rider->transform().position().z;
  float border = controller->lava_border;
  if (!(z > -border && z < border)) return;
  auto* fb = controller->photo_rig.get();
  if (!fb) return;
  if (fb->some_shot) {
    int draw = rng().int_in(0, 3);
    if (!fb->boss_shot && draw == 0) fb->timer = rng().float_from_to(0.05f, 0.4f);
  } else {
    fb->timer = rng().float_from_to(0.05f, 0.4f);
  }
}

void motobike::kill(gw::Vec3 add_force) {
  request_crash_photo();
  if (god || bomb) return;
  if (rides) {
    if (controller) controller->s_play(controller->snd.s_crash);
    // The player feels their own crash; the boss's is only seen.
    if (controller && controller->player.get() == &object()) crash_feedback(scene());
    if (auto* c = get_component<gw::Collider>()) c->is_trigger = false;
    const float a = move_angle;
    gw::Vec3 heading{sin_deg(a), 0, cos_deg(a)};
    if (rider) {
      rider->set_parent(nullptr, true);
      play_rider_clip(*rider, kRiderTumbleClip, 0.1f);
      if (auto* rb = rider->get_component<gw::RigidBody>()) {
        rb->is_kinematic = false;
        rb->velocity = heading * 7 + gw::Vec3{0, 3, 0} + add_force;
        float u1 = rng().float_from_to(-1, 1);
        float u2 = rng().float_from_to(-1, 1);
        float u3 = rng().float_from_to(-1, 1);
        rb->angular_velocity = gw::Vec3{u1, u2, u3} * 5;
      }
    }
    if (auto* rb = get_component<gw::RigidBody>()) {
      rb->is_kinematic = false;
      rb->velocity = heading * 7.5f;
    }
    set_oil_rate(0);
    // The trail pieces stay in the world where they are; their holder goes. Each piece is
    // detached only when present, and the holder goes even without them, so that no holder
    // stays on the bike to pile up with the one the next respawn adds.
    if (trails) {
      if (auto* t1 = trails->find_child("trail1")) {
        t1->set_parent(nullptr, true);
        if (auto* t2 = trails->find_child("trail2")) t2->set_parent(nullptr, true);
      }
      scene().destroy(trails.get());
      trails.reset();
    }
  }
  rides = false;
}

int motobike::respawn_column(float x) const {
  int x0 = static_cast<int>(x);  // truncated toward zero
  if (!controller) return x0;
  float border = controller->lava_border;
  for (int i = 0; i < kRespawnTries; ++i) {
    float z = controller->find_z_path(static_cast<float>(x0 + i));
    if (z < border - kRespawnMargin && z - kRespawnMargin > -border) return x0 + i;
  }
  return x0 + kRespawnTries;
}

void motobike::restart() {
  if (rider && object().name() == "rinchi(Clone)") {
    if (auto* rr = rider->get_component<rider_ridja>()) rr->jump_timer = 0;
    if (rider->child_count() > 0) rider->child(0)->transform().set_local_euler_angles({});
    if (rider->child_count() > 1) rider->child(1)->transform().set_local_euler_angles({});
  }
  int c = respawn_column(transform().position().x);
  float zc = controller ? controller->find_z_path(static_cast<float>(c)) : 0.0f;
  float zn = controller ? controller->find_z_path(static_cast<float>(c + 1)) : 0.0f;
  move_to_angle = zc < zn ? 45.0f : 134.0f;
  move_angle = move_to_angle;
  if (auto* col = get_component<gw::Collider>()) col->is_trigger = true;
  if (auto* rb = get_component<gw::RigidBody>()) {
    rb->velocity = {};
    rb->angular_velocity = {};
    rb->is_kinematic = true;
  }
  transform().set_euler_angles({0, move_angle, 0});
  transform().set_position({static_cast<float>(c), 0, zc});
  emrate = 0;
  speed = -1;
  zang = 0;
  // A bike rebuilt without a crash first (the attract demo handed back by a tap, a restart from
  // the pause) still carries its trail: it goes, so that holders never pile up on the bike.
  if (trails) {
    scene().destroy(trails.get());
    trails.reset();
  }
  add_trail();
  if (rider) {
    if (auto* rb = rider->get_component<gw::RigidBody>()) rb->is_kinematic = true;
    // Reattached keeping its world scale, which the crash left at the bike's: its local scale
    // comes back to its own, so a scaled bike does not grow its rider at every respawn.
    rider->set_parent(&object(), true);
    rider->transform().set_local_position(rider_pos);
    rider->transform().set_local_euler_angles(rider_angle);
    play_rider_clip(*rider, kRiderRideClip, 0);
  }
  rides = true;
  oil_twist = 0;
}

}  // namespace game
