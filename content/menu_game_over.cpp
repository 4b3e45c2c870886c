#include "content/menus.h"

namespace content {

void build_game_over_menu(gw::Scene&, const MenuRoot&, gw::GameObject*, game::GAME&) {}

}  // namespace content
