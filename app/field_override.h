// Designer values set from the command line: "OBJECT.FIELD=VALUE" finds the scene object by
// name (the first in creation order, active or not), then the one component whose field visitor
// lists FIELD, and sets it from the text. Where several components list it, the override must
// name one, "OBJECT.COMPONENT.FIELD=VALUE", with COMPONENT the type ("GAME.GAME.volume") and,
// among several of one type, its index ("sfx.AudioSource[2].volume"); otherwise it is refused
// with a message naming the candidates. COMPONENT names a type the engine's registry knows; a
// refused override whose COMPONENT names none says so.
#pragma once

#include <string>
#include <vector>

namespace gw {
class Scene;
}

namespace app {

struct FieldOverride {
  std::string object, field, value;
};

// Splits at the first '=' and the last '.' before it; false when a part is missing.
bool parse_override(const std::string& text, FieldOverride* out);

// Returns false with a one-line message naming what was not found or did not fit.
bool apply_override(gw::Scene& scene, const FieldOverride& o, std::string* error);

// The overrides of a run, on a scene built with its creation steps held (Scene::hold_creation):
// those naming an object that stands are set before the creation steps run, as a saved scene's
// values are all read before its objects start; then the steps run (release_creation), then the
// rest are set, whose objects a creation step may have made (the player's bike). Stops at the
// first that fails, false with "--set OBJECT.FIELD=VALUE: " and why.
bool apply_overrides(gw::Scene& scene, const std::vector<FieldOverride>& overrides,
                     std::string* error);

}  // namespace app
