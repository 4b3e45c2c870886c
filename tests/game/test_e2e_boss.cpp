// End to end through the command line: with the default spacing the built-in player fights a
// boss, beats it and rides on out of the boss zone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

int dumped(const std::string& line, const char* field) {
  std::smatch m;
  if (!std::regex_search(line, m, std::regex(std::string("\"") + field + "\":(-?[0-9]+)")))
    return -1;
  return std::stoi(m[1]);
}

TEST(E2eBoss, AutoplayBeatsABossAndRidesOn) {
  char tmpl[] = "/tmp/gw_e2e_boss_XXXXXX";
  const char* made = mkdtemp(tmpl);
  ASSERT_NE(made, nullptr);
  const fs::path dir = made;
  const std::string dump = (dir / "dump.jsonl").string();
  const std::string cmd = std::string(GW_BINARY) +
                          " --headless --autoplay --seed 2 --frames 12000 --dump-every 60"
                          " --dump " +
                          dump + " --data-dir " + dir.string() + " > /dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  // Runs are told apart by their counters falling back; a run that starts with no boss beaten
  // and later counts one has beaten it itself.
  std::ifstream in(dump);
  std::string line;
  int zones = -1, bosses = -1, first_bosses = -1;
  bool beaten_and_on = false;
  while (std::getline(in, line)) {
    int z = dumped(line, "stat_cur_zones"), b = dumped(line, "stat_cur_boss");
    if (z < zones || b < bosses) first_bosses = -1;
    if (first_bosses < 0) first_bosses = b;
    zones = z;
    bosses = b;
    if (first_bosses == 0 && b >= 1 && z >= 3) beaten_and_on = true;
  }
  EXPECT_TRUE(beaten_and_on);
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
