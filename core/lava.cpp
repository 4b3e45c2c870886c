// The lava corridor: its width follows the target at 1 unit per second once the wait is over
// and only while the bike rides; the walls move with the width at once, their glowing layers
// follow with a lag; the lava object keeps level with the bike in steps of 10 units.
#include "core/lava.h"

#include "core/game_core.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace game {

namespace {
constexpr float kMinBorder = 2.0f;
constexpr float kMaxBorder = 8.5f;
constexpr float kStartBorder = 4.2f;
constexpr float kWallOut = 2.0f;    // walls stand this far outside the corridor's edge
constexpr float kLayerOut = 1.85f;  // the glowing layers just in front of them

gw::GameObject* lava_child(GameCore& g, const char* name) {
  return g.gr_lava ? g.gr_lava->find_child(name) : nullptr;
}

void place_walls(GameCore& g) {
  if (auto* w = lava_child(g, "lava2"))
    w->transform().set_local_position({0, 0.2f, g.lava_border + kWallOut});
  if (auto* w = lava_child(g, "lava1"))
    w->transform().set_local_position({0, 0.2f, -(g.lava_border + kWallOut)});
}
}  // namespace

void reset_lava(GameCore& g) {
  g.Set_lava_border = kStartBorder;
  g.lava_border = kStartBorder;
  place_walls(g);
  if (auto* l = lava_child(g, "lava2_add"))
    l->transform().set_local_position({0, 0.15f, g.lava_border + kLayerOut});
  if (auto* l = lava_child(g, "lava1_add"))
    l->transform().set_local_position({0, 0.15f, -(g.lava_border + kLayerOut)});
}

void GameCore::control_lava() {
  const float dt = time().delta_time();
  // Width: wait first (the wait runs down whether the bike rides or not), then move.
  bool riding = _moto && _moto->rides;
  if (lava_timer > 0 || !riding) {
    lava_timer -= dt;
  } else if (lava_border < Set_lava_border) {
    lava_border += dt;
    if (lava_border > Set_lava_border) lava_border -= dt;  // stop short rather than pass it
  } else if (lava_border > Set_lava_border) {
    lava_border -= dt;
  }
  lava_border = gw::clampf(lava_border, kMinBorder, kMaxBorder);
  // Keep level with the bike, one step per frame.
  if (gr_lava && player) {
    gw::Transform& t = gr_lava->transform();
    if (t.position().x < player->transform().position().x)
      t.set_position(t.position() + gw::Vec3{10, 0, 0});
  }
  // Walls.
  place_walls(*this);
  // Layers ease after them.
  float k = line_cof(1);
  if (auto* l = lava_child(*this, "lava2_add")) {
    gw::Vec3 p = l->transform().local_position();
    l->transform().set_local_position(p + (gw::Vec3{0, 0.15f, lava_border + kLayerOut} - p) * k);
  }
  if (auto* l = lava_child(*this, "lava1_add")) {
    gw::Vec3 p = l->transform().local_position();
    l->transform().set_local_position(p + (gw::Vec3{0, 0.15f, -(lava_border + kLayerOut)} - p) * k);
  }
}

void LavaState::visit_lava_fields(gw::FieldVisitor& v) {
  v.field("gr_lava", gr_lava);
  v.field("Set_lava_border", Set_lava_border);
  v.field("lava_border", lava_border);
  v.field("lava_timer", lava_timer);
}

}  // namespace game
