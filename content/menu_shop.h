// The shop's side panel: the scrolling list of riders and specials on the left (built by the
// controller from the button template made here), the preview of the rider looked at on a
// turntable, and beside it the specials card, the earn buttons and the notices. Laid out twice,
// for a tall phone and a wide window (menu_pose), inside the panel's content group.
#pragma once

#include "content/menu_kit.h"

namespace game {
class GAME;
}

namespace content {

// The panel's header, in menu units down from the window's top edge: it covers the list
// scrolled past the top of its window.
constexpr float kShopHeaderHeight = 2.55f;

// Fills the shop panel's content group `panel` and wires the controller's shop fields.
void build_shop_content(gw::Scene& scene, gw::GameObject* panel, game::GAME& g,
                        const menu_kit::Look& look);
// The specials card, the earn buttons and the notices (menu_shop_info.cpp), in `column`.
void build_shop_info(gw::Scene& scene, gw::GameObject* column, game::GAME& g,
                     const menu_kit::Look& look);
// The badge on the title's shop button that counts what can be earned: the button's second
// child, over its top right edge, turning once every few seconds.
void build_shop_badge(gw::Scene& scene, gw::GameObject* shop_button);

}  // namespace content
