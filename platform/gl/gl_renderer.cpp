#include "platform/gl/gl_renderer.h"

namespace gw {

std::unique_ptr<RenderBackend> create_gl_renderer(Engine&) { return nullptr; }

}  // namespace gw
