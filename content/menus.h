// The menus as panels in front of the camera, wired to the controller's fields: the title menu
// with its side panels, the game-over panels and offers, the pause panel and quit dialog, and
// the promotion overlay. The controller only shows, hides, moves and scales these objects and
// writes their texts; how they look and where they stand is decided here.
#pragma once

#include <string>

#include "platform/engine.h"

namespace game {
class GAME;
}

namespace content {

// The menus' frame. Everything is laid out in `menu`'s frame ("menu units", layout/menu_fit.h):
// x to the right of the screen, y up, z away from the camera; text meshes and quads made with
// meshes::quad read from the camera without turning. The holder above `menu` is scaled so that on
// the panels' plane (z 2) at zoom 1:
//   - the square x -8..8, y -8..8 is in view on every window: it fills the shorter side;
//   - a 9:16 window shows x -8..8, y -14.2..14.2; a 16:9 one x -14.2..14.2, y -8..8;
//   - menu_view(aspect) gives the view for any window, and view_edge keeps a group at a set
//     distance from an edge of it (use it for what belongs at the top or bottom of the screen);
//   - a wide window shows more than 20 across, so the title, help and shop panels each hide
//     their content while they rest away from the middle (panel_slot).
// The controller sets `menu`'s local scale to (zoom, zoom, 1) and its position to (x, 0, 0):
// zoom eases from 5 to 1 as a menu appears, x is `menu3`'s x while that is positive, else 0.
// It moves: `menu1` and `menu2` (y 55 and -60 when away, 0 when shown, z 2), `menu3` (x 0 shows
// the title; -20 shows the help panel at menu3-local x 20; 20 shows the shop, and since `menu`
// follows it to 20, the shop panel stands at menu3-local x -40), the checkpoint offer (parked at
// x 60). Panels that stand at y 0 show; at 55 and -60 they are far out of sight, even zoomed.
// A panel's content stands in front of its own backdrop (smaller z); the fade before the camera
// covers every menu. Menu materials draw in kMenuRenderQueue, after everything of the world
// (some of its labels draw late to stay over their shadows).
constexpr int kMenuRenderQueue = 10;

struct MenuRoot {
  // Carries the fit to the window's shorter side; the controller never moves or scales it.
  gw::GameObject* holder = nullptr;
  // The controller's "menu": scaled by its zoom and moved with the title panel's slide.
  gw::GameObject* menu = nullptr;
};

// menu_root.cpp: a holder `distance` in front of `camera` that the menus' fit scales to the
// window (layout/menu_fit.h), placed at once as on a phone.
gw::GameObject* fitted_holder(gw::Scene& scene, gw::GameObject* camera, const std::string& name,
                              float distance, float fov_degrees);
// menu_root.cpp: the holder in front of `camera` and the inactive menu root under it.
MenuRoot build_menu_root(gw::Scene& scene, gw::GameObject* camera);
// menu_title_panel.cpp: the title panel with its buttons and switches, the help panel and the
// shop's side panel.
void build_title_menu(gw::Scene& scene, const MenuRoot& root, game::GAME& g);
// menu_overlays.cpp: the ride display's pause button, the pause panel, the quit dialog and the
// restart-from-the-first-zone label.
void build_ride_overlays(gw::Scene& scene, gw::GameObject* camera, game::GAME& g);
// menu_options.cpp: the options panel on a holder in front of `camera`, its gear on the title and
// its badge on the pause panel (after both are built).
void build_options_panel(gw::Scene& scene, gw::GameObject* camera, game::GAME& g);
// menu_game_over.cpp: the two game-over panels, the statistics, the screenshot card and share
// button, the rate-me button, the checkpoint offer and the extra-life offer.
void build_game_over_menu(gw::Scene& scene, const MenuRoot& root, gw::GameObject* camera,
                          game::GAME& g);
// promotion_overlay.cpp: the sequel's promotion overlay on the holder, in front of the menus: its
// loading wheel, the picture's material and frame, its two buttons and its growth curve.
void build_promotion_overlay(gw::Engine& engine, const MenuRoot& root, game::GAME& g);

}  // namespace content
