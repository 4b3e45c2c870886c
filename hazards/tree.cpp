#include "hazards/tree.h"

#include <cmath>

#include "core/game_core.h"
#include "platform/render.h"
#include "platform/time.h"

namespace game {

namespace {
constexpr float kFade = 1;             // easing of the strength toward 0: it decays like e^-t
constexpr float kSwayRate = 5;         // radians of the sway's phase per second
constexpr float kSwayDegrees = 10;     // tilt per unit of strength
constexpr float kLeavesPerForce = 10;  // leaves per second per unit of strength
}  // namespace

void tree::visit_fields(gw::FieldVisitor& v) {
  v.field("force", force, {0, 100});
  v.field("_time", _time);
  v.field("_root", _root);
  v.field("_tree", _tree);
  v.field("leavs", leavs);
  v.field("set", set);
}

void tree::on_first_run() {
  _root = object().find_child("root");
  _tree = object().find_child("tree_mesh");
  leavs = object().find_path("tree_mesh/leavs");
}

void tree::set_root(float angle) {
  if (_root && _tree) {
    // The pivot turns to face the impact while the model, lifted off it for the turn, stays put.
    _tree->set_parent(_root->parent(), true);
    _root->transform().set_euler_angles({0, angle, 0});
    _tree->set_parent(_root.get(), true);
  }
  force = kShakeForce;
  _time = kShakeTime;
}

void tree::set_leaves_rate(float rate) {
  if (auto* e = emitter_of(leavs)) e->emission_rate = rate;
}

void tree::on_frame() {
  if (set) {
    set = false;
    set_root(45);
  }
  float dt = time().delta_time();
  if (force > kRestForce) {
    force = force + (0 - force) * line_cof(dt, kFade);
    set_leaves_rate(force * kLeavesPerForce);
  } else {
    set_leaves_rate(0);
    force = 0;
  }
  if (_time > 0) _time -= dt;
  if (_root) {
    gw::Transform& pivot = _root->transform();
    float tilt = force * std::sin(kSwayRate * _time) * kSwayDegrees;
    pivot.set_euler_angles({tilt, pivot.euler_angles().y, 0});
  }
}

}  // namespace game
