// The endless track: two ground planes leapfrog ahead of the bike. Each time one falls behind it
// moves 40 units ahead, and that move drives what is new: the zone bookkeeping and colours, the
// camera turn and lava width decisions, the zone label, and the 20 path pieces laid across it.
#include <cmath>
#include <string>

#include "core/field_lists.h"
#include "core/game_core.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace game {

namespace {
constexpr float kRecycleBehind = 17;  // a plane further behind the bike than this moves ahead
constexpr float kLeap = 40;           // two planes of 20
}  // namespace

void GROUND_zones::visit_fields(gw::FieldVisitor& v) {
  v.field("zone_color", zone_color);
  v.field("zone_length", zone_length);
}

gw::Color GameCore::zone_color_at(int index) const {
  if (zone_color.empty()) return gw::Color::white();
  if (index < 0) index = 0;
  if (index >= static_cast<int>(zone_color.size())) index = static_cast<int>(zone_color.size()) - 1;
  return zone_color[index];
}

void GameCore::set_plane_colors(gw::GameObject& plane, gw::Color c1, gw::Color c2) {
  if (auto* r = plane.get_component<gw::Renderer>()) {
    r->material().set_color("_Color1", c1);
    r->material().set_color("_Color2", c2);
  }
}

int GameCore::next_zone_after(int zone) {
  int n = zone + rng().int_from_to(1, 3);
  if (n >= 5) n -= 5;
  return n;
}

void GameCore::set_zone_label_text() {
  if (!gr_number) return;
  auto* text = gr_number->get_component<gw::TextMesh>();
  if (!text) return;
  text->text = "ZONE " + std::to_string(stat_cur_zones);
  if (to_boss <= 0) text->text += "\nBOSS " + std::to_string(stat_cur_boss + 1);
}

void GameCore::control_gr_planes() {
  if (!player) return;
  for (auto& ref : gr_planes) {
    if (!ref) continue;
    gw::GameObject& plane = *ref;
    if (!(plane.transform().position().x < player->transform().position().x - kRecycleBehind))
      continue;
    // A boss zone holds its part counter until the boss is beaten.
    if (to_boss > 0)
      _cur_zone_part += 1;
    else
      _cur_zone_part = 2;
    // The zone ends.
    if (_cur_zone_part == zone_length) {
      to_boss -= 1;
      to_heart += 1;
      if (to_boss <= 0) {
        lava_timer = 2;
        Set_lava_border = 6;
      }
      _cur_zone_part = 0;
      _old_zone = _cur_zone;
      stat_cur_zones += 1;
      // A zone never takes the colour of the one before; a tie is broken upward.
      if (_cur_zone == _next_zone) _next_zone = _cur_zone + 1 >= 5 ? _cur_zone - 4 : _cur_zone + 1;
      _cur_zone = _next_zone;
      _next_zone = next_zone_after(_next_zone);
    }
    // Cleared and moved to the front of the track.
    for (gw::GameObject* child : plane.children()) scene().destroy(child);
    plane.transform().set_position(plane.transform().position() + gw::Vec3{kLeap, 0, 0});
    // The first plane of a zone blends from the previous zone's colour.
    set_plane_colors(plane, zone_color_at(_cur_zone_part != 0 ? _cur_zone : _old_zone),
                     zone_color_at(_cur_zone));
    // The first plane of a zone.
    if (_cur_zone_part == 0) {
      if (turn_cam_on) {
        float before = cam2ang;
        cam2ang += static_cast<float>(rng().int_from_to(0, 2) - 1) * 90;
        if (cam2ang != before) turn_timer = 6;
      }
      if (to_boss > 0) {
        static const float kWidths[3] = {2.4f, 4.2f, 6.0f};
        Set_lava_border = kWidths[rng().int_from_to(0, 2)];
        lava_timer = 2;
      }
      if (gr_number) {
        gr_number->transform().set_position(plane.transform().position());
        gr_number->transform().set_euler_angles({90, cam2ang - 45, 0});
        set_zone_label_text();
      }
    }
    // Its stretch of path, then its content over the next frames.
    update_path(plane);
    GO_obj = ref;
    GO_timer = 1;
  }
}

void GameCore::update_path(gw::GameObject& Gr_plane) {
  const gw::Vec3 base = Gr_plane.transform().position();
  for (int i = -10; i <= 9; ++i) {
    // The direction: the later rule wins; each compares path_z before this piece moves it.
    if (rng().int_from_to(0, 4) == 0) path_minus = -path_minus;
    if (path_z > Set_lava_border - 1.5f) path_minus = -1;
    if (path_z < 1.5f - Set_lava_border) path_minus = 1;
    if (i <= -8) {
      if (path_z > 2) path_minus = -1;
      if (path_z < -2) path_minus = 1;
    }
    if (turn_timer > 5) {
      if (path_z > 0) path_minus = -1;
      if (path_z < 0) path_minus = 1;
    }
    // The piece eases halfway toward the chosen direction.
    path_minus_go += (path_minus - path_minus_go) * 0.5f;
    path_z += path_minus_go;
    // The next piece in rotation is placed.
    if (path_cur < 0 || path_cur >= static_cast<int>(paths.size())) path_cur = 0;
    if (!paths.empty() && paths[path_cur]) {
      gw::Transform& t = paths[path_cur]->transform();
      t.set_position(base + gw::Vec3{static_cast<float>(i), 0, path_z});
      t.set_euler_angles({0, path_minus_go * -45, 0});
    }
    path_cur += 1;
    if (path_cur > static_cast<int>(paths.size()) - 1) path_cur = 0;
  }
}

float GameCore::find_z_path(float x) const {
  for (const auto& p : paths) {
    if (!p) continue;
    gw::Vec3 pos = p->transform().position();
    if (std::fabs(pos.x - x) < 1) return pos.z;
  }
  return 0;
}

float GameCore::find_z_path_spline(float x) const {
  float a = 0, b = 0, t = 0;
  bool found_a = false, found_b = false;
  for (const auto& p : paths) {
    if (!p) continue;
    gw::Vec3 pos = p->transform().position();
    if (!found_a && std::fabs(pos.x - (x + 1)) < 0.5f) {
      a = pos.z;
      found_a = true;
    }
    if (!found_b && std::fabs(pos.x - x) < 0.5f) {
      b = pos.z;
      t = std::fabs(pos.x - x);
      found_b = true;
    }
  }
  return b + (a - b) * t;
}

namespace {
// What the zone counters can hold; values set by hand outside are refused, since the counters
// step by one from there and would overflow or index past the zone colours.
constexpr gw::FieldRange<int> kZoneIndex{0, 4};         // one of the five zone colours
constexpr gw::FieldRange<int> kZoneLength{1, 1000};     // planes per zone
constexpr gw::FieldRange<int> kZonePart{0, 1000};       // planes into the zone, below its length
constexpr gw::FieldRange<int> kZonesApart{1, 1000000};  // zones between bosses, between hearts
}  // namespace

void ZoneState::visit_zone_fields(gw::FieldVisitor& v) {
  v.field("gr_planes", gr_planes);
  v.field("zone_color", zone_color);
  v.field("zone_length", zone_length, kZoneLength);
  v.field("_cur_zone", _cur_zone, kZoneIndex);
  v.field("_old_zone", _old_zone, kZoneIndex);
  v.field("_next_zone", _next_zone, kZoneIndex);
  v.field("_cur_zone_part", _cur_zone_part, kZonePart);
  v.field("to_boss", to_boss, kCountdown);
  v.field("boss_dist", boss_dist, kZonesApart);
  v.field("to_heart", to_heart, kZoneCount);
  v.field("heart_dist", heart_dist, kZonesApart);
  v.field("gr_number", gr_number);
  v.field("GO_obj", GO_obj);
  v.field("GO_timer", GO_timer, kFrameCount);
}

void PathState::visit_path_fields(gw::FieldVisitor& v) {
  v.field("path", path);
  v.field("paths", paths);
  v.field("path_cur", path_cur, {0, kPathPieces - 1});
  v.field("path_z", path_z);
  v.field("path_minus", path_minus);
  v.field("path_minus_go", path_minus_go);
}

}  // namespace game
