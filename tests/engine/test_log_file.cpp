// The log file for bug reports: each launch a new file with the two before it kept, every line
// stamped, nothing of another's touched, a cap on its size; a crash leaves its backtrace there;
// runs that are no played game keep none unless asked.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/log_file.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty list, not an error, so callers check the size before
// they index. A last line without a newline still counts.
std::vector<std::string> lines_of(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> out;
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// Gives each test a new temporary folder and removes it afterwards. The folders state/grimwheel
// inside path_ are not made here, so opening the log has to create them.
class LogFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/gw_logfile_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    path_ = dir_ + "/state/grimwheel/grimwheel.log";
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string dir_, path_;
};

// Date, time to the millisecond, a space, then the text. It is used with regex_match, so the whole
// line has to fit.
const std::regex kStamped(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} .*)");

TEST_F(LogFileTest, EachLaunchStartsAFileAndKeepsTheTwoBefore) {
  // Four launches are one more than the three files kept, so the first one's file has to drop out.
  for (int launch = 1; launch <= 4; ++launch) {
    // Declared before the log because locals are destroyed in reverse: the log holds this file's
    // address and must go first.
    gw::LogFile file;
    gw::Log log;
    log.set_quiet(true);
    log.set_file(&file);
    // Logged while the file has no path yet. The line must be held back and come out after the
    // opening line, as lines[1] below.
    log.info("before the file opens " + std::to_string(launch));
    std::string error;
    ASSERT_TRUE(file.open(path_, "launch " + std::to_string(launch), &error)) << error;
    log.warning("after");
  }
  // The newest first; the first launch's file is gone.
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir_ + "/state/grimwheel"))
    names.push_back(e.path().filename().string());
  // Directory iteration has no set order, so the names are sorted before they are compared.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names,
            (std::vector<std::string>{"grimwheel.log", "grimwheel.log.1", "grimwheel.log.2"}));
  for (auto [suffix, launch] : {std::pair{"", 4}, {".1", 3}, {".2", 2}}) {
    auto lines = lines_of(path_ + suffix);
    // The opening line, the line held from before the open, and the warning.
    ASSERT_EQ(lines.size(), 3u) << suffix;
    EXPECT_NE(lines[0].find("launch " + std::to_string(launch)), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("[info] before the file opens " + std::to_string(launch)),
              std::string::npos);
    EXPECT_NE(lines[2].find("[warning] after"), std::string::npos);
    for (const std::string& l : lines) EXPECT_TRUE(std::regex_match(l, kStamped)) << l;
  }
  // Masks out the bits for other users: none may be set on the folder, since logs are private to
  // the player.
  EXPECT_EQ(fs::status(dir_ + "/state/grimwheel").permissions() & fs::perms::others_all,
            fs::perms::none);
}

TEST_F(LogFileTest, NamesThatAreNotOurFilesAreLeftAlone) {
  const std::string victim = dir_ + "/victim";
  std::ofstream(victim) << "keep me";
  enum What { Link, Folder, OthersFile };
  struct Case {
    // A link could lead writes to the victim. The .2 name is the one a new launch would discard,
    // so a folder or a stranger's file there tests that nothing is deleted unrecognised.
    const char* name;
    What what;
  } cases[] = {{"grimwheel.log", Link},
               {"grimwheel.log.1", Link},
               {"grimwheel.log.2", Folder},
               {"grimwheel.log.2", OthersFile}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removing a link deletes the link and not its target, so the victim outlives this reset and
    // can be checked once after the loop.
    fs::remove_all(dir_ + "/state");
    fs::create_directories(dir_ + "/state/grimwheel");
    const std::string at = dir_ + "/state/grimwheel/" + c.name;
    if (c.what == Folder) fs::create_directory(at);
    if (c.what == Link) fs::create_symlink(victim, at);
    if (c.what == OthersFile) std::ofstream(at) << "someone's notes";
    gw::LogFile file;
    std::string error;
    // One foreign entry under any of the names tried here makes the whole open fail, even when the
    // main log's own name is free.
    EXPECT_FALSE(file.open(path_, "1.0", &error));
    EXPECT_NE(error.find("not a log file of ours"), std::string::npos) << error;
    EXPECT_TRUE(c.what == Folder ? fs::is_directory(at)
                : c.what == Link ? fs::is_symlink(at)
                                 : lines_of(at) == std::vector<std::string>{"someone's notes"});
    // After a failed open a write must do nothing; the checks on the victim would catch one that
    // went through the link.
    file.write_line("goes nowhere");
  }
  EXPECT_EQ(lines_of(victim), std::vector<std::string>{"keep me"});
  // A folder that is a link is not followed either.
  fs::remove_all(dir_ + "/state");
  fs::create_directories(dir_ + "/elsewhere");
  fs::create_directories(dir_ + "/state");
  fs::create_directory_symlink(dir_ + "/elsewhere", dir_ + "/state/grimwheel");
  gw::LogFile file;
  std::string error;
  EXPECT_FALSE(file.open(path_, "first", &error));
  // Neither a log nor anything else may have been created through the link.
  EXPECT_TRUE(fs::is_empty(dir_ + "/elsewhere"));
}

TEST_F(LogFileTest, StopsGrowingAtItsCap) {
  gw::LogFile file;
  std::string error;
  ASSERT_TRUE(file.open(path_, "first", &error)) << error;
  const std::string line(1000, 'x');
  // With 1000 bytes a line before the stamp, the 100 extra lines overshoot the cap by about
  // 100,000 bytes.
  for (size_t i = 0; i < gw::LogFile::kMaxBytes / line.size() + 100; ++i) file.write_line(line);
  // The 200 bytes of slack leave room for the closing "log file full" line, which is written once
  // the cap is reached.
  EXPECT_LE(fs::file_size(path_), gw::LogFile::kMaxBytes + 200);
  EXPECT_NE(lines_of(path_).back().find("log file full"), std::string::npos);
  EXPECT_EQ(file.stopped(), "full");
  EXPECT_GE(file.fd(), 0);  // still open for a crash's last words
}

TEST_F(LogFileTest, AFailedWriteEndsTheFileNotTheRun) {
  gw::LogFile file;
  std::string error;
  ASSERT_TRUE(file.open(path_, "first", &error)) << error;
  // A file size limit makes writes fail as a full disk does (this test runs in its own process).
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  // Only the soft limit is lowered. The hard limit stays, so the old value can be put back without
  // privileges.
  rlimit small = old;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // At least 10,000 bytes against a limit of 4096, so a write is sure to fail partway.
  for (int i = 0; i < 100; ++i) file.write_line(std::string(100, 'x'));
  // Restored before the checks, so the limit cannot hit files the test framework writes.
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_FALSE(file.stopped().empty());
  // Unlike a full log, a failed one gives up its descriptor.
  EXPECT_EQ(file.fd(), -1);
  file.write_line("after the failure");  // goes nowhere, quietly
  EXPECT_LE(fs::file_size(path_), 4096u);
}

// Returns the raw wait status, not an exit code. Callers decode it with the W macros, though 0
// still means a normal exit with code 0.
int run(const std::string& cmd) {
  int raw = std::system(cmd.c_str());
  return raw;
}

TEST_F(LogFileTest, ACrashLeavesItsBacktraceInTheFile) {
  const std::string log = dir_ + "/crash.log";
  // The variable is set for this one command only. The crash is due at frame 5, well before the 20
  // frames run out.
  const std::string cmd = "GRIMWHEEL_TEST_CRASH_AT_FRAME=5 " + std::string(GW_BINARY) +
                          " --headless --frames 20 --log-file " + log + " >/dev/null 2>&1";
  int raw = run(cmd);
  // The shell reports a child killed by a signal as 128 + the signal.
  ASSERT_TRUE(WIFEXITED(raw) || WIFSIGNALED(raw));
  // If the shell replaced itself with the program, the signal shows directly; if it stayed as the
  // parent, it exits with 128 + 11 = 139 for SIGSEGV on Linux.
  const bool killed =
      WIFSIGNALED(raw) ? WTERMSIG(raw) == SIGSEGV : WEXITSTATUS(raw) == 128 + SIGSEGV;
  EXPECT_TRUE(killed) << raw;
  auto lines = lines_of(log);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines[0].find("renderer: none (headless)"), std::string::npos) << lines[0];
  size_t crash = 0;
  // Stops at the crash line, or at lines.size() if there is none, which the assertion below turns
  // into a failure.
  while (crash < lines.size() && lines[crash].find("[error] crash: SIGSEGV") == std::string::npos)
    ++crash;
  ASSERT_LT(crash, lines.size());
  int frames = 0;
  bool names_main = false;
  // Everything after the crash line counts as a backtrace frame, and even these lines, written by
  // a dying process, must carry the stamp.
  for (size_t i = crash + 1; i < lines.size(); ++i) {
    EXPECT_TRUE(std::regex_match(lines[i], kStamped)) << lines[i];
    ++frames;
    names_main = names_main || lines[i].find("main_entry") != std::string::npos;
  }
  EXPECT_GE(frames, 3);
  EXPECT_TRUE(names_main);
}

TEST_F(LogFileTest, OnlyAPlayedGameKeepsOneUnasked) {
  // Points the default log location into the test's folder, so a log written by mistake would be
  // found here and not land in the user's own state folder.
  const std::string env = "XDG_STATE_HOME=" + dir_ + "/state ";
  ASSERT_EQ(run(env + GW_BINARY + " --headless --frames 3 >/dev/null 2>&1"), 0);
  // Not even the folder may appear, so the run must decide against a log before it creates any
  // directories.
  EXPECT_FALSE(fs::exists(dir_ + "/state"));
}

}  // namespace
