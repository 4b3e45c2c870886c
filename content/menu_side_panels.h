// The panels beside the title panel, children of `menu3`: help at menu3-local x 20 (in view when
// the title slides to -20) and the riders' shop at -40 (in view when the title slides to 20 and
// the menu root follows it there). Each ends in a back strip over the bottom 17.5 % of the
// window, where a tap closes the panel.
#pragma once

#include "content/menu_kit.h"

namespace game {
class GAME;
}

namespace content {

constexpr float kHelpPanelX = 20;
constexpr float kShopPanelX = -40;

// `frame` is the menus' holder, against which the panels' slots are told.
void build_help_panel(gw::Scene& scene, gw::GameObject* title_panel, gw::GameObject* frame,
                      game::GAME& g, const menu_kit::Look& look);
void build_shop_panel(gw::Scene& scene, gw::GameObject* title_panel, gw::GameObject* frame,
                      game::GAME& g, const menu_kit::Look& look);

}  // namespace content
