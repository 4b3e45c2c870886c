#include "platform/sqlite/sqlite_settings.h"

#include <utility>
#include <vector>

#include "platform/log.h"
#include "platform/sqlite/data_folder.h"
#include "platform/sqlite/legacy_settings.h"
#include "platform/sqlite/player_db.h"

namespace gw {

namespace {

using sqlite::DataFolder;
using sqlite::PlayerDb;

// The database and the files SQLite keeps beside it; they are moved aside together.
const std::vector<std::string> kDatabaseFiles = {"", "-wal", "-shm", "-journal"};
// Far beyond what the settings and a leaderboard take; a bigger file is not one of ours.
const long long kMaxDatabaseBytes = 64LL << 20;
const size_t kMaxLegacyBytes = 1 << 20;

class SqliteSettingsStore final : public SettingsStore {
 public:
  SqliteSettingsStore(std::string path, Log& log) : path_(std::move(path)), log_(log) {}
  std::string location() const override { return path_; }
  PlayerDb& db() { return db_; }
  void fill(const PlayerDb::Rows& rows) {
    for (const auto& [key, value] : rows) load_value(key, value);
  }
  // This run keeps its values in memory only, for the reason given.
  void keep_in_memory(std::string why) {
    db_.close();
    why_unsaved_ = std::move(why);
  }

 protected:
  bool commit(const std::vector<Change>& changes) override {
    if (!db_.is_open()) {
      // Said once: the game saves at every switch and would repeat it.
      if (!unsaved_reported_) log_.error("settings not saved to " + path_ + ": " + why_unsaved_);
      unsaved_reported_ = true;
      return false;
    }
    std::vector<std::pair<std::string, const Value*>> rows;
    rows.reserve(changes.size());
    for (const Change& c : changes) rows.emplace_back(c.key, c.value ? &*c.value : nullptr);
    if (db_.write(rows)) return true;
    log_.error("could not save settings to " + path_ + ": " + db_.error());
    return false;
  }

 private:
  std::string path_;
  Log& log_;
  PlayerDb db_;
  std::string why_unsaved_;
  bool unsaved_reported_ = false;
};

// The text file of earlier versions, when there is one; its values or none.
PlayerDb::Rows import_legacy(DataFolder& folder, Log& log) {
  const std::string path = folder.path_of(sqlite::kLegacySettingsFile);
  if (folder.look(sqlite::kLegacySettingsFile) == DataFolder::Entry::Missing) return {};
  std::string text;
  if (!folder.read_small_file(sqlite::kLegacySettingsFile, kMaxLegacyBytes, &text)) {
    log.warning("old settings file " + path + " not imported: " + folder.error());
    return {};
  }
  sqlite::LegacySettings legacy = sqlite::parse_legacy_settings(text);
  if (legacy.whole) {
    log.info("settings imported from " + path + " (the file stays as it is)");
  } else {
    log.warning("old settings file " + path + " is damaged: imported the " +
                std::to_string(legacy.values.size()) +
                " entries that still read; the file stays as it is");
  }
  return std::move(legacy.values);
}

}  // namespace

std::unique_ptr<SettingsStore> open_sqlite_settings(const std::string& data_dir, Log& log) {
  DataFolder folder(data_dir);
  const std::string path = folder.path_of(kSettingsDatabase);
  auto store = std::make_unique<SqliteSettingsStore>(path, log);
  const std::string in_memory = "settings stay in memory and are not saved";
  if (!folder.ok()) {
    log.warning("settings folder " + folder.path() + " cannot be used (" + folder.error() +
                "): " + in_memory);
    store->keep_in_memory("the folder cannot be used");
    return store;
  }

  // What stands in the database's place, looked at without following a link. Another instance
  // that starts at the same moment may create the file and its companions between two looks, so
  // a companion seen without its database counts only when the database is still missing after.
  long long size = 0;
  DataFolder::Entry main = DataFolder::Entry::Missing;
  std::string trouble;
  for (int look = 0; look < 3; ++look) {
    trouble.clear();
    main = folder.look(kSettingsDatabase, &size);
    if (main == DataFolder::Entry::Other) trouble = "it is not a regular file";
    if (main == DataFolder::Entry::Unknown) trouble = "it cannot be looked at";
    if (main == DataFolder::Entry::Regular && size > kMaxDatabaseBytes)
      trouble = "it is larger than " + std::to_string(kMaxDatabaseBytes) + " bytes";
    bool orphan = false;
    for (size_t i = 1; i < kDatabaseFiles.size() && trouble.empty(); ++i) {
      DataFolder::Entry e = folder.look(kSettingsDatabase + kDatabaseFiles[i]);
      if (e != DataFolder::Entry::Missing && e != DataFolder::Entry::Regular) {
        trouble = kDatabaseFiles[i].substr(1) + " file is not a regular file";
      } else if (e == DataFolder::Entry::Regular && main == DataFolder::Entry::Missing) {
        trouble = kDatabaseFiles[i].substr(1) + " file is left without its database";
        orphan = true;
      }
    }
    if (!orphan || folder.look(kSettingsDatabase) == DataFolder::Entry::Missing) break;
  }

  PlayerDb::Rows kept;
  if (trouble.empty()) {
    // A new file (or one a first start left empty) takes the old text file's values.
    const bool is_new = main == DataFolder::Entry::Missing || size == 0;
    PlayerDb::Rows seed = is_new ? import_legacy(folder, log) : PlayerDb::Rows();
    PlayerDb::Rows rows;
    PlayerDb::Status status = store->db().open(path, seed, &rows);
    if (status == PlayerDb::Status::Ok) {
      store->fill(rows);
      return store;
    }
    if (status == PlayerDb::Status::Unavailable || main == DataFolder::Entry::Missing) {
      log.warning("settings database " + path + " cannot be used now (" + store->db().error() +
                  "): " + in_memory);
      store->fill(seed);
      store->keep_in_memory(store->db().error());
      return store;
    }
    trouble = store->db().error();
    kept = PlayerDb::salvage(path, false);
  } else if (main == DataFolder::Entry::Regular && size <= kMaxDatabaseBytes) {
    kept = PlayerDb::salvage(path, true);  // only a companion file is wrong
  }

  const std::string kept_as = folder.move_aside(kSettingsDatabase, kDatabaseFiles);
  const std::string what = "settings database " + path + " cannot be read (" + trouble + ")";
  if (kept_as.empty()) {
    log.warning(what + " nor moved aside (" + folder.error() + "): " + in_memory);
    store->fill(kept);
    store->keep_in_memory("the database cannot be read");
    return store;
  }
  const std::string start =
      kept.empty() ? std::string("starting from defaults")
                   : "starting with the " + std::to_string(kept.size()) + " entries still readable";
  PlayerDb::Rows rows;
  if (store->db().open(path, kept, &rows) != PlayerDb::Status::Ok) {
    log.warning(what + ": kept as " + kept_as + "; a new one cannot be made (" +
                store->db().error() + "), " + start + ": " + in_memory);
    store->fill(kept);
    store->keep_in_memory(store->db().error());
    return store;
  }
  log.warning(what + ": kept as " + kept_as + ", " + start);
  store->fill(rows);
  return store;
}

}  // namespace gw
