// The component types a built scene holds beyond the engine's own.
#pragma once

namespace gw {
class ComponentTypes;
}

namespace content {

// What building a scene registers in its engine, so that every run of a scene, whoever starts it,
// knows every type it may hold: the game library's (content/ defines no component of its own; the
// components its scenes use run every frame and live with the game's code).
void register_scene_types(gw::ComponentTypes& types);

}  // namespace content
