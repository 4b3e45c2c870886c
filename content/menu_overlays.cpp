#include "content/menus.h"

namespace content {

void build_ride_overlays(gw::Scene&, gw::GameObject*, game::GAME&) {}

}  // namespace content
