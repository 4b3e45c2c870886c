/*
 * Turns a scene name into the call that builds that scene, then tells the engine's app which name
 * was built.
 */
#include "content/content.h"

#include "platform/engine.h"

namespace content {

namespace {

bool build_named(gw::Engine& engine, const std::string& name) {
  if (name == "demo") {
    build_demo_scene(engine);
    return true;
  }
  if (name == "intro") {
    build_intro_scene(engine);
    return true;
  }
  if (name == "blocks") {
    build_blocks_scene(engine);
    return true;
  }
  if (name == "game") {
    build_game_scene(engine);
    return true;
  }
  return false;
}

}  // namespace

bool build_scene(gw::Engine& engine, const std::string& name) {
  // An unknown name leaves here, before anything is built or noted.
  if (!build_named(engine, name)) return false;
  engine.app().note_scene_built(name);
  return true;
}

}  // namespace content
