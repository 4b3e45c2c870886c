// Decor: the scenery laid on a recycled plane, from the templates every zone shares (laid on the
// plane's rear half, then its front half) and from the templates of its zone colour. The amount
// grows with the bosses beaten in the run. Called by the population scheduler; every copy is a
// child of the plane and goes with it.
#include <algorithm>
#include <cmath>

#include "core/decor2path.h"
#include "core/field_lists.h"
#include "core/game_core.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace game {

namespace {

constexpr int kGatesPause = 4;          // items after gates that cannot be gates again
constexpr int kMaxUniversalChance = 8;  // in ten, per slot
constexpr int kMaxDecorTries = 30;
constexpr float kBlockClearance = 2.5f;  // zone decor keeps this far from anything "block"
constexpr float kPathClearance = 1.25f;  // and this far from every path piece
constexpr float kBossZoneMiddle = 2.0f;  // boss-zone decor keeps this far off the middle
constexpr float kDecorReach = 9.5f;      // along the plane, either way of its centre

bool named(const gw::ObjRef& tmpl, const char* name) { return tmpl && tmpl->name() == name; }

bool closer_than(gw::Vec3 a, gw::Vec3 b, float d) { return gw::distance(a, b) < d; }

}  // namespace

void TrackContent::visit_decor_fields(gw::FieldVisitor& v) {
  visit_count(v, "zone", zone_count_, zone);
  for (size_t i = 0; i < zone.size(); ++i) v.field(list_item("zone", i, "decor"), zone[i].decor);
  v.field("universal_decor", universal_decor);
}

void GameCore::update_universal_decor(gw::GameObject& Gr_plane, int _zone) {
  if (!universal_decor_on || universal_decor.empty()) return;
  gw::Rng& r = rng();
  const int count = static_cast<int>(universal_decor.size());
  const int chance = std::min(stat_cur_boss / 2 + 3, kMaxUniversalChance);
  // The first call fills the rear half of the plane, the second its front half.
  const int first = GO_timer == 1 ? -9 : 0;
  const int last = GO_timer == 1 ? -1 : 8;
  const gw::Vec3 plane_pos = Gr_plane.transform().position();
  int gates_pause = 0;
  for (int b = first; b <= last; ++b) {
    const int d = r.int_from_to(0, 9);
    // While a camera turn runs or waits for its tap, the rear edge of the plane marks it.
    const bool turn_slot = turn_timer > 0 && b == -9;
    if (!turn_slot && !(d < chance)) continue;
    gw::Vec3 p = plane_pos + gw::Vec3{static_cast<float>(b), 0,
                                      r.float_from_to(-Set_lava_border, Set_lava_border)};
    int k = r.int_from_to(0, count - 1);
    bool gates_drawn_in_pause = false;
    if (gates_pause > 0) {
      gates_drawn_in_pause = named(universal_decor[k], "universal_gates");
      gates_pause -= 1;
    }
    if (turn_slot) {
      p = plane_pos + gw::Vec3{static_cast<float>(b - 2), 0, 0};
      k = 1;
    } else if (gates_drawn_in_pause) {
      continue;
    }
    if (k >= count || !universal_decor[k]) continue;
    const float spin = 90.0f * r.int_from_to(0, 3);
    gw::GameObject* item =
        scene().instantiate(*universal_decor[k], p, gw::Quat::euler(-90, spin, 0), &Gr_plane);
    if (!item) continue;
    if (auto* rend = item->get_component<gw::Renderer>())
      rend->material().set_main_color(zone_color_at(_zone));
    if (item->name() == "universal_gates(Clone)") {
      // Across the centre line, square to the way the path runs there.
      gw::Vec3 at = item->transform().position();
      float yaw = find_z_path(at.x + 1.5f) < find_z_path(at.x - 1.5f) ? 45.0f : -45.0f;
      yaw += 90.0f * r.int_from_to(0, 1);
      item->transform().set_euler_angles({-90, yaw, 0});
      at.z = find_z_path(at.x);
      item->transform().set_position(at);
      gates_pause = kGatesPause;
    }
    // The turn's marker stands on the middle of the track on purpose: it is not pushed off.
    if (turn_slot)
      if (auto* push = item->get_component<decor2path>()) push->dstr();
  }
}

void GameCore::update_decor(gw::GameObject& Gr_plane, int _zone) {
  if (!decor_on) return;
  if (_zone < 0 || _zone >= static_cast<int>(zone.size())) return;
  const std::vector<gw::ObjRef>& set = zone[_zone].decor;
  if (set.empty()) return;
  gw::Rng& r = rng();
  const bool boss_zone = to_boss <= 0;
  int tries = boss_zone ? static_cast<int>(stat_cur_boss * 0.75f) + 1 : stat_cur_boss + 4;
  tries = std::min(tries, kMaxDecorTries);
  const gw::Vec3 plane_pos = Gr_plane.transform().position();
  for (int n = 0; n < tries; ++n) {
    const int k = r.int_from_to(0, static_cast<int>(set.size()) - 1);
    gw::Vec3 p;
    if (!boss_zone) {
      p = plane_pos + gw::Vec3{r.float_from_to(-kDecorReach, kDecorReach), 0,
                               r.float_from_to(-Set_lava_border, Set_lava_border)};
    } else {
      // The boss rides the middle: keep its way clear.
      p = plane_pos + gw::Vec3{r.float_from_to(-kDecorReach, kDecorReach), 0,
                               r.float_from_to(kBossZoneMiddle, Set_lava_border)};
      if (r.int_from_to(0, 1) == 0) p.z = -p.z;
    }
    bool may_go_on;
    if (named(set[k], "meteorit")) {
      // Meteorites fall where they like, but seldom.
      may_go_on = r.int_from_to(0, 4) == 1;
    } else {
      const auto blocks = scene().find_all_with_tag("block");
      may_go_on = std::none_of(blocks.begin(), blocks.end(), [&](gw::GameObject* o) {
        return closer_than(o->transform().position(), p, kBlockClearance);
      });
    }
    if (!may_go_on) continue;
    const bool on_path = std::any_of(paths.begin(), paths.end(), [&](const gw::ObjRef& piece) {
      return piece && closer_than(piece->transform().position(), p, kPathClearance);
    });
    if (on_path || !set[k]) continue;
    const float spin = 45.0f + 90.0f * r.int_from_to(0, 3);
    scene().instantiate(*set[k], p, gw::Quat::euler(-90, spin, 0), &Gr_plane);
  }
}

void TrackContent::visit_track_switches(gw::FieldVisitor& v) {
  v.field("decor_on", decor_on);
  v.field("universal_decor_on", universal_decor_on);
  v.field("oil_on", oil_on);
  v.field("skelet_on", skelet_on);
}

}  // namespace game
