// What the drawing benchmarks share: wall-clock milliseconds, a share of a sorted sample, and a
// hidden window to draw in.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/sdl_window.h"

namespace bench {

using Clock = std::chrono::steady_clock;

inline double ms_since(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// The value below which `share` of the sample lies (0.5: the median).
inline double at(const std::vector<double>& samples, double share) {
  if (samples.empty()) return 0;
  std::vector<double> v(samples);
  const size_t k = std::min(v.size() - 1, static_cast<size_t>(share * v.size()));
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
  return v[k];
}

// A hidden window without vsync, drawn offscreen where there is no display, with a renderer or
// null. A display just left by a previous window is sometimes not ready at once: up to five
// tries, 0.3 s apart.
inline std::unique_ptr<gw::WindowBackend> open_hidden_window(gw::WindowOptions wo,
                                                             std::string* error) {
  wo.hidden = true;
  wo.vsync = false;
  const char* display = std::getenv("DISPLAY");
  wo.offscreen = display == nullptr || *display == '\0';
  std::unique_ptr<gw::WindowBackend> window;
  for (int attempt = 0; attempt < 5 && !(window && window->renderer()); ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(300));
    window = gw::create_sdl_window(wo, error);
  }
  if (window && !window->renderer()) window.reset();
  return window;
}

}  // namespace bench
