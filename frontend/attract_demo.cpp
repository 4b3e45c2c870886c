#include "frontend/attract_demo.h"

#include "frontend/game_frontend.h"
#include "frontend/options_panel.h"
#include "platform/scene.h"

namespace game {

namespace {
constexpr float kFonHidden = 20;  // at or above: the fade is off
constexpr float kFonStart = -20;  // the fade's start after a game over
constexpr float kFonDepth = 1.5f;

bool shown(const gw::ObjRef& o) { return o && o->active_in_hierarchy(); }
float fon_y(const GameFrontend& g) {
  return g.fon ? g.fon->transform().local_position().y : kFonHidden;
}

// Takes away what the demo's bike carries: its spare hearts and a bomb with its fuse.
void drop_carried(GameFrontend& g) {
  for (const gw::ObjRef& heart : g.player_hearts)
    if (heart) g.scene().destroy(heart.get());
  g.player_hearts.clear();
  if (g._moto && g._moto->bomb) {
    g.scene().destroy(g._moto->bomb.get());
    g._moto->bomb.reset();
  }
  g.player_take_bomb = 0;
}
}  // namespace

bool title_menu_waiting(const GameFrontend& g) {
  const bool at_start_line = g._moto && g._moto->rides && g._moto->stay;
  return at_start_line && shown(g.menu) && g.menu3_offs == 0 && !shown(g.btn_gw2_promo) &&
         !shown(g.Queting) && !g.pause && fon_y(g) >= kFonHidden && !g.leaderboard_on_screen() &&
         !options_open(g);
}

void fade_back_to_title(GameFrontend& g) {
  drop_carried(g);
  if (!g.fon) {  // nothing to cover the view with: rebuild at once
    g.game_restart_checkpoint(false);
    return;
  }
  if (fon_y(g) < 0) return;  // already on its way up to cover the view
  g.fon->transform().set_local_position({0, kFonStart, kFonDepth});
}

bool back_at_title(const GameFrontend& g) { return fon_y(g) > 0; }

void end_attract_demo(GameFrontend& g) {
  drop_carried(g);  // and what it picked up on the way back
  g.attract_demo = false;
}

}  // namespace game
