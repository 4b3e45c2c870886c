// Oil: the slicks laid on a recycled plane that make the bike skid (the bike finds them by their
// tag). More bosses beaten, more slicks; none lies within 2.5 across of the centre line, so the
// line the path marks is always free of them. Called by the population scheduler.
#include <algorithm>
#include <cmath>

#include "core/game_core.h"
#include "platform/random.h"
#include "platform/scene.h"

namespace game {

namespace {
constexpr int kMaxSlicks = 17;
constexpr float kSlickReach = 7.0f;    // from the plane's centre, along and across
constexpr float kSlickHeight = 0.01f;  // just above the ground, below everything standing on it
constexpr float kLineClearance = 2.5f;
}  // namespace

void TrackContent::visit_oil_fields(gw::FieldVisitor& v) { v.field("OIL", OIL); }

void GameCore::update_oil(gw::GameObject& gr_plane) {
  if (!oil_on) return;
  gw::Rng& r = rng();
  const int slicks = r.int_from_to(0, std::min(stat_cur_boss, kMaxSlicks));
  const gw::Vec3 plane_pos = gr_plane.transform().position();
  for (int i = 0; i < slicks; ++i) {
    const float x = r.float_from_to(-kSlickReach, kSlickReach);
    const float z = r.float_from_to(-kSlickReach, kSlickReach);
    gw::GameObject* slick = add_OIL(plane_pos + gw::Vec3{x, kSlickHeight, z});
    if (!slick) continue;
    slick->set_parent(&gr_plane, true);
    gw::Vec3 p = slick->transform().position();
    p.y = kSlickHeight;
    // Off the centre line, on the side it was drawn on; exactly on the line counts as the + side.
    const float line = find_z_path(p.x);
    if (std::abs(p.z - line) < kLineClearance)
      p.z = line > p.z ? line - kLineClearance : line + kLineClearance;
    slick->transform().set_position(p);
  }
}

gw::GameObject* GameCore::add_OIL(gw::Vec3 Pos) {
  if (!OIL) return nullptr;
  gw::GameObject* slick = scene().instantiate(*OIL, Pos, gw::Quat());
  if (!slick) return nullptr;
  slick->transform().set_euler_angles({90, 45.0f + 90.0f * rng().int_from_to(0, 3), 0});
  return slick;
}

}  // namespace game
