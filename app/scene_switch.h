// The scene switch: between two frames, the running scene is unloaded (Engine::clear_scene) and
// the named one built in its place, with the creation steps of its objects run once it stands,
// as at launch. The settings store, the services, the window and the audio backend stay.
#pragma once

#include <string>

namespace gw {
class Engine;
}

namespace app {

// Replaces the running scene, `*current`, by `next`, and sets *current to it. A name no scene
// has leaves a warning and `*current` built afresh (its objects are gone by then); false then.
bool switch_scene(gw::Engine& engine, const std::string& next, std::string* current);

}  // namespace app
