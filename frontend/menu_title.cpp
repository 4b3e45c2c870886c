// The title menu: the tap-to-play label, the side panels (help, shop) that slide into view, the
// buttons and the sound and music switches. The same branch runs while the fade rises after a
// game over, where it only slides the game-over panels away.
#include <string>

#include "core/stored_settings.h"
#include "frontend/game_frontend.h"
#include "frontend/menu_objects.h"
#include "frontend/options_panel.h"
#include "frontend/scene_button.h"
#include "platform/animation.h"
#include "platform/game_service.h"
#include "platform/input.h"
#include "platform/links.h"
#include "platform/render.h"

namespace game {

namespace {

constexpr float kPanelSpeed = 80;  // game-over panels sliding away, units per second
constexpr float kUpperAway = 55;   // local y of the upper panel out of view
constexpr float kLowerAway = -60;  // local y of the lower panel out of view
constexpr float kSideSpeed = 100;  // the title panel sliding toward a side panel
constexpr float kHelpPanel = -20;  // menu3_offs showing the help text
constexpr float kShopPanel = 20;   // menu3_offs showing the shop
constexpr float kPanelDepth = 2;
const gw::Vec3 kCheckpointParked{60, 0.9f, 0.46f};  // the game-over screen slides it in from here
constexpr float kShopScrollStrip = 0.35f;  // left share of the screen that scrolls the shop
constexpr float kTopShare = 0.825f;        // above the bottom strip, which closes a side panel
constexpr int kResetBestFontSize = 150;    // the best score's size below 1000

void set_local_x(gw::GameObject& o, float x) {
  gw::Vec3 p = o.transform().local_position();
  o.transform().set_local_position({x, p.y, p.z});
}

void add_local_y(gw::GameObject& o, float dy) {
  gw::Vec3 p = o.transform().local_position();
  o.transform().set_local_position({p.x, p.y + dy, p.z});
}

// The label over the start line: where the tap starts the run.
std::string tap_to_play_text(int checkpoint_zone) {
  if (checkpoint_zone < 1) return "<size=30>TAP TO PLAY</size><size=35>\n<b>FIRST ZONE</b></size>";
  return "<size=30>TAP TO PLAY</size>\n<b>ZONE " + std::to_string(checkpoint_zone) + "</b>";
}

}  // namespace

void GameFrontend::control_title_menu() {
  const float dt = time().delta_time();
  // The game-over screen's offers wait out of view.
  if (btns.btn_checkpoint) btns.btn_checkpoint->transform().set_local_position(kCheckpointParked);
  play_state(btns.btn_rateme, "none");
  // The game-over panels slide away, up and down.
  if (menu1 && menu1->transform().local_position().y < kUpperAway)
    add_local_y(*menu1, kPanelSpeed * dt);
  if (menu2 && menu2->transform().local_position().y > kLowerAway)
    add_local_y(*menu2, -kPanelSpeed * dt);
  if (menu1 && menu1->transform().local_position().y > kUpperAway)
    menu1->transform().set_local_position({0, kUpperAway, kPanelDepth});
  if (menu2 && menu2->transform().local_position().y < kLowerAway)
    menu2->transform().set_local_position({0, kLowerAway, kPanelDepth});
  // The rest is the title menu proper, which needs the bike at the start line.
  if (!_moto || !_moto->rides) return;
  set_active(menu3, true);
  set_text(text_in(btns.btn_play_checkpoint), tap_to_play_text(checkpoint_zone));
  control_shop();
  // The title panel slides toward the side panel asked for, and stops on it.
  if (menu3) {
    float x = menu3->transform().local_position().x;
    if (menu3_offs < x) {
      set_local_x(*menu3, x - kSideSpeed * dt);
      if (menu3_offs > menu3->transform().local_position().x)
        menu3->transform().set_local_position({menu3_offs, 0, kPanelDepth});
    }
    x = menu3->transform().local_position().x;
    if (menu3_offs > x) {
      set_local_x(*menu3, x + kSideSpeed * dt);
      if (menu3_offs < menu3->transform().local_position().x)
        menu3->transform().set_local_position({menu3_offs, 0, kPanelDepth});
    }
  }
  if (tapped() && !options_open(*this)) title_buttons();  // the options panel stands over it
  show_title_switches();
}

// In a fixed order, so of two overlapping buttons the first acts; each takes the latch, except the
// score reset, whose tap goes on to start the ride. With a side panel open, every tap after the
// first two rows is the panel's.
void GameFrontend::title_buttons() {
  gw::Input& in = input();
  if (act(btns.btn_tolvex_site_link)) {
    links().open("maker_site");
    click();
  }
  if (hit(btns.btn_reset_score)) {
    stat_max_score = 0;
    if (auto* t = text_in(stat_go_max_score)) t->font_size = kResetBestFontSize;
    set_text(text_in(stat_go_max_score), "0");
    set_text(text_in(stat_go_max_score2), "0");
    checkpoint_zone = 0;
    checkpoint_type = stored::kNoCheckpointType;
    stored::reset_scores(settings(), static_cast<int>(shop.skin.size()));
    Spe.lifes = 1;
    Spe.megabomb = false;
  }
  if (menu3_offs != 0 && !busy) {
    busy = true;
    const gw::Vec2 p = in.pointer_position();
    const float w = static_cast<float>(in.screen_width());
    const float h = static_cast<float>(in.screen_height());
    if (p.x < kShopScrollStrip * w && menu3_offs > 0) {
      shop.start_offset = true;
    } else if (p.y < h - kTopShare * h) {
      close_side_panel();
    } else {
      shop.start_twist = true;
    }
  }
  press_scene_button(*this);  // the free ride among the blocks
  if (act(btns.btn_grimwheel2_link)) {
    if (WEBLINKS) WEBLINKS->open_link("grimwheel2");
    click();
  }
  if (act(btns.btn_help)) {
    menu3_offs = kHelpPanel;
    click();
  }
  if (act(btns.btn_rating)) {
    click();
    if (GC_on) game_service().show_leaderboard();
  }
  if (act(btns.btn_awards)) {
    click();
    menu3_offs = kShopPanel;
    load_shop();
  }
  // Turning sound off clicks at the new volume, so silently.
  if (act(btns.btn_sound)) switch_sound(false);
  if (act(btns.btn_nosound)) switch_sound(true);
  if (act(btns.btn_noadv)) switch_music(false);
  if (act(btns.btn_story)) switch_music(true);
}

bool GameFrontend::side_panel_open() const {
  return menu3_offs != 0 && menu && menu->active_in_hierarchy() && _moto && _moto->rides;
}

// Leaving the shop brings the bike back.
void GameFrontend::close_side_panel() {
  if (menu3_offs > 0) {
    unload_shop();
    set_active(player, true);
    set_active(gr_number, true);
  }
  menu3_offs = 0;
  click();
}

void GameFrontend::show_shop_badge(int count) {
  gw::GameObject* badge = child_of(btns.btn_awards, 1);
  if (!badge) return;
  if (count >= 1) {
    set_text(text_in(badge), std::to_string(count));
    badge->set_active(true);
  } else {
    badge->set_active(false);
  }
}

// Each switch shows the face of its current state; the music player follows the music switch.
void GameFrontend::show_title_switches() {
  show_switches(btns.btn_sound, btns.btn_nosound, btns.btn_noadv, btns.btn_story);
}

}  // namespace game
