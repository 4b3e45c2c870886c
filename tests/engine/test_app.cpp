// Application services: links reach the opener as one argument, never through a shell.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/app.h"

using namespace gw;
namespace fs = std::filesystem;

// The link separates words with ${IFS} because a plain space would get it refused before it
// reached the opener.
TEST(OpenUrl, PassesTheLinkAsOneArgumentWithoutAShell) {
  char tmpl[] = "/tmp/gw_open_XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  std::string dir = tmpl;
  // A shell that parsed the link would run the touch after the ';'. The stand-in opener only
  // writes down the one argument it was given.
  std::string url = "https://example.invalid/q?a=1;touch${IFS}" + dir + "/shell_ran&b=$(id)";
  AppServices app;
  app.log().set_quiet(true);
  std::string got_path = dir + "/got";
  // With sh -c, the word after the script becomes $0, so the link appended behind it arrives as
  // $1. The script writes to a .part file and renames it, so "got" appears only once it is
  // complete.
  app.opener_command = {
      "/bin/sh", "-c",
      "printf %s \"$1\" > " + got_path + ".part && mv " + got_path + ".part " + got_path, "opener"};
  ASSERT_TRUE(app.open_url(url));
  // The opener runs on its own after open_url returns, so this polls for its file for about two
  // seconds (200 waits of 10 ms).
  for (int i = 0; i < 200 && !fs::exists(got_path); ++i) usleep(10000);
  std::ifstream got(got_path);
  std::string written((std::istreambuf_iterator<char>(got)), std::istreambuf_iterator<char>());
  EXPECT_EQ(written, url);
  EXPECT_FALSE(fs::exists(dir + "/shell_ran"));
  fs::remove_all(dir);
}

// Only web and mail links reach the opener, so none can pass for one of its options ("-x",
// "--help") or open a local file or program.
TEST(OpenUrl, OnlyWebAndMailLinksReachTheOpener) {
  AppServices app;
  app.log().set_quiet(true);
  app.opener_command = {"xdg-open"};
  const std::string accepted[] = {
      "https://tolvex.example/grimwheel2",
      "http://tolvex.example",
      "HTTPS://TOLVEX.EXAMPLE/",
      "mailto:team@tolvex.example",
      "https://tolvex.example/" + std::string(2000, 'a'),
  };
  for (const auto& url : accepted) {
    SCOPED_TRACE(url.substr(0, 60));
    EXPECT_EQ(app.opener_arguments(url), (std::vector<std::string>{"xdg-open", url}));
  }
  // Among these are links without a host, with leading or inner white space, and with a local path
  // after an empty host. The explicit length of 25 keeps the NUL and the x behind it, where a
  // plain literal would end at the NUL. The last entry passes the limit by the length of its
  // prefix.
  const std::string refused[] = {
      "",
      "-",
      "--help",
      "--manual",
      "-https://tolvex.example/",
      " https://tolvex.example/",
      "https://",
      "https:///etc/passwd",
      "file:///etc/passwd",
      "javascript:alert(1)",
      "ftp://tolvex.example/",
      "mailto:",
      "/usr/bin/xterm",
      "https://tolvex.example/a b",
      "https://tolvex.example/\n--help",
      std::string("https://tolvex.example/\0x", 25),
      "https://tolvex.example/" + std::string(kMaxLinkLength, 'a'),
  };
  // With launching off, a link that slipped through would be recorded instead of starting a real
  // program, and the final check would find it.
  app.launch_opener = false;
  for (const auto& url : refused) {
    SCOPED_TRACE(url.substr(0, 60));
    EXPECT_TRUE(app.opener_arguments(url).empty());
    EXPECT_FALSE(app.open_url(url));
  }
  EXPECT_TRUE(app.opened_urls().empty());
}

TEST(OpenUrl, MissingOpenerFailsAndHeadlessOnlyRecords) {
  AppServices app;
  app.log().set_quiet(true);
  app.opener_command = {"/nonexistent/opener"};
  EXPECT_FALSE(app.open_url("https://example.invalid/"));
  app.launch_opener = false;
  EXPECT_TRUE(app.open_url("https://example.invalid/2"));
  // The failed attempt is recorded too, hence two entries. ASSERT stops the test here if there are
  // fewer, before the next line reads index 1.
  ASSERT_EQ(app.opened_urls().size(), 2u);
  EXPECT_EQ(app.opened_urls()[1], "https://example.invalid/2");
}

TEST(DataDir, FollowsXdgDataHome) {
  const char* old = std::getenv("XDG_DATA_HOME");
  // Copied now, because setenv may invalidate the text behind `old`; later the pointer serves only
  // to tell a variable that was unset from an empty one.
  std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
  EXPECT_EQ(default_data_dir(), "/tmp/xdg/grimwheel");
  // A relative path does not count, so the default under HOME applies; without HOME there is
  // nothing to compare.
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
