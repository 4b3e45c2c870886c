// Hearts: the spare lives. Every few zones one lies on the path of a zone's third plane; the
// riding bike picks it up while it has a free heart slot, and the carried hearts follow it in a
// swaying chain. After a crash the first heart hangs large before the camera, waiting to be
// spent by the player step (frame_loop.cpp), which also lets the camera's burst go off.
#include <cmath>

#include "core/game_core.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace game {

namespace {
constexpr float kClearRadius = 5;       // around a respawn, obstacles are cleared
constexpr float kHeartLift = 0.75f;     // above its path piece
constexpr float kBurstDecay = 150;      // emission rate taken off the spending burst per frame
constexpr float kChainHeight = 2;       // a heart floats this high above the one it follows
constexpr float kChainSag = 0.75f;      // ... less this share of its distance from the bike
constexpr float kLowest = 0.5f;         // never lower than this
constexpr float kPickUpReach = 1;       // from the bike, along the ground
constexpr float kPickedUpSize = 2.75f;  // a heart just picked up, shrinking into the chain
constexpr float kPresentedSize = 6;     // the first heart offered after a crash
}  // namespace

void TrackContent::visit_heart_fields(gw::FieldVisitor& v) {
  v.field("player_heart_src", player_heart_src);
}

void GameCore::update_heart(gw::GameObject& Gr_plane) {
  if (to_heart < heart_dist || _cur_zone_part != 2) return;
  to_heart = 0;
  int slot = path_cur - 6;  // the piece 4 units ahead of the plane's centre
  if (slot < 0) slot += kPathPieces;
  if (!player_heart_src || !paths[slot]) return;
  gw::Vec3 at = paths[slot]->transform().position() + gw::Vec3{0, kHeartLift, 0};
  scene().instantiate(*player_heart_src, at, gw::Quat::euler(315, 45, 180), &Gr_plane);
}

void GameCore::control_heart() {
  if (auto* e = emitter_of(cam_hearts))
    if (e->emission_rate > 0) e->emission_rate -= kBurstDecay;
  if (!player) return;
  const bool riding = _moto && _moto->rides;
  const gw::Vec3 bike = player->transform().position();

  // The chain: each heart follows the one before it, the first follows the bike, except that
  // after a crash the first rises to the camera's presentation point and the second waits
  // above the wreck.
  const double t = time().time_since_start();
  const float sway = static_cast<float>(0.1 * std::sin(t));
  const float bob = static_cast<float>(0.2 * std::cos(t));
  gw::GameObject* root = cam ? cam->find_child("cam_root") : nullptr;
  gw::GameObject* ahead = nullptr;
  for (size_t i = 0; i < player_hearts.size(); ++i) {
    gw::GameObject* h = player_hearts[i].get();
    if (!h) continue;
    gw::Transform& tr = h->transform();
    const bool presented = i == 0 && !riding;
    gw::Vec3 target = bike;
    if (i >= 1 && !(i == 1 && !riding) && ahead) target = ahead->transform().position();
    float lift = kChainSag * gw::distance(tr.position(), bike);
    if (presented) {
      gw::Vec3 r = root ? root->transform().position() : bike;
      target = {r.x, 2, r.z};
      lift = 0;
    }
    const gw::Vec3 goal = target + gw::Vec3{sway, bob + kChainHeight - lift, sway};
    gw::Vec3 p = tr.position();
    p = p + (goal - p) * line_cof(4);
    if (p.y < kLowest) p.y = kLowest;
    tr.set_position(p);
    const float size_goal = presented ? kPresentedSize : 1;
    const float rate = presented ? 2.5f : 5;
    float s = tr.local_scale().x;
    s += (size_goal - s) * line_cof(rate);
    tr.set_local_scale(s);
    ahead = h;
  }

  // Pick-up: while a slot is free, the first heart still lying on its plane within reach along
  // the ground, at most one a frame.
  if (!riding || static_cast<int>(player_hearts.size()) >= Spe.lifes) return;
  for (gw::GameObject* h : scene().find_all_with_tag("heart")) {
    if (!h->parent()) continue;  // carried already
    gw::Vec3 d = h->transform().position() - bike;
    if (std::sqrt(d.x * d.x + d.z * d.z) >= kPickUpReach) continue;
    player_hearts.push_back(h);
    s_play(snd.s_take_heart);
    h->transform().set_local_scale(kPickedUpSize);
    h->set_parent(nullptr);
    break;
  }
}

void GameCore::revive_bike() {
  if (!player || !_moto) return;
  RideBike& m = *_moto;
  // The heart trail keeps the bike invulnerable for a while (the player step reads it).
  m.hearts_trail = hearts_trail;
  if (auto* e = emitter_of(hearts_trail)) e->emission_rate = 20;
  s_play(snd.s_use_heart);
  m.restart();
  if (auto* e = emitter_of(cam_hearts)) e->emission_rate = 750;
  // Nothing may stand where the bike comes back, except what it is meant to pick up.
  const gw::Vec3 at = player->transform().position();
  for (auto& plane : gr_planes) {
    if (!plane) continue;
    for (gw::GameObject* child : plane->children()) {
      if (gw::distance(child->transform().position(), at) >= kClearRadius) continue;
      if (child->name() == "skelet(Clone)" || child->name() == "heart3d(Clone)") continue;
      scene().destroy(child);
    }
  }
}

}  // namespace game
