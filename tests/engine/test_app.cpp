// Application services: links reach the opener as one argument, never through a shell. The
// opener is the engine's to choose (Engine::set_link_opener), so the tests set it there.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/engine.h"

using namespace gw;
namespace fs = std::filesystem;

namespace {

// An engine whose links go to `opener`, started only when `launch` (a windowed engine).
std::unique_ptr<Engine> engine_opening_with(std::vector<std::string> opener, bool launch) {
  EngineConfig cfg;
  cfg.headless = !launch;
  auto engine = std::make_unique<Engine>(cfg);
  engine->set_link_opener(std::move(opener));
  engine->log().set_quiet(true);
  return engine;
}

std::string wait_for_file(const std::string& path) {
  for (int i = 0; i < 200 && !fs::exists(path); ++i) usleep(10000);
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(OpenUrl, PassesTheLinkAsOneArgumentWithoutAShell) {
  char tmpl[] = "/tmp/gw_open_XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  std::string dir = tmpl;
  // A shell that parsed the link would run the touch after the ';'. The stand-in opener only
  // writes down the one argument it was given.
  std::string url = "https://example.invalid/q?a=1;touch${IFS}" + dir + "/shell_ran&b=$(id)";
  std::string got_path = dir + "/got";
  auto engine = engine_opening_with(
      {"/bin/sh", "-c",
       "printf %s \"$1\" > " + got_path + ".part && mv " + got_path + ".part " + got_path,
       "opener"},
      true);
  ASSERT_TRUE(engine->app().open_url(url));
  EXPECT_EQ(wait_for_file(got_path), url);
  EXPECT_FALSE(fs::exists(dir + "/shell_ran"));
  fs::remove_all(dir);
}

// Only web and mail links reach the opener, so none can pass for one of its options ("-x",
// "--help") or open a local file or program.
TEST(OpenUrl, OnlyWebAndMailLinksReachTheOpener) {
  auto engine = engine_opening_with({"xdg-open"}, false);  // headless: only records
  AppServices& app = engine->app();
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
  for (const auto& url : refused) {
    SCOPED_TRACE(url.substr(0, 60));
    EXPECT_TRUE(app.opener_arguments(url).empty());
    EXPECT_FALSE(app.open_url(url));
  }
  EXPECT_TRUE(app.opened_urls().empty());
}

TEST(OpenUrl, MissingOpenerFailsAndHeadlessOnlyRecords) {
  auto windowed = engine_opening_with({"/nonexistent/opener"}, true);
  EXPECT_FALSE(windowed->app().open_url("https://example.invalid/"));
  ASSERT_EQ(windowed->app().opened_urls().size(), 1u);
  auto headless = engine_opening_with({"/nonexistent/opener"}, false);
  EXPECT_TRUE(headless->app().open_url("https://example.invalid/2"));
  ASSERT_EQ(headless->app().opened_urls().size(), 1u);
  EXPECT_EQ(headless->app().opened_urls()[0], "https://example.invalid/2");
}

// Whether `signal` is set in a mask line of /proc/PID/status ("SigIgn:\t0000000000001000").
bool in_mask(const std::string& status, const std::string& line, int signal) {
  std::istringstream in(status);
  for (std::string l; std::getline(in, l);)
    if (l.rfind(line + ":", 0) == 0)
      return (std::stoull(l.substr(line.size() + 1), nullptr, 16) >> (signal - 1)) & 1;
  ADD_FAILURE() << "no " << line << " in " << status;
  return false;
}

// The children of this process that have ended and not been collected.
int zombie_children() {
  int count = 0;
  for (const auto& e : fs::directory_iterator("/proc")) {
    const std::string pid = e.path().filename();
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream in(e.path() / "stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto close = stat.rfind(')');  // the command name may hold blanks and parentheses
    if (close == std::string::npos) continue;
    std::istringstream rest(stat.substr(close + 1));
    char state = 0;
    long ppid = 0;
    rest >> state >> ppid;
    count += state == 'Z' && ppid == ::getpid();
  }
  return count;
}

// The program ignores SIGPIPE, and the thread that opens a link may block signals; the opener
// must start as any program does, without either, and its end must be collected. A forked and
// exec'd opener kept both.
TEST(OpenUrl, TheOpenerStartsWithDefaultSignalsAndIsCollected) {
  char tmpl[] = "/tmp/gw_open_XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string got = std::string(tmpl) + "/status";
  struct sigaction ignore {
  }, old_pipe{};
  ignore.sa_handler = SIG_IGN;
  ASSERT_EQ(sigaction(SIGPIPE, &ignore, &old_pipe), 0);
  sigset_t blocked, old_mask;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGUSR1);
  ASSERT_EQ(pthread_sigmask(SIG_BLOCK, &blocked, &old_mask), 0);
  // The opener copies its own status into the folder (and fails on the link, which is no file);
  // a shell in between would set its signals itself.
  auto engine = engine_opening_with(
      {"cp", "--target-directory=" + std::string(tmpl), "/proc/self/status"}, true);
  EXPECT_TRUE(engine->app().open_url("https://example.invalid/"));
  pthread_sigmask(SIG_SETMASK, &old_mask, nullptr);
  sigaction(SIGPIPE, &old_pipe, nullptr);
  std::string status;
  for (int i = 0; i < 200 && status.find("voluntary_ctxt_switches") == std::string::npos; ++i) {
    usleep(10000);
    status = wait_for_file(got);
  }
  EXPECT_FALSE(in_mask(status, "SigIgn", SIGPIPE)) << status;
  EXPECT_FALSE(in_mask(status, "SigBlk", SIGUSR1)) << status;
  int zombies = zombie_children();
  for (int i = 0; i < 200 && zombies > 0; ++i, usleep(10000)) zombies = zombie_children();
  EXPECT_EQ(zombies, 0);
  fs::remove_all(tmpl);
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
