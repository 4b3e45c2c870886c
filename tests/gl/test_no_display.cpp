// Playing without a usable display: one line on standard error and exit status 1, whether no
// display is named at all or the named one does not answer.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

TEST(NoDisplay, PlayingSaysSoInOneLineAndExitsWithOne) {
  const std::string dir = testing::TempDir() + "gw_nodisplay_" + std::to_string(::getpid());
  const std::string err = dir + "_stderr";
  for (const char* env : {"env -u DISPLAY -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY",
                          "env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=:4097"}) {
    SCOPED_TRACE(env);
    std::string cmd = std::string(env) + " " + GW_BINARY + " --frames 1 --data-dir " + dir +
                      " >/dev/null 2>" + err;
    int raw = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 1);
    std::ifstream in(err);
    std::stringstream text;
    text << in.rdbuf();
    int lines = 0;
    for (char c : text.str()) lines += c == '\n';
    EXPECT_EQ(lines, 1) << text.str();
  }
}

}  // namespace
