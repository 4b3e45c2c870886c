/*
 * Passes the registry straight on to the game library's own registration.
 */
#include "content/content_types.h"

#include "controller/game_types.h"

namespace content {

void register_scene_types(gw::ComponentTypes& types) { game::register_game_types(types); }

}  // namespace content
