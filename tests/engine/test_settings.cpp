// The settings store on the player's database: round trips, unsaved writes, two stores on one
// file, damaged files, things that are not files in the database's place, folders that cannot
// hold a database, and the import of the old text file.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <random>

#include "platform/engine.h"
#include "tests/engine/settings_fixture.h"

namespace {

using settings_test::DataFolderTest;
namespace fs = std::filesystem;

class SettingsDb : public DataFolderTest {
 protected:
  // A saved store of `count` keys, each with a text of 100 characters, so that the file spans
  // several pages; the store is closed (and its log folded in) before this returns.
  void save_many(int count) {
    auto s = open();
    for (int i = 0; i < count; ++i) s->set_string(key(i), value(i));
    ASSERT_TRUE(s->save());
  }
  static std::string key(int i) { return "key" + std::to_string(10000 + i); }
  static std::string value(int i) { return std::string(100, static_cast<char>('a' + i % 26)); }
  // Keys of save_many() that read back; with `exact`, each checked against what was saved.
  int intact_keys(const gw::SettingsStore& s, int count, bool exact = true) {
    int n = 0;
    for (int i = 0; i < count; ++i) {
      if (!s.has(key(i))) continue;
      if (exact) {
        EXPECT_EQ(s.get_string(key(i)), value(i)) << key(i);
      }
      ++n;
    }
    return n;
  }
  // After a warning about a damaged or odd entry: it names the kept entry, which exists.
  std::string kept_name() {
    EXPECT_EQ(warnings.size(), 1u);
    if (warnings.empty()) return "";
    auto kept = names(std::string(gw::kSettingsDatabase) + ".broken-");
    EXPECT_FALSE(kept.empty());
    if (kept.empty()) return "";
    EXPECT_NE(warnings[0].find(dir + "/" + kept[0]), std::string::npos) << warnings[0];
    return dir + "/" + kept[0];
  }
  // The new database works: regular file, a save that reopens without a word.
  void expect_new_database_works() {
    {
      auto s = open();
      s->set_int("after", 5);
      EXPECT_TRUE(s->save());
    }
    struct stat st;
    ASSERT_EQ(lstat(db.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    clear_log();
    EXPECT_EQ(open()->get_int("after"), 5);
    EXPECT_TRUE(warnings.empty());
    EXPECT_TRUE(errors.empty());
  }
};

TEST_F(SettingsDb, RoundTripOfAwkwardValues) {
  const std::string odd_text("tab\there\nnew line \\ backslash, nul \0 inside, \xc3\xa9", 45);
  {
    auto s = open();
    EXPECT_EQ(s->location(), db);
    s->set_int("max", INT_MAX);
    s->set_int("min", INT_MIN);
    s->set_int("negative", -5);
    s->set_string("odd", odd_text);
    s->set_string("empty", "");
    s->set_string("key\twith\ttabs and 'quotes\"", "v");
    s->set_string("digits", "123");  // a text of digits stays a text
    s->set_int("changes kind", 1);
    s->set_string("changes kind", "now text");
    s->set_int("removed", 3);
    ASSERT_TRUE(s->save());
    s->remove("removed");
    EXPECT_TRUE(s->dirty());
    ASSERT_TRUE(s->save());
    EXPECT_FALSE(s->dirty());
  }
  auto back = open();
  EXPECT_EQ(back->get_int("max"), INT_MAX);
  EXPECT_EQ(back->get_int("min"), INT_MIN);
  EXPECT_EQ(back->get_int("negative"), -5);
  EXPECT_EQ(back->get_string("odd"), odd_text);
  EXPECT_TRUE(back->has("empty"));
  EXPECT_EQ(back->get_string("empty", "x"), "");
  EXPECT_EQ(back->get_string("key\twith\ttabs and 'quotes\""), "v");
  EXPECT_EQ(back->get_string("digits"), "123");
  EXPECT_EQ(back->get_int("digits", 9), 9) << "a text does not read as a number";
  EXPECT_EQ(back->get_string("changes kind"), "now text");
  EXPECT_FALSE(back->has("removed"));
  EXPECT_FALSE(back->has("never written"));
  EXPECT_EQ(back->get_int("never written", 4), 4);
  EXPECT_TRUE(warnings.empty()) << "a first launch is not a problem";
  EXPECT_TRUE(errors.empty());
}

TEST_F(SettingsDb, UnsavedWritesAreReadableAndTheNextSaveKeepsThem) {
  auto s = open();
  s->set_int("unsaved", 1);
  EXPECT_EQ(s->get_int("unsaved"), 1);
  EXPECT_FALSE(open()->has("unsaved")) << "not on disk before a save";
  s->set_int("saved", 2);
  ASSERT_TRUE(s->save());
  auto other = open();
  EXPECT_EQ(other->get_int("unsaved"), 1);
  EXPECT_EQ(other->get_int("saved"), 2);
}

TEST_F(SettingsDb, TwoStoresOnOneFileKeepEachOthersSaves) {
  auto a = open();
  auto b = open();
  a->set_int("a", 1);
  a->set_int("shared", 1);
  b->set_int("b", 2);
  ASSERT_TRUE(a->save());
  ASSERT_TRUE(b->save()) << "b saves only what it changed, not its stale copy of a's keys";
  b->set_int("shared", 2);
  ASSERT_TRUE(b->save());
  auto back = open();
  EXPECT_EQ(back->get_int("a"), 1);
  EXPECT_EQ(back->get_int("b"), 2);
  EXPECT_EQ(back->get_int("shared"), 2) << "the last save of a key wins";
  EXPECT_TRUE(errors.empty());
}

// A file written by a later version of the game, with more tables and a higher schema version,
// is read and written as it is: nothing of the later version's is undone.
TEST_F(SettingsDb, AFileOfALaterSchemaIsLeftAsItIs) {
  // Runs `sql` on the file directly; the first column of its first row, or -1.
  auto query = [&](const char* sql) {
    sqlite3* handle = nullptr;
    sqlite3_stmt* st = nullptr;
    int result = -1;
    EXPECT_EQ(sqlite3_open(db.c_str(), &handle), SQLITE_OK);
    EXPECT_EQ(sqlite3_prepare_v2(handle, sql, -1, &st, nullptr), SQLITE_OK) << sql;
    int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) result = sqlite3_column_int(st, 0);
    EXPECT_TRUE(rc == SQLITE_ROW || rc == SQLITE_DONE) << sql;
    sqlite3_finalize(st);
    sqlite3_close(handle);
    return result;
  };
  query("CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
  query("CREATE TABLE later(x)");
  query("INSERT INTO later VALUES(42)");
  query("INSERT INTO settings VALUES('max_score', 77)");
  query("PRAGMA user_version=9");
  {
    auto s = open();
    EXPECT_EQ(s->get_int("max_score"), 77);
    s->set_int("max_score", 78);
    EXPECT_TRUE(s->save());
  }
  EXPECT_TRUE(warnings.empty());
  EXPECT_EQ(open()->get_int("max_score"), 78);
  EXPECT_EQ(query("SELECT x FROM later"), 42);
  EXPECT_EQ(query("PRAGMA user_version"), 9);
}

TEST_F(SettingsDb, ADamagedDatabaseIsKeptAsideAndWhatStillReadsStays) {
  const int kKeys = 400;
  save_many(kKeys);
  const std::string good = read(db);
  ASSERT_GT(good.size(), 8u * 4096) << "several pages";
  std::mt19937 rng(11);
  auto overwrite = [&](size_t from, size_t count) {
    std::string t = good;
    for (size_t i = from; i < from + count && i < t.size(); ++i) t[i] = static_cast<char>(rng());
    return t;
  };
  const size_t kPage = 4096, middle = good.size() / 2 / kPage * kPage;
  struct Case {
    const char* what;
    std::string bytes;
    bool salvages;  // the rows of the undamaged pages come back
    bool exact;     // and hold what was saved (a page cut short reads with zeros at its end)
  } cases[] = {
      {"cut in the middle", good.substr(0, middle), true, true},
      {"cut inside a page", good.substr(0, middle + kPage / 2), true, false},
      {"cut inside the header", good.substr(0, 60), false, true},
      {"a page in the middle overwritten", overwrite(middle, kPage), true, true},
      {"the header overwritten", overwrite(0, 100), false, true},
      {"garbage", std::string(5000, '\x5a'), false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directories(dir);
    write(db, c.bytes);
    clear_log();
    auto s = open();
    std::string kept = kept_name();
    EXPECT_EQ(read(kept), c.bytes) << "the damaged file is kept as it was";
    int intact = intact_keys(*s, kKeys, c.exact);
    if (c.salvages) {
      EXPECT_GT(intact, kKeys / 4);
      EXPECT_LT(intact, kKeys);
    }
    s.reset();
    clear_log();
    EXPECT_EQ(intact_keys(*open(), kKeys, c.exact), intact)
        << "the readable rows are in the new file";
    EXPECT_TRUE(warnings.empty());
    expect_new_database_works();
  }
  // A second damaged file goes to a new name: the first kept file stays.
  write(db, "not a database at all, again");
  clear_log();
  open();
  EXPECT_EQ(names(std::string(gw::kSettingsDatabase) + ".broken-").size(), 2u);
  EXPECT_EQ(read(dir + "/grimwheel.db.broken-1"), std::string(5000, '\x5a'));
  EXPECT_EQ(read(dir + "/grimwheel.db.broken-2"), "not a database at all, again");
}

TEST_F(SettingsDb, ThingsThatAreNotFilesInTheDatabasesPlaceAreMovedAsideUntouched) {
  const std::string target = dir + "_target";
  struct Case {
    const char* what;
    std::string entry;  // the name that gets the odd thing
    std::function<void(const std::string&)> make;
  } cases[] = {
      {"a FIFO", db, [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
      {"a link to /dev/zero", db,
       [](const std::string& p) { ASSERT_EQ(symlink("/dev/zero", p.c_str()), 0); }},
      {"a link to a file", db,
       [&](const std::string& p) {
         write(target, "someone else's file");
         ASSERT_EQ(symlink(target.c_str(), p.c_str()), 0);
       }},
      {"a dangling link", db,
       [&](const std::string& p) { ASSERT_EQ(symlink((dir + "/nowhere").c_str(), p.c_str()), 0); }},
      {"a folder", db, [](const std::string& p) { ASSERT_EQ(mkdir(p.c_str(), 0755), 0); }},
      {"a link in the log file's place", db + "-wal",
       [&](const std::string& p) {
         write(target, "someone else's file");
         ASSERT_EQ(symlink(target.c_str(), p.c_str()), 0);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directories(dir);
    if (std::string(c.entry) != db) save_many(3);
    c.make(c.entry);
    struct stat before;
    ASSERT_EQ(lstat(c.entry.c_str(), &before), 0);
    clear_log();
    open();
    std::string kept = kept_name();
    if (std::string(c.entry) != db) kept += "-wal";
    struct stat after;
    ASSERT_EQ(lstat(kept.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "moved, not copied";
    EXPECT_EQ(after.st_mode, before.st_mode);
    if (fs::exists(target)) {
      EXPECT_EQ(read(target), "someone else's file");
    }
    expect_new_database_works();
    fs::remove(target);
  }
}

TEST_F(SettingsDb, ADeviceNodeInTheDatabasesPlaceIsNeverRead) {
  if (mknod(db.c_str(), S_IFCHR | 0644, makedev(1, 5)) != 0)
    GTEST_SKIP() << "cannot make a device node here";
  open();
  std::string kept = kept_name();
  struct stat st;
  ASSERT_EQ(lstat(kept.c_str(), &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  expect_new_database_works();
}

TEST_F(SettingsDb, AFolderThatCannotHoldADatabaseKeepsValuesInMemory) {
  const std::string file = dir + "/plain_file";
  write(file, "x");
  const std::string link = dir + "/link_to_folder";
  fs::create_directories(dir + "/real");
  ASSERT_EQ(symlink((dir + "/real").c_str(), link.c_str()), 0);
  // Each warning names the real cause; a path that exists but is no folder used to be reported
  // with whatever errno an earlier call had left ("Success").
  struct Case {
    std::string folder, says;
  };
  const std::string no_folder = "cannot create the folder: ";
  for (const Case& c : {Case{file + "/data", no_folder + file + " is not a folder"},
                        Case{file, no_folder + file + " is not a folder"},
                        Case{"/dev/null", no_folder + "/dev/null is not a folder"},
                        Case{link, "the folder is a link"}}) {
    SCOPED_TRACE(c.folder);
    clear_log();
    auto s = open(c.folder);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("(" + c.says + ")"), std::string::npos) << warnings[0];
    EXPECT_EQ(warnings[0].find("Success"), std::string::npos) << warnings[0];
    s->set_int("k", 7);
    EXPECT_EQ(s->get_int("k"), 7);
    EXPECT_FALSE(s->save());
    EXPECT_FALSE(s->save());
    EXPECT_EQ(errors.size(), 1u) << "said once";
    EXPECT_TRUE(s->dirty());
  }
  EXPECT_EQ(read(file), "x");
  EXPECT_TRUE(fs::is_empty(dir + "/real")) << "nothing written through the link";
}

TEST_F(SettingsDb, AFolderInsideALinkedFolderIsUsed) {
  // Only the data folder itself must not be a link; the folders above it are the user's.
  fs::create_directories(dir + "/real");
  ASSERT_EQ(symlink((dir + "/real").c_str(), (dir + "/home").c_str()), 0);
  {
    auto s = open(dir + "/home/data");
    s->set_int("k", 7);
    EXPECT_TRUE(s->save());
  }
  EXPECT_EQ(open(dir + "/home/data")->get_int("k"), 7);
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir + "/real/data/grimwheel.db")));
  EXPECT_TRUE(warnings.empty());
  EXPECT_TRUE(errors.empty());
}

TEST_F(SettingsDb, AReadOnlyFolderLeavesItsDatabaseAlone) {
  save_many(2);
  const std::string good = read(db);
  // Root writes into read-only folders, so as root the folder and its files go to the
  // unprivileged "nobody" and the store is opened by a child that has become it; its answers
  // come back as its exit status.
  const uid_t nobody = 65534;
  if (geteuid() == 0) {
    for (const auto& e : fs::recursive_directory_iterator(dir))
      ASSERT_EQ(lchown(e.path().c_str(), nobody, nobody), 0) << e.path();
    ASSERT_EQ(lchown(dir.c_str(), nobody, nobody), 0);
  }
  ASSERT_EQ(chmod(dir.c_str(), 0555), 0);
  clear_log();
  auto check = [&]() -> int {
    auto s = open();
    int failed = 0;
    if (intact_keys(*s, 2) != 2) failed |= 1;  // what it holds is read all the same
    s->set_int("k", 1);
    if (s->save()) failed |= 2;
    return failed;
  };
  int failed = 0;
  if (geteuid() == 0) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0) _exit(100);
      _exit(check());
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 100) << "could not give up root";
    failed = WEXITSTATUS(status);
  } else {
    failed = check();
  }
  chmod(dir.c_str(), 0755);
  EXPECT_EQ(failed & 1, 0) << "the stored keys were not read";
  EXPECT_EQ(failed & 2, 0) << "a save into a read-only folder reported success";
  EXPECT_EQ(read(db), good);
  EXPECT_TRUE(names(std::string(gw::kSettingsDatabase) + ".broken-").empty());
}

TEST_F(SettingsDb, SaveCreatesMissingFolders) {
  const std::string deep = dir + "/a/b";
  {
    auto s = open(deep);
    s->set_int("k", 7);
    ASSERT_TRUE(s->save());
  }
  EXPECT_EQ(open(deep)->get_int("k"), 7);
}

TEST_F(SettingsDb, TheEngineKeepsItsStoreInTheDataFolderAndSavesAtShutdown) {
  gw::EngineConfig cfg;
  cfg.open_settings = gw::open_sqlite_settings;
  {
    gw::Engine in_memory(cfg);  // no data folder
    EXPECT_EQ(in_memory.settings().location(), "");
  }
  cfg.data_dir = dir;
  {
    gw::Engine engine(cfg);
    EXPECT_EQ(engine.settings().location(), db);
    engine.settings().set_int("written, never saved", 3);
    engine.shutdown();
  }
  gw::Engine again(cfg);
  EXPECT_EQ(again.settings().get_int("written, never saved"), 3);
}

// The text file of earlier versions.
const char kOldFile[] =
    "grimwheel-settings 1\ncheckpoint_zone\ti\t12\nmax_score\ti\t345\nmusic\ts\toff\n"
    "promo_show_limit_1.0\ti\t2\nshop.cur_player\ti\t1\nend\t5\td39034c0188cd296\n";

TEST_F(SettingsDb, TheOldTextFileIsImportedOnceAndLeftInPlace) {
  const std::string old = dir + "/settings.txt";
  write(old, kOldFile);
  {
    auto s = open();
    EXPECT_EQ(s->get_int("checkpoint_zone"), 12);
    EXPECT_EQ(s->get_int("max_score"), 345);
    EXPECT_EQ(s->get_string("music"), "off");
    EXPECT_EQ(s->get_int("promo_show_limit_1.0"), 2);
    EXPECT_EQ(s->get_int("shop.cur_player"), 1);
    EXPECT_TRUE(warnings.empty());
    s->set_int("max_score", 400);
    ASSERT_TRUE(s->save());
  }
  EXPECT_EQ(read(old), kOldFile);
  EXPECT_EQ(open()->get_int("max_score"), 400) << "not imported a second time";
}

TEST_F(SettingsDb, ABadOldTextFileImportsWhatReadsOrNothing) {
  const std::string old = dir + "/settings.txt";
  std::string changed = kOldFile;
  changed.replace(changed.find("345"), 3, "945");  // the checksum no longer fits
  struct Case {
    const char* what;
    std::function<void()> make;
    int want_max_score;
  } cases[] = {
      {"damaged", [&] { write(old, changed); }, 945},
      {"too big", [&] { write(old, std::string(kOldFile) + std::string(2 << 20, '\n')); }, 0},
      {"a FIFO", [&] { ASSERT_EQ(mkfifo(old.c_str(), 0644), 0); }, 0},
      {"a link",
       [&] {
         write(dir + "_old", kOldFile);
         ASSERT_EQ(symlink((dir + "_old").c_str(), old.c_str()), 0);
       },
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directories(dir);
    c.make();
    clear_log();
    auto s = open();
    EXPECT_EQ(s->get_int("max_score"), c.want_max_score);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(old), std::string::npos) << warnings[0];
    EXPECT_TRUE(fs::exists(fs::symlink_status(old))) << "left in place";
    fs::remove(dir + "_old");
  }
}

}  // namespace
