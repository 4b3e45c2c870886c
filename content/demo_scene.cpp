#include "content/content.h"
#include "platform/engine.h"

namespace content {

void build_demo_scene(gw::Engine&) {}

}  // namespace content
