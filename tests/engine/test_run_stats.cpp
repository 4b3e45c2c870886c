// The figures of --stats: frame-time percentiles from its histogram, the renderer's counts, and
// the lines the program prints at exit.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/run_stats.h"

namespace {

TEST(RunStats, PercentilesWorstAndLargestFromTheFramesSeen) {
  struct Case {
    const char* what;
    double share, want_ms;
  };
  app::RunStats stats;
  // 1, 2, ... 100 ms in a shuffled order; the last frames draw less than the first.
  for (int i = 0; i < 100; ++i) {
    int ms = (i * 37) % 100 + 1;
    gw::RenderStats drawn{static_cast<uint64_t>(10 + i % 3), 1000};
    stats.frame(ms, &drawn, static_cast<size_t>(50 + (i == 40 ? 30 : 0)));
  }
  const Case cases[] = {{"median", 0.5, 50}, {"99th percentile", 0.99, 99}, {"fastest", 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(stats.frame_ms_at(c.share), c.want_ms, c.want_ms * 0.011);
  }
  EXPECT_EQ(stats.worst_ms(), 100);
  EXPECT_EQ(stats.largest_live_objects(), 80u);
  std::string report = stats.report(12);
  EXPECT_NE(report.find("11.0 draw calls (most 12), 1000 triangles"), std::string::npos) << report;
  EXPECT_NE(report.find("live objects 12 at the end, largest 80"), std::string::npos) << report;
}

TEST(RunStats, VeryShortAndVeryLongFramesStayInRange) {
  app::RunStats stats;
  EXPECT_EQ(stats.frame_ms_at(0.5), 0);  // no frames yet
  stats.frame(0.0, nullptr, 1);
  stats.frame(1e9, nullptr, 1);  // a frame stuck for days lands in the last bin
  EXPECT_LE(stats.frame_ms_at(0.5), 0.0011);
  EXPECT_EQ(stats.frame_ms_at(1), 1e9);
  EXPECT_NE(stats.report(1).find("nothing drawn"), std::string::npos);
}

TEST(RunStats, TheProgramPrintsTheFiguresAtExit) {
  std::string dir = testing::TempDir() + "gw_stats_" + std::to_string(::getpid());
  std::string out = dir + ".out";
  std::string cmd = std::string(GW_BINARY) + " --headless --autoplay --frames 600 --stats" +
                    " --data-dir " + dir + " >" + out + " 2>/dev/null";
  int raw = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << cmd;
  std::ifstream in(out);
  std::stringstream text;
  text << in.rdbuf();
  for (const char* want :
       {"stats: 600 frames, frame time median ", "99th percentile", "worst", "stats: nothing drawn",
        "stats: live objects ", "stats: peak memory ", "stats: built-in player "})
    EXPECT_NE(text.str().find(want), std::string::npos) << want << " in\n" << text.str();
  std::remove(out.c_str());
  std::filesystem::remove_all(dir);  // the settings the run made
}

}  // namespace
