#include "platform/window_fit.h"

#include <algorithm>
#include <cmath>

namespace gw {

WindowPlacement fit_window(const WindowPlacement& wanted, const ScreenRect& usable,
                           const FitRules& rules) {
  WindowPlacement out = wanted;
  if (usable.width <= 0 || usable.height <= 0) return out;  // the screen said nothing useful
  const int top = std::max(0, rules.frame_top), bottom = std::max(0, rules.frame_bottom);
  const int left = std::max(0, rules.frame_left), right = std::max(0, rules.frame_right);
  const int room_w = std::max(1, usable.width - left - right);
  const int room_h = std::max(1, usable.height - top - bottom);
  if (rules.shrink && (out.width > room_w || out.height > room_h)) {
    const double scale = std::min(double(room_w) / out.width, double(room_h) / out.height);
    out.width = std::max(1, static_cast<int>(std::floor(out.width * scale)));
    out.height = std::max(1, static_cast<int>(std::floor(out.height * scale)));
    if (rules.fullscreen_when_short && out.height < kReadableHeight) out.fullscreen = true;
  }
  // A kept place stays only while the whole window (and its title bar) lies on the usable area;
  // otherwise, and without one, the window is centred there.
  const bool place_fits = out.positioned && out.x - left >= usable.x && out.y - top >= usable.y &&
                          out.x + out.width + right <= usable.x + usable.width &&
                          out.y + out.height + bottom <= usable.y + usable.height;
  if (!place_fits) {
    out.positioned = true;
    out.x = usable.x + left + std::max(0, (room_w - out.width) / 2);
    out.y = usable.y + top + std::max(0, (room_h - out.height) / 2);
  }
  return out;
}

}  // namespace gw
