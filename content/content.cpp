#include "content/content.h"

namespace content {

bool build_scene(gw::Engine& engine, const std::string& name) {
  if (name == "demo") {
    build_demo_scene(engine);
    return true;
  }
  if (name == "intro") {
    build_intro_scene(engine);
    return true;
  }
  if (name == "game") {
    build_game_scene(engine);
    return true;
  }
  return false;
}

}  // namespace content
