#include "content/menus.h"

namespace content {

void build_promotion_overlay(gw::Engine&, gw::GameObject*, game::GAME&) {}

}  // namespace content
