/*
 * Collects figures frame by frame and turns them into text at the end. Frame times are counted in
 * logarithmic bins, and a percentile is read back by adding up the bins from the shortest time, so
 * it is an estimate within one bin. Draw totals are averaged over drawn frames alone, since a
 * frame can pass without a renderer.
 */
#include "app/run_stats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace app {

void RunStats::frame(double ms, const gw::RenderStats* drawn, size_t live_objects) {
  ++frames_;
  worst_ms_ = std::max(worst_ms_, ms);
  // Bin i starts at kFirstMs * 1.01^i: 16.7 ms gives log(16700) / log(1.01) = 977.17, so bin 977.
  // Times up to kFirstMs go to bin 0, as their logarithm would be zero or negative.
  double bin = ms > kFirstMs ? std::floor(std::log(ms / kFirstMs) / std::log(kGrowth)) : 0;
  // Compared as a double before the cast, because converting a value too large for size_t is
  // undefined.
  ++bins_[bin >= static_cast<double>(kBins) ? kBins : static_cast<size_t>(bin)];
  largest_objects_ = std::max(largest_objects_, live_objects);
  if (drawn) {
    ++drawn_frames_;
    draw_calls_ += drawn->draw_calls;
    triangles_ += drawn->triangles;
    most_draw_calls_ = std::max(most_draw_calls_, drawn->draw_calls);
    most_triangles_ = std::max(most_triangles_, drawn->triangles);
  }
}

double RunStats::frame_ms_at(double share) const {
  if (frames_ == 0) return 0;
  // The first bin by which at least this share of the frames are counted.
  uint64_t want = static_cast<uint64_t>(std::ceil(share * static_cast<double>(frames_)));
  // A share of 0 still asks for the first frame; half of 5 frames asks for the third.
  want = std::clamp<uint64_t>(want, 1, frames_);
  uint64_t seen = 0;
  for (size_t i = 0; i <= kBins; ++i) {
    seen += bins_[i];
    if (seen < want) continue;
    if (i == kBins) break;  // the last bin holds everything longer: its frames are unbounded
    // The bin's geometric middle, about 16.755 ms for bin 977, capped because it can exceed the
    // longest frame seen.
    return std::min(kFirstMs * std::pow(kGrowth, static_cast<double>(i) + 0.5), worst_ms_);
  }
  return worst_ms_;
}

std::string RunStats::report(size_t live_objects_now) const {
  char buf[512];
  std::string out;
  std::snprintf(buf, sizeof buf,
                "stats: %llu frames, frame time median %.3f ms, 99th percentile %.3f ms, worst "
                "%.3f ms\n",
                static_cast<unsigned long long>(frames_), frame_ms_at(0.5), frame_ms_at(0.99),
                worst_ms_);
  out += buf;
  if (drawn_frames_ > 0) {
    double n = static_cast<double>(drawn_frames_);
    std::snprintf(
        buf, sizeof buf,
        "stats: per drawn frame %.1f draw calls (most %llu), %.0f triangles (most "
        "%llu)\n",
        static_cast<double>(draw_calls_) / n, static_cast<unsigned long long>(most_draw_calls_),
        static_cast<double>(triangles_) / n, static_cast<unsigned long long>(most_triangles_));
    out += buf;
  } else {
    out += "stats: nothing drawn\n";
  }
  std::snprintf(buf, sizeof buf, "stats: live objects %zu at the end, largest %zu\n",
                live_objects_now, largest_objects_);
  out += buf;
  std::snprintf(buf, sizeof buf, "stats: peak memory %.1f MB\n", peak_memory_mb());
  out += buf;
  return out;
}

double peak_memory_mb() {
  struct rusage usage {};
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace app
