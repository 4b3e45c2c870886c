// The game library's component types (core, bike, hazards, enemies, frontend, shop, widgets,
// controller): listed by hand once here, since a static library drops registrations that
// nothing calls.
#pragma once

namespace gw {
class ComponentTypes;
}

namespace game {

void register_game_types(gw::ComponentTypes& types);

}  // namespace game
