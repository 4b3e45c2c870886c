// A screenshot run draws one frame of the game from nothing kept: without --data-dir it neither
// creates nor reads the player's data folder, so the picture is the same for everyone.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

TEST(ScreenshotRun, WithoutADataFolderLeavesThePlayersDataAlone) {
  namespace fs = std::filesystem;
  const std::string home = testing::TempDir() + "gw_shot_home_" + std::to_string(::getpid());
  const std::string shot = home + "_shot.png";
  fs::remove_all(home);
  fs::remove(shot);
  fs::create_directory(home);
  const std::string cmd = "env -u XDG_DATA_HOME HOME=" + home + " " + GW_BINARY +
                          " --frames 3 --screenshot " + shot + " >/dev/null 2>&1";
  int raw = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(raw));
  ASSERT_EQ(WEXITSTATUS(raw), 0);
  EXPECT_GT(fs::file_size(shot), 0u);
  EXPECT_TRUE(fs::is_empty(home));
  fs::remove_all(home);
  fs::remove(shot);
}

}  // namespace
