#include "platform/sdl/sdl_window.h"

namespace gw {

std::unique_ptr<WindowBackend> create_sdl_window(const WindowOptions&, std::string* error) {
  if (error) *error = "no window backend in this build";
  return nullptr;
}

}  // namespace gw
