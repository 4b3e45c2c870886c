#include "content/content.h"
#include "platform/engine.h"

namespace content {

void build_game_scene(gw::Engine&) {}

}  // namespace content
