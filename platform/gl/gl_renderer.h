// The OpenGL 3.3 core renderer. Needs a current GL context (made by the window backend).
#pragma once

#include <memory>

#include "platform/render.h"

namespace gw {

class Engine;
std::unique_ptr<RenderBackend> create_gl_renderer(Engine& engine);

}  // namespace gw
