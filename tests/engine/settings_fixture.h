// A scratch data folder and a log that counts what the settings store reports.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/settings.h"
#include "platform/sqlite/sqlite_settings.h"

namespace settings_test {

namespace fs = std::filesystem;

// Gives each test its own folder, with the path of the database in `db`, and keeps warnings and
// errors apart in the order they were logged.
class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/gw_store_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    db = dir + "/" + gw::kSettingsDatabase;
    log.set_quiet(true);
    log.set_sink([this](gw::LogLevel level, const std::string& line) {
      if (level == gw::LogLevel::Warning) warnings.push_back(line);
      if (level == gw::LogLevel::Error) errors.push_back(line);
    });
  }
  void TearDown() override {
    std::error_code ec;
    // A folder whose rights a test took away could not be emptied, so the owner's rights come back
    // first; the error code keeps a failed cleanup from throwing.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir, ec);
  }
  std::unique_ptr<gw::SettingsStore> open(const std::string& folder = "") {
    return gw::open_sqlite_settings(folder.empty() ? dir : folder, log);
  }
  // A missing file reads as an empty string, the same as an empty one.
  static std::string read(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void write(const std::string& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
  }
  // The names in the folder that start with `prefix`.
  std::vector<std::string> names(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
      std::string n = e.path().filename().string();
      // Matches at position 0 only: "grimwheel.db" also finds "grimwheel.db-wal" and
      // "grimwheel.db.broken-1".
      if (n.rfind(prefix, 0) == 0) out.push_back(n);
    }
    // Directory order is unspecified; sorting lets tests compare whole lists.
    std::sort(out.begin(), out.end());
    return out;
  }
  void clear_log() {
    warnings.clear();
    errors.clear();
  }

  std::string dir, db;
  gw::Log log;
  std::vector<std::string> warnings, errors;
};

}  // namespace settings_test
