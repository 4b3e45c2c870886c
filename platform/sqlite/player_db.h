// The player's database: one SQLite file in the data folder that keeps the settings, one row per
// key, and the leaderboards kept on this computer (platform/sqlite/sqlite_board_store.h). Its
// schema carries a version number (PRAGMA user_version); opening brings an older file up to the
// current version, one step at a time, and leaves a newer one as it is. Writes run in WAL mode with
// full syncs, so a commit is whole after a crash or a kill, and wait a while for a second instance
// that holds the lock.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/settings.h"

struct sqlite3;

namespace gw::sqlite {

// The schema version this build writes.
inline constexpr int kSchemaVersion = 2;

class PlayerDb {
 public:
  using Rows = std::map<std::string, SettingsStore::Value>;
  enum class Status {
    Ok,
    Unavailable,  // a lock held too long, a full disk, no memory: nothing wrong with the file
    Damaged,      // the file cannot be opened or read as a database of ours
  };

  PlayerDb() = default;
  ~PlayerDb();
  PlayerDb(const PlayerDb&) = delete;
  PlayerDb& operator=(const PlayerDb&) = delete;

  // Opens or creates the file (never through a link), checks it, brings the schema up to date
  // and reads every settings row into `rows`. `seed` rows go into a file that is created here,
  // in the same transaction that creates the schema. Failures close the database again; error()
  // says what went wrong.
  Status open(const std::string& path, const Rows& seed, Rows* rows);
  bool is_open() const { return db_ != nullptr; }
  // The open connection, for the tables other than the settings.
  sqlite3* handle() const { return db_; }
  void close();

  // Writes values (and removes the keys without one) in one committed transaction.
  bool write(const std::vector<std::pair<std::string, const SettingsStore::Value*>>& changes);

  // What can still be read of a damaged file: the rows before and after the damage, read
  // without writing to it. Rows that do not hold a value of ours are skipped. `main_file_only`
  // leaves the companion files alone (when they are what is wrong).
  static Rows salvage(const std::string& path, bool main_file_only);

  const std::string& error() const { return error_; }

 private:
  bool exec(const char* sql);
  // Puts the file in write-ahead-log mode, waiting out another instance that holds it.
  bool enter_wal_mode();
  bool prepare_schema(const Rows& seed);
  bool read_rows(Rows* rows);
  Status fail(const std::string& what);
  sqlite3* db_ = nullptr;
  std::string error_;
};

}  // namespace gw::sqlite
