// The state dump: one JSON object per line with every scene object (world and local pose, local
// scale) and every component's fields as the field visitor lists them; a renderer adds its
// material's colours and main texture offset. Numbers are printed in one fixed format so that two
// runs with the same seed, input and flags write identical bytes. A component is named as the
// engine's type registry names its type; one whose type nobody registered carries
// "unregistered":true after its type_name(), so a forgotten registration shows in the dump.
#pragma once

#include <cstdint>
#include <string>

namespace gw {
class Engine;
}

namespace app {

// {"frame":F,"time":T,"seed":S,"objects":[...]} without the line break.
std::string dump_line(gw::Engine& engine, uint64_t frame);

}  // namespace app
