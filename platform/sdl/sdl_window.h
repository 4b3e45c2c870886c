// The SDL2 window with an OpenGL 3.3 core context, keyboard, mouse, touch and gamepad input.
#pragma once

#include <memory>
#include <string>

#include "platform/window.h"

namespace gw {

// Returns null and sets *error (one line) when no window can be opened, e.g. without a display.
std::unique_ptr<WindowBackend> create_sdl_window(const WindowOptions& options, std::string* error);

}  // namespace gw
