// The OpenGL 3.3 core renderer. Needs a current GL context (made by the window backend).
#pragma once

#include <memory>
#include <string>

#include "platform/render.h"

namespace gw {

class Engine;
// Null (with *error set, when given) if the shaders do not build on this context.
std::unique_ptr<RenderBackend> create_gl_renderer(Engine& engine);
std::unique_ptr<RenderBackend> create_gl_renderer(std::string* error = nullptr);

// Waits until the current context has finished all drawing asked of it (for timing).
void finish_gl_work();

}  // namespace gw
