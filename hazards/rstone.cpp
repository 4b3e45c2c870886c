#include "hazards/rstone.h"

#include <cmath>

#include "core/game_core.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace game {

namespace {
constexpr int kHopChance = 30;         // one frame in this many on the ground starts a hop
constexpr float kGravity = 1;          // units per second squared: stones fall slowly
constexpr float kFriction = 3;         // easing of the velocity toward rest while on the ground
constexpr float kSmoothing = 5;        // easing of the moving velocity toward the velocity
constexpr float kRollDegrees = 55;     // turn of the pivot per unit of sideways travel
constexpr float kStruckSpeed = 0.65f;  // a struck bike keeps this share of its cruising speed
const gw::Vec3 kLeapUp{0, 1, 0};       // the struck stone's leap: up, and 3 across (sign: away)
constexpr float kLeapAcross = 3;
}  // namespace

void rstone::visit_fields(gw::FieldVisitor& v) {
  v.field("veloc", veloc);
  v.field("veloc_go", veloc_go);
  v.field("ang", ang);
  v.field("_root", _root);
  v.field("_euler", _euler);
  v.field("_GM", controller);
  v.field("hit", hit);
}

void rstone::on_first_run() {
  controller = find_game_core(scene());
  _root = object().find_child("root");
  _euler = object().find_child("rstone");
  if (_euler) {
    // Each stone lies at its own attitude; drawn x, y, z in that order.
    float u1 = rng().float_from_to(0, 360);
    float u2 = rng().float_from_to(0, 360);
    float u3 = rng().float_from_to(0, 360);
    _euler->transform().set_euler_angles({u1, u2, u3});
    if (_root) _euler->set_parent(_root.get(), true);
  }
  transform().set_euler_angles({0, 0, 0});
}

// On the ground the stone rests on its centre height, slows down, and now and then hops.
void rstone::touch_ground(gw::Vec3& pos) {
  pos.y = kRestHeight;
  veloc.y = 0;
  veloc = veloc + (gw::Vec3{} - veloc) * line_cof(time().delta_time(), kFriction);
  if (rng().int_in(0, kHopChance) != 0) return;
  float border = controller ? controller->lava_border : 0;
  float s = rng().float_from_to(-1, 1);
  // Past a border a hop never leads further out.
  if (s < 0 && pos.z < -border)
    s = -s;
  else if (s > 0 && pos.z > border)
    s = -s;
  float h = rng().float_from_to(0.3f, 1);
  veloc = veloc + gw::Vec3{0, h, s};
}

void rstone::on_frame() {
  float dt = time().delta_time();
  gw::Transform& t = transform();
  gw::Vec3 pos = t.position();
  if (pos.y < kRestHeight) {
    touch_ground(pos);
    t.set_position(pos);
  }
  veloc.y -= kGravity * dt;
  veloc_go = veloc_go + (veloc - veloc_go) * line_cof(dt, kSmoothing);
  pos = t.position() + veloc_go * dt;
  t.set_position(pos);
  if (_root) _root->transform().set_euler_angles({kRollDegrees * pos.z, 0, 0});
  if (!hit) strike_bikes(pos);
}

// `hit` is tested once before the loop: bikes within reach in the same frame are all struck.
void rstone::strike_bikes(gw::Vec3 pos) {
  bool struck = false;
  for (gw::GameObject* bike : scene().find_all_with_tag("bike")) {
    gw::Vec3 b = bike->transform().position();
    float dx = pos.x - b.x, dz = pos.z - b.z;
    if (std::sqrt(dx * dx + dz * dz) >= kStrikeReach) continue;
    bool stone_on_plus_side = pos.z > b.z;
    gw::Vec3 leap = kLeapUp + gw::Vec3{0, 0, stone_on_plus_side ? kLeapAcross : -kLeapAcross};
    veloc = leap;
    veloc_go = leap;
    if (auto* moto = bike->get_component<RideBike>()) {
      // The bike heads off on the diagonal that leads away from the stone.
      moto->move_to_angle = stone_on_plus_side ? 135.0f : 45.0f;
      moto->speed = kStruckSpeed * moto->NORMALspeed;
    }
    struck = true;
  }
  if (struck) hit = true;
}

}  // namespace game
