// Saves cut short by a kill at random moments, and two processes saving at once: the store
// always opens whole, with the values of one complete save, and no save is lost.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include "tests/engine/settings_fixture.h"
#include "tests/engine/tools/settings_writer.h"

namespace {

using settings_test::DataFolderTest;
using settings_writer::generation_text;
using settings_writer::kKeys;

// Starts the writer process with `args` after its path; its id, or -1. With `out`, its standard
// output goes to a pipe whose reading end is put there.
pid_t spawn_writer(std::vector<std::string> args, int* out = nullptr) {
  args.insert(args.begin(), GW_SETTINGS_WRITER);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int fds[2] = {-1, -1};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (out) {
    if (pipe2(fds, O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  }
  pid_t pid = -1;
  bool ok = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  if (out) {
    ::close(fds[1]);
    *out = fds[0];
  }
  return ok ? pid : -1;
}

TEST_F(DataFolderTest, AKillAtAnyMomentOfASaveLeavesTheOldOrTheNewValues) {
  const int kKills = 1000;
  std::mt19937 rng(5);
  int last = 0;
  for (int i = 0; i < kKills; ++i) {
    int ready = -1;
    pid_t pid = spawn_writer({dir, "forever"}, &ready);
    ASSERT_GT(pid, 0);
    // Nine kills in ten land in the stream of saves, timed from the moment the writer has the
    // store open; the tenth while it starts and opens the file.
    char byte = 0;
    if (i % 10 != 0) {
      ASSERT_EQ(::read(ready, &byte, 1), 1) << "the writer could not open the store";
    }
    std::this_thread::sleep_for(std::chrono::microseconds(rng() % 5000));
    ::close(ready);
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own: " << status;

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
    pids[p] = spawn_writer({dir, "keys", std::to_string(p), std::to_string(kSaves)});
    ASSERT_GT(pids[p], 0);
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

// Two instances started together on a fresh install race to set the new file up; the one that
// loses must wait for the other, neither keeping its values in memory nor taking the other's
// half-made companion files for leftovers and moving the new database aside. Several folders at
// once, so that the race is met within a few rounds.
TEST_F(DataFolderTest, TwoProcessesStartingTogetherOnANewFolderBothSave) {
  const int kRounds = 10, kFolders = 6;
  for (int r = 0; r < kRounds; ++r) {
    std::vector<pid_t> pids;
    for (int f = 0; f < kFolders; ++f) {
      const std::string fresh = dir + "/fresh" + std::to_string(r) + "_" + std::to_string(f);
      ASSERT_EQ(::mkdir(fresh.c_str(), 0700), 0);
      for (int p = 0; p < 2; ++p)
        pids.push_back(spawn_writer({fresh, "keys", std::to_string(p), "20"}));
    }
    for (pid_t pid : pids) {
      int status = 0;
      ASSERT_GT(pid, 0);
      ASSERT_EQ(waitpid(pid, &status, 0), pid);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << r;
    }
  }
}

}  // namespace
