/*
 * Runs a bomb through one frame routine whose branch depends on hit_npc: empty means waiting or
 * carried, the player's bike means armed, and another object means thrown. Waiting and armed bombs
 * hop and slide, thrown ones fly, and those with a target end in _bang, which catches the bikes in
 * range and hides the mesh. The hidden mesh is itself the spent state that stops on_frame. The
 * controller looked up on the first run supplies the player, the sounds and the boss.
 */
#include "enemies/bomb.h"

#include <cmath>

#include "bike/motobike.h"
#include "core/game_core.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace game {

namespace {
constexpr float kFirstHeight = 0.5f;  // a dropped bomb starts its hop this high
constexpr int kGlowChild = 3;         // the child whose tint glows on a mega bomb
}  // namespace

void bomb::visit_fields(gw::FieldVisitor& v) {
  v.field("bang", bang);
  v.field("bangX2", bangX2);
  v.field("_GM", controller);
  v.field("pos_z", pos_z);
  v.field("vel_y", vel_y);
  v.field("ang_vel", ang_vel);
  v.field("hit_npc", hit_npc);
  v.field("megabomb", megabomb);
  v.field("start_scale", start_scale);
}

void bomb::on_first_run() {
  start_scale = transform().local_scale().x;
  gw::Vec3 p = transform().position();
  transform().set_position({p.x, kFirstHeight, p.z});
  transform().set_euler_angles({270, 0, 0});
  controller = find_game_core(scene());
  deactivate(bang);
  deactivate(bangX2);
}

gw::Renderer* bomb::child_renderer(const char* name) const {
  gw::GameObject* c = object().find_child(name);
  return c ? c->get_component<gw::Renderer>() : nullptr;
}

bool bomb::spent() const {
  gw::Renderer* mesh = child_renderer("mesh");
  return mesh && !mesh->enabled();
}

void bomb::set_spark_rate(float rate) {
  if (auto* e = emitter_of(gw::ObjRef(object().find_child("sparcles")))) e->emission_rate = rate;
}

void bomb::on_frame() {
  if (megabomb) show_mega_look();
  if (spent()) return;
  GameCore* g = controller.get();
  if (!g) return;
  const float dt = time().delta_time();
  gw::GameObject* player = g->player.get();
  // A carried bomb is neither moved nor flown here, but it still reaches pick_up below.
  const bool carried = !hit_npc && g->_moto && g->_moto->bomb.get() == &object();
  set_spark_rate(carried || hit_npc ? kSparkRate : 0);

  const bool thrown = hit_npc && hit_npc.get() != player;
  if (!carried && !thrown) {
    move_on_ground(dt);
  } else if (thrown) {
    // Tested along the frame's whole flight: at long frame times one step is longer than the
    // trigger gap, and a bomb that skipped past its target would never go off.
    float gap_before = hit_npc->transform().position().x - transform().position().x;
    fly(dt);
    float gap_after = hit_npc->transform().position().x - transform().position().x;
    // A frame of 0.05 s flies 0.9 units, while the trigger window is only 0.5 wide. A gap going
    // from 0.5 to -0.4 misses the window but changes sign, so it still goes off.
    if (std::fabs(gap_after) < kTriggerGap || (gap_before > 0) != (gap_after > 0)) _bang();
    // Leaving here keeps a thrown bomb from being tested, and set off, a second time below.
    return;
  }
  if (!hit_npc) {
    pick_up();
  } else if (std::fabs(hit_npc->transform().position().x - transform().position().x) <
             kTriggerGap) {
    _bang();
  }
}

void bomb::show_mega_look() {
  const float t = static_cast<float>(time().time_since_start());
  // With a start_scale of 1 the size swings between 0.9 and 1.5.
  transform().set_local_scale(start_scale * 1.2f + 0.3f * std::sin(12 * t - 120));
  const float s = std::fabs(std::sin(6 * t));
  if (object().child_count() > kGlowChild)
    if (auto* r = object().child(kGlowChild)->get_component<gw::Renderer>())
      r->material().set_tint_color({0.5f + 0.25f * s, 0.5f - 0.25f * s, 0.5f - 0.25f * s, 1});
}

// A hop that lands at the resting height, and a slide across toward pos_z.
void bomb::move_on_ground(float dt) {
  // With frames of 0.02 s the default speed gives steps of 0.055, 0.035 and 0.015, so the bomb
  // climbs from 0.5 to 0.605 and then sinks. The speed goes on falling after landing, and the
  // clamp below holds the bomb at its resting height.
  vel_y -= dt;
  gw::Vec3 p = transform().position();
  float y = p.y + vel_y;
  if (y < kGroundHeight) {
    y = kGroundHeight;
    ang_vel += (gw::Vec3{} - ang_vel) * line_cof(dt, 4);
  }
  float z = p.z + (pos_z - p.z) * line_cof(dt, 4);
  transform().set_position({p.x, y, z});
}

// Forward along the heading pos_z + 90, at a constant height.
void bomb::fly(float dt) {
  // A pos_z of 0 gives a heading of 90, which is the direction (1, 0, 0).
  const float h = pos_z + 90;
  transform().translate(gw::Vec3{sin_deg(h), 0, cos_deg(h)} * (dt * kFlightSpeed));
}

void bomb::pick_up() {
  // Needs a controller; on_frame returns before this when there is none.
  GameCore& g = *controller;
  gw::GameObject* player = g.player.get();
  if (!player || !g._moto || !g._moto->rides) return;
  gw::Vec3 d = player->transform().position() - transform().position();
  if (std::sqrt(d.x * d.x + d.z * d.z) >= kPickUpReach) return;
  motobike& m = *player_bike(g);
  // A carried bomb comes through here again every frame, so the sound plays only when the bike
  // does not hold this bomb yet.
  if (m.bomb.get() != &object()) g.s_play(g.snd.take_bomb);
  m.bomb = &object();
  // bomb_arrow marks only bombs that have a parent, so detaching it also takes the marker off.
  object().set_parent(nullptr, true);
  // Tested on every pass, so a bomb already carried turns mega as soon as the flag is set.
  if (g.Spe.megabomb) megabomb = true;
}

float bomb::blast_radius() const {
  GameCore* g = controller.get();
  bool at_boss = g && hit_npc && hit_npc.get() != g->player.get();
  // A mega bomb reaches 1.5 * 1.75 = 2.625 when thrown at a boss and 1.75 when armed against the
  // player.
  return (at_boss ? kThrownBlast : kBlast) * (megabomb ? kMegaFactor : 1);
}

void bomb::_bang() {
  GameCore* g = controller.get();
  if (g) g->s_play(megabomb ? g->snd.s_bangX2 : g->snd.s_bang);
  const float r = blast_radius();
  const gw::Vec3 at = transform().position();
  if (g) {
    for (gw::GameObject* bike : scene().find_all_with_tag("bike")) {
      gw::Vec3 b = bike->transform().position();
      if ((at - b).length() >= r) continue;
      // The boss is dealt with before the god test, so that flag does not spare it from a thrown
      // bomb.
      if (bike == g->boss_bike()) {
        // The boss falls only to a bomb thrown at it, never to one of its own.
        if (hit_npc.get() == bike) catch_boss(*bike);
        continue;
      }
      auto* m = bike->get_component<motobike>();
      if (!m || m->god) continue;
      m->kill(at - b);
      PhotoRig* fb = g->photo_rig.get();
      if (fb && !fb->boss_shot && rng().int_from_to(0, 3) == 0)
        fb->timer = rng().float_from_to(0.05f, 0.3f);
    }
  }
  transform().set_euler_angles({270, 30, 0});
  // Moved only after the loop, because catch_boss reads the bomb's position to get the direction
  // of the hit.
  transform().set_position({at.x, 0, at.z});
  // From here on spent() is true, so on_frame stops early and the bomb cannot go off again.
  if (auto* mesh = child_renderer("mesh")) mesh->set_enabled(false);
  if (auto* shadow = child_renderer("shadow")) shadow->set_enabled(false);
  set_active(bang, true);
  if (megabomb) set_active(bangX2, true);
  set_spark_rate(0);
}

// A big head takes the first hit and the boss rides on faster; without one the boss loses its
// flag and crashes.
void bomb::catch_boss(gw::GameObject& boss) {
  GameCore& g = *controller;
  auto* m = boss.get_component<motobike>();
  if (PhotoRig* fb = g.photo_rig.get()) fb->timer = rng().float_from_to(0.1f, 0.5f);
  if (!m) return;
  if (m->big_head) {
    m->speed = 13;
    if (m->rider && m->rider->child_count() > 0) m->rider->child(0)->set_active(true);
    m->big_head = false;
    g.s_play_pitch(g.snd.s_start_game, 2);
    // Leaves the god flag, the ride flag and the kill to the next thrown bomb that hits.
    return;
  }
  m->god = false;
  if (gw::GameObject* flag = boss.find_child("flag")) {
    flag->set_parent(g.GO_obj.get(), true);
    if (auto* rb = flag->get_component<gw::RigidBody>()) {
      rb->is_kinematic = false;
      rb->velocity = {3, 3, 0};
      float u1 = rng().float_from_to(-1, 1);
      float u2 = rng().float_from_to(-1, 1);
      float u3 = rng().float_from_to(-1, 1);
      rb->angular_velocity = gw::Vec3{u1, u2, u3} * 5;
    }
  }
  m->kill(transform().position() - boss.transform().position());
}

}  // namespace game
