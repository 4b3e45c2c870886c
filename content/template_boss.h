// The boss fight's content: the boss bike and rider, the bomb, and the marker over a bomb the
// player may pick up.
#pragma once

#include <memory>

#include "platform/audio.h"
#include "platform/scene.h"

namespace content {

// "boss": a bike driven like the player's, in acid green and black with a purple rider, a big
// wobbling head and a flag whose texture scrolls ("flag", "flag/flag_mesh").
gw::GameObject* build_boss_template(gw::Scene& scene, std::shared_ptr<gw::AudioClip> engine_loop);
// "bomb", tagged "bomb": children "mesh", "shadow", "sparcles", "glow" (whose tint a mega bomb
// pulses), "bang" and "bangX2".
gw::GameObject* build_bomb_template(gw::Scene& scene);
// The scene object "bomb_marker": a bobbing arrow over the newest bomb lying to be picked up.
gw::GameObject* build_bomb_marker(gw::Scene& scene);

}  // namespace content
