#include "content/menus.h"

namespace content {

void build_title_menu(gw::Scene&, const MenuRoot&, game::GAME&) {}

}  // namespace content
