// The first window of a played game fits the usable area of the screen it opens on, and the size,
// place and full screen the player left are kept for the next launch. Each case starts the
// program on a virtual screen of its own size and reads the window it reports.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "core/stored_settings.h"
#include "platform/log.h"
#include "platform/sqlite/sqlite_settings.h"

namespace {

namespace fs = std::filesystem;

struct Shown {
  int width = 0, height = 0, x = 0, y = 0;
  bool fullscreen = false;
  bool found = false;
};

class WindowFit : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/gw_window_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Plays five frames on a screen of `screen` ("WxH") and returns the window the program opened.
  Shown launch(const std::string& screen, const std::string& flags = "") {
    const std::string err = dir_ + "/stderr";
    const std::string cmd = "XDG_STATE_HOME=" + dir_ + "/state xvfb-run -a -s '-screen 0 " +
                            screen + "x24' " + GW_BINARY + " --frames 5 --skip-intro --verbose " +
                            "--data-dir " + dir_ + "/data " + flags + " >/dev/null 2>" + err;
    int raw = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << cmd;
    std::ifstream in(err);
    std::stringstream text;
    text << in.rdbuf();
    Shown s;
    std::smatch m;
    const std::string all = text.str();
    static const std::regex line(R"(window (\d+)x(\d+) at (-?\d+),(-?\d+)(, full screen)?)");
    if (std::regex_search(all, m, line)) {
      s = {std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), m[5].matched, true};
    }
    EXPECT_TRUE(s.found) << all;
    return s;
  }

  std::unique_ptr<gw::SettingsStore> store() {
    log_.set_quiet(true);
    return gw::open_sqlite_settings(dir_ + "/data", log_);
  }

  std::string dir_;
  gw::Log log_;
};

TEST_F(WindowFit, FirstWindowFitsTheScreenItOpensOn) {
  struct Case {
    const char* screen;
    int width, height;
    bool fullscreen;
  } cases[] = {
      // The portrait shape shrinks to the height below a title bar's room.
      {"1280x800", 432, 768, false},
      // Room enough: the default size, centred.
      {"1920x1080", 540, 960, false},
      // A window that small reads worse than the whole screen.
      {"800x600", 319, 568, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    fs::remove_all(dir_ + "/data");
    Shown s = launch(c.screen);
    EXPECT_EQ(s.width, c.width);
    EXPECT_EQ(s.height, c.height);
    EXPECT_EQ(s.fullscreen, c.fullscreen);
    const int screen_w = std::stoi(c.screen), screen_h = std::stoi(strchr(c.screen, 'x') + 1);
    // The title bar's room above and the bottom row inside the screen.
    EXPECT_GE(s.y, gw::kTitleBarAllowance);
    EXPECT_LE(s.y + s.height, screen_h);
    EXPECT_GE(s.x, 0);
    EXPECT_LE(s.x + s.width, screen_w);
  }
  // An explicit size is taken as given, even larger than the screen.
  fs::remove_all(dir_ + "/data");
  Shown given = launch("800x600", "--window 700x900");
  EXPECT_EQ(given.width, 700);
  EXPECT_EQ(given.height, 900);
  EXPECT_FALSE(given.fullscreen);
}

TEST_F(WindowFit, KeptWindowOpensAgainWhereThePlayerLeftIt) {
  {
    auto s = store();
    game::stored::save_window(*s, gw::WindowPlacement{480, 700, true, 100, 60, false});
  }
  Shown s = launch("1280x800");
  // A played game keeps its log in the state folder, the renderer named on the first line.
  std::ifstream log(dir_ + "/state/grimwheel/grimwheel.log");
  std::string first;
  ASSERT_TRUE(std::getline(log, first));
  EXPECT_NE(first.find("renderer: "), std::string::npos) << first;
  EXPECT_EQ(first.find("renderer: none"), std::string::npos) << first;
  EXPECT_EQ(s.width, 480);
  EXPECT_EQ(s.height, 700);
  EXPECT_EQ(s.x, 100);
  EXPECT_EQ(s.y, 60);
  // The launch keeps it again at exit.
  auto kept = game::stored::read_window(*store());
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(kept->width, 480);
  EXPECT_EQ(kept->x, 100);

  // A place off the screen (a screen since unplugged) and a size too tall for this one: the
  // window comes back whole, shape kept, and the full screen the player left stays.
  {
    auto st = store();
    game::stored::save_window(*st, gw::WindowPlacement{600, 1200, true, 3000, 2000, true});
  }
  s = launch("1280x800");
  EXPECT_EQ(s.height, 768);
  EXPECT_EQ(s.width, 384);
  EXPECT_LE(s.x + s.width, 1280);
  EXPECT_TRUE(s.fullscreen);
  // --window wins over the kept size and is not kept.
  s = launch("1280x800", "--window 400x600");
  EXPECT_EQ(s.width, 400);
  kept = game::stored::read_window(*store());
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(kept->height, 768);
}

}  // namespace
