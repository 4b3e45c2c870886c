// The game library's component types (core, bike, hazards, enemies, frontend, shop, widgets).
#pragma once

namespace gw {
class ComponentTypes;
}

namespace game {

void register_game_types(gw::ComponentTypes& types);

}  // namespace game
