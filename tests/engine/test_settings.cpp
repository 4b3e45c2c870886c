// The settings store on disk: round trips, absent keys, damaged files and failed saves.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/log.h"
#include "platform/settings.h"

using namespace gw;
namespace fs = std::filesystem;

namespace {

class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/gw_settings_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    path = dir + "/settings.txt";
    log.set_quiet(true);
    log.set_sink([this](LogLevel level, const std::string& line) {
      if (level == LogLevel::Warning) warnings.push_back(line);
      if (level == LogLevel::Error) errors.push_back(line);
    });
  }
  void TearDown() override {
    chmod(dir.c_str(), 0755);
    fs::remove_all(dir);
  }
  std::string read(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void write(const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
  }
  std::string saved_example() {
    SettingsStore s(path, &log);
    s.set_int("max_score", 120);
    s.set_string("shop.cur_player", "rider 2");
    EXPECT_TRUE(s.save());
    return read(path);
  }

  std::string dir, path;
  Log log;
  std::vector<std::string> warnings, errors;
};

}  // namespace

TEST_F(SettingsFile, RoundTripOfAwkwardValues) {
  {
    SettingsStore s(path, &log);
    s.set_int("max_score", 2147483647);
    s.set_int("negative", -5);
    s.set_string("promo_show_limit_1.0", "tab\there\nnew line \\ backslash");
    s.set_string("empty", "");
    s.set_string("key\twith\ttabs", "v");
    EXPECT_TRUE(s.dirty());
    ASSERT_TRUE(s.save());
    EXPECT_FALSE(s.dirty());
  }
  SettingsStore back(path, &log);
  EXPECT_EQ(back.get_int("max_score"), 2147483647);
  EXPECT_EQ(back.get_int("negative"), -5);
  EXPECT_EQ(back.get_string("promo_show_limit_1.0"), "tab\there\nnew line \\ backslash");
  EXPECT_TRUE(back.has("empty"));
  EXPECT_EQ(back.get_string("empty", "x"), "");
  EXPECT_EQ(back.get_string("key\twith\ttabs"), "v");
  EXPECT_TRUE(warnings.empty());
  EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST_F(SettingsFile, AbsentKeysAndMissingFileGiveDefaults) {
  SettingsStore s(dir + "/never_written.txt", &log);
  EXPECT_FALSE(s.has("checkpoint_zone"));
  EXPECT_EQ(s.get_int("checkpoint_zone"), 0);
  EXPECT_EQ(s.get_int("checkpoint_zone", 4), 4);
  EXPECT_EQ(s.get_string("shop.cur_player"), "");
  s.set_string("word", "five");
  EXPECT_EQ(s.get_int("word", 9), 9) << "a text value does not read as a number";
  s.remove("word");
  EXPECT_FALSE(s.has("word"));
  EXPECT_TRUE(warnings.empty()) << "a first launch is not a problem";
}

TEST_F(SettingsFile, DamagedFilesGiveDefaultsWithOneWarning) {
  std::string good = saved_example();
  std::string flipped = good;
  flipped[good.find("120")] = '9';
  std::string no_end = good.substr(0, good.find("end\t"));
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"cut in the middle", good.substr(0, good.size() / 2)},
      {"end line missing", no_end},
      {"changed value", flipped},
      {"garbage", "\x01\x02 not a settings file \xff\n"},
      {"empty", ""},
      {"wrong version", "grimwheel-settings 99\nend\t0\t0\n"},
      {"junk after the end", good + "max_score\ti\t5\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    warnings.clear();
    write(c.text);
    SettingsStore s(path, &log);
    EXPECT_FALSE(s.has("max_score"));
    EXPECT_EQ(s.get_int("max_score"), 0);
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(read(path), c.text) << "the damaged file stays until the next save";
    EXPECT_EQ(read(path + ".bad"), c.text);
  }
  // The next explicit save replaces it with a whole file.
  SettingsStore s(path, &log);
  s.set_int("max_score", 3);
  ASSERT_TRUE(s.save());
  warnings.clear();
  SettingsStore back(path, &log);
  EXPECT_EQ(back.get_int("max_score"), 3);
  EXPECT_TRUE(warnings.empty());
}

TEST_F(SettingsFile, FailedSaveIsLoggedAndKeepsTheOldFile) {
  std::string good = saved_example();
  if (geteuid() != 0) {
    ASSERT_EQ(chmod(dir.c_str(), 0555), 0);
  } else {
    // Root writes into read-only folders; a folder where the temporary file goes stops it.
    ASSERT_EQ(mkdir((path + ".tmp").c_str(), 0755), 0);
  }
  SettingsStore s(path, &log);
  s.set_int("max_score", 999);
  EXPECT_FALSE(s.save());
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_TRUE(s.dirty());
  EXPECT_EQ(read(path), good);
  chmod(dir.c_str(), 0755);
  EXPECT_EQ(SettingsStore(path, &log).get_int("max_score"), 120);
}

TEST_F(SettingsFile, SaveIntoAFileInPlaceOfAFolderFails) {
  // Works for root too: a plain file where the folder should be.
  write("x");
  SettingsStore s(path + "/inner/settings.txt", &log);
  s.set_int("a", 1);
  EXPECT_FALSE(s.save());
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(read(path), "x");
}

TEST_F(SettingsFile, SaveCreatesMissingFolders) {
  SettingsStore s(dir + "/a/b/settings.txt", &log);
  s.set_int("k", 7);
  ASSERT_TRUE(s.save());
  EXPECT_EQ(SettingsStore(dir + "/a/b/settings.txt", &log).get_int("k"), 7);
}
