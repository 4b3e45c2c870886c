// The figures --stats prints when a run ends: how long frames took (median, 99th percentile,
// worst), what the renderer drew per frame, how many objects the scene held, and the process's
// peak memory. Frame times are kept as a histogram, so a run of any length costs the same.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/render.h"

namespace app {

class RunStats {
 public:
  // One finished frame: the wall-clock milliseconds it took, what the renderer reports for it
  // (none headless) and the scene's live objects after it.
  void frame(double ms, const gw::RenderStats* drawn, size_t live_objects);

  uint64_t frames() const { return frames_; }
  // Milliseconds at or below which this share (0 to 1) of the frames finished, to within 1%
  // (the histogram's bins grow by 1% from 1 microsecond to 10 seconds).
  double frame_ms_at(double share) const;
  double worst_ms() const { return worst_ms_; }
  size_t largest_live_objects() const { return largest_objects_; }

  // The lines printed at exit, each starting with "stats:".
  std::string report(size_t live_objects_now) const;

 private:
  static constexpr double kFirstMs = 0.001;
  static constexpr double kGrowth = 1.01;
  static constexpr size_t kBins = 1621;  // 1.01^1620 is just over 10^7: 10 seconds
  std::array<uint32_t, kBins + 1> bins_{};
  uint64_t frames_ = 0, drawn_frames_ = 0;
  double worst_ms_ = 0;
  uint64_t draw_calls_ = 0, triangles_ = 0, most_draw_calls_ = 0, most_triangles_ = 0;
  size_t largest_objects_ = 0;
};

// The process's peak resident memory so far, in megabytes (0 when it cannot be read).
double peak_memory_mb();

}  // namespace app
