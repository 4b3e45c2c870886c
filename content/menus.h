// The menus as panels in front of the camera, wired to the controller's fields: the title menu
// with its side panels, the game-over panels and offers, the pause panel and quit dialog, and
// the promotion overlay. The controller only shows, hides, moves and scales these objects and
// writes their texts; how they look and where they stand is decided here.
#pragma once

#include "platform/engine.h"

namespace game {
class GAME;
}

namespace content {

struct MenuRoot {
  // Carries the fit to the window's shorter side; the controller never moves or scales it.
  gw::GameObject* holder = nullptr;
  // The controller's "menu": scaled by its zoom and moved with the title panel's slide.
  gw::GameObject* menu = nullptr;
};

// menu_root.cpp: the holder in front of `camera` and the inactive menu root under it.
MenuRoot build_menu_root(gw::Scene& scene, gw::GameObject* camera);
// menu_title_panel.cpp: the title panel with its buttons and switches, the help panel and the
// shop's side panel.
void build_title_menu(gw::Scene& scene, const MenuRoot& root, game::GAME& g);
// menu_overlays.cpp: the ride display's pause button, the pause panel, the quit dialog and the
// restart-from-the-first-zone label.
void build_ride_overlays(gw::Scene& scene, gw::GameObject* camera, game::GAME& g);
// menu_game_over.cpp: the two game-over panels, the statistics, the screenshot card and share
// button, the rate-me button, the checkpoint offer and the extra-life offer.
void build_game_over_menu(gw::Scene& scene, const MenuRoot& root, gw::GameObject* camera,
                          game::GAME& g);
// promotion_overlay.cpp: the sequel's promotion overlay, its picture and its growth curve.
void build_promotion_overlay(gw::Engine& engine, gw::GameObject* camera, game::GAME& g);

}  // namespace content
