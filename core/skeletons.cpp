// Skeletons on the track and the score they bring: laying groups of five on the second and third
// plane of a zone, turning them to the camera and running them over each frame, the kill itself,
// and the late step that turns a streak of five kills into a combo and shows the score.
#include <string>

#include "core/game_core.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace game {

namespace {
constexpr float kSkeletonLift = 0.55f;  // a skeleton stands this high above its path piece
constexpr float kKillReach = 0.75f;     // from a bike to the raised skeleton, in 3D
constexpr float kStreakWindow = 0.5f;   // seconds in which the next kill extends the streak
constexpr int kKillsPerCombo = 5;
constexpr int kComboBonus = 5;
constexpr float kSinkRate = 2.5f;    // units per second a killed skeleton sinks
constexpr float kSinkSpin = -130;    // degrees per second it spins while sinking
constexpr float kSunkDepth = -0.1f;  // below this it rests until its plane is recycled
constexpr float kFallenTilt = 20;    // a killed skeleton leans back
constexpr int kFontSmall = 55, kFontLarge = 65, kFontSwitchScore = 100;
const gw::Color kKillFlash{0, 0, 0, 1};
const gw::Color kComboFlash{0.1f, 1, 0, 1};

// The flag's texture runs along its cloth, wrapping so the stripes seem to wave by.
void scroll_flag(gw::GameObject& skelet, float step) {
  gw::GameObject* flag = skelet.find_child("flag_mesh");
  auto* r = flag ? flag->get_component<gw::Renderer>() : nullptr;
  if (!r) return;
  gw::Vec2& off = r->material().texture_offset;
  off = {off.x - step, 0};
  if (off.x < 0) off.x += 1;
}
}  // namespace

void TrackContent::visit_skeleton_fields(gw::FieldVisitor& v) {
  v.field("skelet", skelet);
  v.field("skelet_prts", skelet_prts);
  v.field("skelet_prts2", skelet_prts2);
}

void GameCore::update_skelets(gw::GameObject& Gr_plane, int /*_zone*/) {
  if (!skelet_on || !skelet) return;
  if (_cur_zone_part != 1 && _cur_zone_part != 2) return;
  // Fifteen places on the second plane (two groups of five around a gap), five on the third,
  // starting at the piece 6 units behind the plane's centre.
  const int places = _cur_zone_part == 1 ? 15 : 5;
  int slot = path_cur - 16;
  if (slot < 0) slot += kPathPieces;
  for (int i = 0; i < places; ++i) {
    if ((i < 5 || i > 9) && paths[slot]) {
      gw::Vec3 at = paths[slot]->transform().position() + gw::Vec3{0, kSkeletonLift, 0};
      gw::GameObject* s = scene().instantiate(*skelet, at, gw::Quat::euler(0, 90, 0), &Gr_plane);
      if (s) {
        // One of the eight looks of the 4 x 2 atlas.
        const int column = rng().int_from_to(0, 3);
        const int row = rng().int_from_to(0, 1);
        if (auto* r = s->get_component<gw::Renderer>())
          r->material().texture_offset = {column * 0.25f, row * 0.5f};
        // Only the last skeleton of a group carries its flag.
        if (i != 4 && i != 14) deactivate(s->find_child("flag_mesh"));
      }
    }
    slot = (slot + 1) % kPathPieces;
  }
}

void GameCore::control_skelets() {
  if (!skelet_on) return;
  const float dt = time().delta_time();
  const float cam_yaw = cam ? cam->transform().euler_angles().y : 0.0f;
  const std::vector<gw::GameObject*> bikes = scene().find_all_with_tag("bike");
  for (gw::GameObject* s : scene().find_all_with_tag("skelet")) {
    auto* body = s->get_component<gw::Renderer>();
    if (!body) continue;
    gw::Transform& t = s->transform();
    if (body->enabled()) {
      t.set_euler_angles({0, cam_yaw, 0});
      scroll_flag(*s, dt);
      for (gw::GameObject* b : bikes) {
        if (gw::distance(b->transform().position(), t.position()) < kKillReach) {
          kill_skelet(*s);
          break;
        }
      }
    } else if (t.position().y > kSunkDepth) {
      scroll_flag(*s, 4 * dt);
      t.translate({0, -kSinkRate * dt, 0});
      gw::Vec3 e = t.euler_angles();
      t.set_euler_angles({e.x, e.y + kSinkSpin * dt, e.z});
    }
  }
}

void GameCore::kill_skelet(gw::GameObject& s) {
  if (skelet_prts)
    scene().instantiate(*skelet_prts, s.transform().position(), gw::Quat::identity(), s.parent());
  if (auto* body = s.get_component<gw::Renderer>()) body->set_enabled(false);
  const float cam_yaw = cam ? cam->transform().euler_angles().y : 0.0f;
  s.transform().set_euler_angles({kFallenTilt, cam_yaw, 0});
  if (gw::GameObject* shade = s.find_child("shadow"))
    if (auto* r = shade->get_component<gw::Renderer>()) r->set_enabled(false);
  // Any bike's kill extends the streak; only a riding player earns from it.
  sc_kill_timet = kStreakWindow;
  kill_combo += 1;
  if (_moto && _moto->rides) {
    if (auto* r = skelet_counter ? skelet_counter->get_component<gw::Renderer>() : nullptr)
      r->material().set_tint_color(kKillFlash);
    stat_cur_score += 1;
    stat_cur_skeletons += 1;
  }
  s_play_pitch(snd.hit_skelet, 0.75f + 0.1f * kill_combo);
}

void GameCore::control_SC() {
  const float dt = time().delta_time();
  const bool riding = _moto && _moto->rides;
  gw::Renderer* flash = skelet_counter ? skelet_counter->get_component<gw::Renderer>() : nullptr;
  // The score, a size smaller once it has three digits.
  if (gw::GameObject* display = skelet_counter ? skelet_counter->parent() : nullptr) {
    if (auto* text = display->get_component<gw::TextMesh>()) {
      text->text = std::to_string(stat_cur_score);
      text->font_size = stat_cur_score < kFontSwitchScore ? kFontLarge : kFontSmall;
    }
  }
  // The streak: five kills make a combo, the rest carry over while the streak lasts.
  if (sc_kill_timet > 0) {
    if (kill_combo >= kKillsPerCombo) {
      kill_combo -= kKillsPerCombo;
      s_play(snd.combo);
      if (rng().int_from_to(0, 2) == 0 && photo_rig) photo_rig->timer = 0.2f;
      if (riding) {
        stat_cur_score += kComboBonus;
        if (boss_score && player) {
          gw::GameObject* label = scene().instantiate(
              *boss_score, player->transform().position() + gw::Vec3{0, 1.5f, 0},
              gw::Quat::identity());
          if (auto* text = label ? label->get_component_in_children<gw::TextMesh>(true) : nullptr)
            text->text = "+" + std::to_string(kComboBonus);
        }
        stat_cur_combo += 1;
        if (flash) flash->material().set_tint_color(kComboFlash);
      }
    }
    // A timer that runs out exactly on zero ends the streak as one that runs past it: frame
    // times of 1/32 or 1/64 land there, and the streak would otherwise never end.
    sc_kill_timet -= dt;
    if (sc_kill_timet <= 0) {
      sc_kill_timet = 0;
      kill_combo = 0;
    }
  }
  // The flash fades, a kill flash in 0.2 s and a combo flash in 0.4 s, growing as it goes.
  if (flash) {
    gw::Color c = flash->material().tint_color();
    if (c.a > 0) {
      c.a += (1 - 0.5f * c.g) * (-5 * dt);
      flash->material().set_tint_color(c);
      skelet_counter->transform().set_local_scale((1 - c.a) * 3 + 1);
    }
  }
}

}  // namespace game
