// Saves cut short by a kill at random moments, and two processes saving at once: the store
// always opens whole, with the values of one complete save, and no save is lost.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "tests/engine/settings_fixture.h"

namespace {

using settings_test::DataFolderTest;

const int kKeys = 8;

std::string generation_text(int gen) {
  // Lengths from a few bytes to more than a page, so saves grow and shrink the file.
  return "generation " + std::to_string(gen) + std::string(gen * 37 % 6000, '.');
}

// In a child process: one save after another, each a new generation of every key, until killed.
[[noreturn]] void save_until_killed(const std::string& dir) {
  gw::Log log;
  log.set_quiet(true);
  auto s = gw::open_sqlite_settings(dir, log);
  int gen = s->get_int("k0");
  for (;;) {
    ++gen;
    for (int k = 0; k < kKeys; ++k) s->set_int("k" + std::to_string(k), gen);
    s->set_string("text", generation_text(gen));
    s->save();
  }
}

TEST_F(DataFolderTest, AKillAtAnyMomentOfASaveLeavesTheOldOrTheNewValues) {
  const int kKills = 1000;
  std::mt19937 rng(5);
  int last = 0;
  for (int i = 0; i < kKills; ++i) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) save_until_killed(dir);
    // Mostly inside the stream of saves; some kills land while the child opens the file.
    std::this_thread::sleep_for(std::chrono::microseconds(rng() % 6000));
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own: " << status;

    auto s = open();
    ASSERT_TRUE(warnings.empty()) << "kill " << i << ": " << warnings[0];
    const int gen = s->get_int("k0");
    for (int k = 1; k < kKeys; ++k)
      ASSERT_EQ(s->get_int("k" + std::to_string(k)), gen) << "kill " << i << ": half a save";
    if (gen > 0) {
      ASSERT_EQ(s->get_string("text"), generation_text(gen)) << "kill " << i;
    }
    ASSERT_GE(gen, last) << "kill " << i << ": a committed save was lost";
    last = gen;
  }
  EXPECT_GT(last, kKills / 10) << "the kills should have cut a stream of saves";
  EXPECT_TRUE(names(std::string(gw::kSettingsDatabase) + ".broken-").empty());
  EXPECT_TRUE(errors.empty());
}

TEST_F(DataFolderTest, TwoProcessesSavingAtOnceLoseNothing) {
  const int kSaves = 150;
  pid_t pids[2];
  for (int p = 0; p < 2; ++p) {
    pids[p] = fork();
    ASSERT_GE(pids[p], 0);
    if (pids[p] != 0) continue;
    gw::Log child_log;
    child_log.set_quiet(true);
    int failures = 0;
    child_log.set_sink(
        [&](gw::LogLevel l, const std::string&) { failures += l != gw::LogLevel::Info; });
    auto s = gw::open_sqlite_settings(dir, child_log);
    for (int i = 0; i < kSaves; ++i) {
      s->set_int("p" + std::to_string(p) + "_" + std::to_string(i), i);
      s->set_int("shared", p * 1000 + i);
      failures += !s->save();
    }
    _exit(failures == 0 ? 0 : 1);
  }
  for (pid_t pid : pids) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed or warned";
  }
  auto s = open();
  for (int p = 0; p < 2; ++p)
    for (int i = 0; i < kSaves; ++i)
      EXPECT_EQ(s->get_int("p" + std::to_string(p) + "_" + std::to_string(i), -1), i) << p << i;
  const int shared = s->get_int("shared");
  EXPECT_TRUE(shared == kSaves - 1 || shared == 1000 + kSaves - 1) << shared;
  EXPECT_TRUE(warnings.empty());
}

}  // namespace
