// Application services: links reach the opener as one argument, never through a shell.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/app.h"

using namespace gw;
namespace fs = std::filesystem;

TEST(OpenUrl, PassesTheLinkAsOneArgumentWithoutAShell) {
  char tmpl[] = "/tmp/gw_open_XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  std::string dir = tmpl;
  // A shell would split this at the space and the ';' and expand the $(...).
  std::string url = dir + "/a b;c $(x)";
  AppServices app;
  app.log().set_quiet(true);
  app.opener_command = {"touch"};
  ASSERT_TRUE(app.open_url(url));
  for (int i = 0; i < 200 && !fs::exists(url); ++i) usleep(10000);
  EXPECT_TRUE(fs::exists(url));
  EXPECT_FALSE(fs::exists(dir + "/a"));
  fs::remove_all(dir);
}

TEST(OpenUrl, MissingOpenerFailsAndHeadlessOnlyRecords) {
  AppServices app;
  app.log().set_quiet(true);
  app.opener_command = {"/nonexistent/opener"};
  EXPECT_FALSE(app.open_url("https://example.invalid/"));
  app.launch_opener = false;
  EXPECT_TRUE(app.open_url("https://example.invalid/2"));
  ASSERT_EQ(app.opened_urls().size(), 2u);
  EXPECT_EQ(app.opened_urls()[1], "https://example.invalid/2");
}

TEST(DataDir, FollowsXdgDataHome) {
  const char* old = std::getenv("XDG_DATA_HOME");
  std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
  EXPECT_EQ(default_data_dir(), "/tmp/xdg/grimwheel");
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  if (!home.empty()) {
    EXPECT_EQ(default_data_dir(), home + "/.local/share/grimwheel");
  }
  if (old)
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
}
