// Builds scenes from code: the game's scene and the engine demo.
#pragma once

#include <string>

namespace gw {
class Engine;
}

namespace content {

// Builds the named scene ("game", "intro" or "demo") into the engine's empty scene.
// Returns false for an unknown name.
bool build_scene(gw::Engine& engine, const std::string& name);

void build_demo_scene(gw::Engine& engine);
void build_game_scene(gw::Engine& engine);
void build_intro_scene(gw::Engine& engine);

}  // namespace content
