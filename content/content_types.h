// The component types a built scene holds beyond the engine's own.
#pragma once

namespace gw {
class ComponentTypes;
}

namespace content {

// The types defined in content/.
void register_content_types(gw::ComponentTypes& types);
// The game's and the content's: what building a scene registers in its engine, so that every
// run of a scene, whoever starts it, knows every type it may hold.
void register_scene_types(gw::ComponentTypes& types);

}  // namespace content
