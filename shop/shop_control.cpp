// The shop's frame step, run by the title menu in every one of its frames. The badge on the
// title's shop button is kept in every frame; the rest only while the shop is open: the specials
// offered, the scroll of the list and its limits, the taps on the list, the earn buttons and the
// notices, and the spinning preview. The steps talk through the shop's state within the frame,
// so their order is fixed.
//
// A press on a list button is a tap only when it is let go over the button without having
// scrolled the list: it scrolled when the list moved more than `shop_press_tresshold` from
// where the press found it, or when it pushed the list past a limit by more than a quarter of
// that. Every press on a button also starts a scroll, so a drag that begins on a button scrolls.
#include <cmath>

#include "core/stored_settings.h"
#include "platform/app.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "shop/game_shop.h"
#include "shop/shop_bomb.h"
#include "shop/shop_layout.h"
#include "shop/shop_parts.h"

namespace game {

using namespace shop_parts;

namespace {

enum ButtonChild { kLabel = 0, kLockMarker = 1, kInUseMarker = 2 };
enum SpecialChild { kSpecialText = 0, kSpecialBomb = 2 };

constexpr float kScrollSpeed = 75;  // list units per world unit of pointer motion and second
constexpr float kListEase = 40;     // the list's share of its way to the offset, per second
constexpr float kSpinSpeed = 50;    // degrees per second per unit of twist
constexpr float kTwistDamping = 10;
constexpr float kTwistDrag = -100;  // twist per unit of the pointer's sideways motion and second
// The pointer's sideways motion is told in screen widths; the spin's drag reads it in tenths of a
// pixel of a 540-pixel-wide phone, the units its strength was set in.
constexpr float kPointerAxisUnits = 54;
const gw::Vec3 kUpgradeKick{0, -0.75f, 0};  // the earn buttons come in from aside
const gw::Vec3 kHeroKick{2, 0, 0};

}  // namespace

bool GameShop::shop_video_ready() { return ADS && ADS->isReady(); }

void GameShop::control_shop() {
  shop_track_scroll();
  shop_show_badge();
  if (shop_panel_open()) {
    // Every button below is tested against the ray from the camera through the pointer (hit).
    shop_offer_specials();
    shop_scroll_limits();
    shop_special_buttons();
    shop_earn_special();
    shop_video_buttons();
    shop_move_list();
    shop_spin_preview();
    shop_skin_buttons();
  }
  // A press ends when the pointer is let go.
  if (!input().button_held(0)) {
    shop.start_twist = false;
    shop.start_offset = false;
    shop.shop_tresshold_scrool = false;
  }
}

void GameShop::shop_track_scroll() {
  if (!shop.start_offset) {
    shop.shop_offset_old = shop.shop_offset;
    return;
  }
  if (std::fabs(shop.shop_offset_old - shop.shop_offset) > shop.shop_press_tresshold)
    shop.shop_tresshold_scrool = true;
  shop.shop_offset += DeltaCMP.y * time().delta_time() * kScrollSpeed;
}

void GameShop::shop_show_badge() {
  show_shop_badge(shop_layout::badge_count(Spe.megabomb, Spe.lifes, shop.skin, checkpoint_zone));
}

// The specials are offered only while the preview shows the skin in use; the buttons show what
// can still be earned, and tbool and Spelifes what the player would have with the one selected.
void GameShop::shop_offer_specials() {
  set_active(shop.special, shop.cur_shop_player == shop.cur_player);
  tbool = Spe.megabomb;
  Spelifes = Spe.lifes;
  for (const auto& b : shop.spec_buttons) deactivate(b);
  const int slots = static_cast<int>(shop.spec_buttons.size());
  int u = 0;
  if (Spe.lifes < shop_layout::kMaxHeartSlots && u < slots) {
    set_active(shop.spec_buttons[0], true);
    set_text(child_of(shop.spec_buttons[0], kLabel), shop_layout::extra_lives_text(Spe.lifes));
    u = 1;
    if (shop.cur_spe == 0) Spelifes += 1;
  }
  if (!Spe.megabomb && u < slots) {
    set_active(shop.spec_buttons[u], true);
    set_text(child_of(shop.spec_buttons[u], kLabel), shop_layout::kMegaBombText);
    if (shop.cur_spe == u) tbool = true;
  }
}

void GameShop::shop_scroll_limits() {
  int shown = 0;
  for (const auto& b : shop.spec_buttons)
    if (b && b->active_self()) ++shown;
  shop.shop_offset_min =
      shop_layout::offset_min(shop.shop_offset_max, shown, static_cast<int>(shop.skin.size()));
}

void GameShop::shop_special_buttons() {
  gw::Input& in = input();
  for (size_t i = 0; i < shop.spec_buttons.size(); ++i) {
    const gw::ObjRef& b = shop.spec_buttons[i];
    if (!b || !b->active_self()) continue;
    const int k = static_cast<int>(i);
    if (!busy && shop_row_in_view(*b) && hit(b)) {
      if (in.button_down(0)) shop.start_offset = true;
      if (in.button_up(0) && !shop.shop_tresshold_scrool) {
        busy = true;
        if (k != shop.cur_spe) nudge(shop.get_new_upgrade, kUpgradeKick);
        shop.cur_spe = k;
        click();
        if (shop_video_ready()) {
          set_active(shop.get_new_upgrade, true);
          nudge(shop.get_new_upgrade, kUpgradeKick);
        }
        // The specials belong to the skin in use: the preview goes back to it.
        if (shop.cur_shop_player != shop.cur_player) {
          shop.cur_shop_player = shop.cur_player;
          shop_reload_player();
        }
        deactivate(shop.get_new_hero);
      }
    }
    b->transform().set_local_position(shop_layout::special_position(k, shop.cur_spe == k));
    shop_draw_row_if_shown(*b);
  }
}

void GameShop::shop_earn_special() {
  if (!shop.special || !shop.special->active_self()) return;
  if (tapped() && !busy && hit(shop.get_new_upgrade) && !busy) {
    if (shop_video_ready()) ADS->Show_megabomb();
    busy = true;
  }
  gw::GameObject* icon = child_of(shop.special, kSpecialBomb);
  if (auto* bomb = icon ? icon->get_component<shop_bomb>() : nullptr) bomb->extra = tbool;
  set_text(child_of(shop.special, kSpecialText), std::to_string(Spelifes));
}

// Without a video to watch, the notice stands where the earn button would; with one, the earn
// button of what is selected comes in.
void GameShop::shop_video_buttons() {
  const bool ready = shop_video_ready();
  const _skin* s = shop_skin_at(shop.cur_shop_player);
  const bool earnable = s && !s->enable && shop_layout::zone_reached(*s, checkpoint_zone);
  if (shop.cur_spe >= 0 && !ready) {
    set_active(shop.no_ad, true);
  } else if (shop.cur_spe < 0 && !ready && earnable) {
    set_active(shop.no_ad, true);
  } else {
    deactivate(shop.no_ad);
    if (shop.cur_spe >= 0) {
      if (shop.get_new_upgrade && !shop.get_new_upgrade->active_self()) {
        app().log().info("ad norm upg");
        shop.get_new_upgrade->set_active(true);
        nudge(shop.get_new_upgrade, kUpgradeKick);
      }
    } else if (earnable && shop.get_new_hero && !shop.get_new_hero->active_self()) {
      app().log().info("ad norm npc");
      shop.get_new_hero->set_active(true);
      nudge(shop.get_new_hero, kHeroKick);
    }
  }
}

void GameShop::shop_move_list() {
  // A press that pushes the list past a limit by more than a quarter of the threshold scrolls.
  const float bump = 0.25f * shop.shop_press_tresshold;
  if (shop.shop_offset < shop.shop_offset_min) {
    if (shop.shop_offset_min - shop.shop_offset > bump) shop.shop_tresshold_scrool = true;
    shop.shop_offset = shop.shop_offset_min;
  }
  if (shop.shop_offset > shop.shop_offset_max) {
    if (shop.shop_offset - shop.shop_offset_max > bump) shop.shop_tresshold_scrool = true;
    shop.shop_offset = shop.shop_offset_max;
  }
  if (!shop.button_place) return;
  gw::Transform& t = shop.button_place->transform();
  const float k = std::clamp(time().delta_time() * kListEase, 0.0f, 1.0f);
  const float y = t.local_position().y;
  t.set_local_position({0, y + (shop.shop_offset - y) * k, 0});
}

void GameShop::shop_spin_preview() {
  const float dt = time().delta_time();
  if (shop.player_model) {
    gw::Transform& t = shop.player_model->transform();
    t.set_local_rotation(t.local_rotation() *
                         gw::Quat::angle_axis(shop.twist * dt * kSpinSpeed, gw::Vec3::up()));
  }
  shop.twist += (0 - shop.twist) * line_cof(kTwistDamping);
  const _skin* s = shop_skin_at(shop.cur_shop_player);
  if (!s) return;
  if (s->enable) {
    // An owned skin turns under the finger; a locked one offers its video instead.
    if (shop.start_twist)
      shop.twist += input().pointer_axis_x() * kPointerAxisUnits * dt * kTwistDrag;
    deactivate(shop.get_new_hero);
  } else if (tapped() && !busy && hit(shop.get_new_hero) && !busy) {
    if (ADS) ADS->Show_skin();
    busy = true;
  }
}

void GameShop::shop_skin_buttons() {
  gw::Input& in = input();
  const int count = static_cast<int>(shop.skin.size());
  for (int k = 0; k < count && k < static_cast<int>(shop.buttons.size()); ++k) {
    const gw::ObjRef& b = shop.buttons[k];
    if (!b) continue;
    show_renderer(child_of(b, kInUseMarker), k == shop.cur_player);
    show_renderer(child_of(b, kLockMarker), !shop.skin[k].enable);
    b->transform().set_local_position(
        shop_layout::skin_position(k, count, shop.cur_shop_player == k));
    shop_draw_row_if_shown(*b);
    if (busy || !shop_row_in_view(*b) || !hit(b)) continue;
    if (in.button_down(0)) shop.start_offset = true;
    if (in.button_up(0) && !shop.shop_tresshold_scrool) shop_choose_skin(k);
  }
}

// A tap on a skin's button: the specials' selection goes; another skin than the one previewed
// comes into the preview, and is put in use at once when it is owned, or shows how it is earned.
void GameShop::shop_choose_skin(int k) {
  busy = true;
  shop.cur_spe = -1;
  deactivate(shop.get_new_upgrade);
  if (k == shop.cur_shop_player) return;
  click();
  shop.cur_shop_player = k;
  shop_reload_player();
  const _skin& s = shop.skin[k];
  if (s.enable) {
    deactivate(shop.get_new_hero);
    shop.cur_player = k;
    stored::save_cur_player(settings(), k);
    load_player();
    deactivate(player);  // the preview stands in for it while the shop is open
  } else if (!shop_layout::zone_reached(s, checkpoint_zone)) {
    set_active(shop.no_zone, true);
    deactivate(shop.get_new_hero);
    set_text(child_of(shop.no_zone, 0), shop_layout::no_zone_title(s.zone_offset));
    set_text(child_of(shop.no_zone, 1), shop_layout::no_zone_text(checkpoint_zone));
  } else {
    deactivate(shop.no_zone);
    if (shop_video_ready()) {
      set_active(shop.get_new_hero, true);
      nudge(shop.get_new_hero, kHeroKick);
    }
  }
}

}  // namespace game
