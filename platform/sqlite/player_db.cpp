#include "platform/sqlite/player_db.h"

#include <sqlite3.h>

#include <climits>
#include <cstdio>

namespace gw::sqlite {

namespace {

// How long a save or the opening waits for another instance that holds the file's lock.
const int kBusyWaitMs = 5000;
// Caps what one value or one salvage may take, whatever a damaged or planted file claims.
const int kMaxValueBytes = 1 << 20;
const size_t kMaxSalvagedRows = 100000;

// Each step brings the schema from the version before it to `version`. New tables (the
// leaderboard) are new steps at the end; a step never changes what an older one made.
struct Migration {
  int version;
  const char* sql;
};
const Migration kMigrations[] = {
    {1, "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID"},
    // The leaderboards: one row per player (the one of this computer marked `local`), one per
    // player and board.
    {2,
     "CREATE TABLE IF NOT EXISTS board_players(user_id TEXT PRIMARY KEY NOT NULL, name TEXT NOT "
     "NULL, local INTEGER NOT NULL DEFAULT 0) WITHOUT ROWID;"
     "CREATE TABLE IF NOT EXISTS board_scores(board TEXT NOT NULL, user_id TEXT NOT NULL, score "
     "INTEGER NOT NULL, skin TEXT NOT NULL DEFAULT '', PRIMARY KEY(board, user_id)) WITHOUT ROWID"},
};
static_assert(sizeof kMigrations / sizeof kMigrations[0] == kSchemaVersion,
              "one migration step per schema version");

// A row as a value of ours: a text key with an integer in range or a text.
bool row_value(sqlite3_stmt* st, std::string* key, SettingsStore::Value* value) {
  if (sqlite3_column_type(st, 0) != SQLITE_TEXT) return false;
  const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
  int klen = sqlite3_column_bytes(st, 0);
  if (!k || klen == 0) return false;
  key->assign(k, static_cast<size_t>(klen));
  switch (sqlite3_column_type(st, 1)) {
    case SQLITE_INTEGER: {
      sqlite3_int64 v = sqlite3_column_int64(st, 1);
      if (v < INT_MIN || v > INT_MAX) return false;
      *value = static_cast<int>(v);
      return true;
    }
    case SQLITE_TEXT: {
      const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
      int tlen = sqlite3_column_bytes(st, 1);
      *value = std::string(t ? t : "", t ? static_cast<size_t>(tlen) : 0);
      return true;
    }
    default:
      return false;
  }
}

// Reads rows of `sql` into `rows` until the end or the first error; true when it reached the end.
bool scan(sqlite3* db, const char* sql, PlayerDb::Rows* rows) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return false;
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW && rows->size() < kMaxSalvagedRows) {
    std::string key;
    SettingsStore::Value value;
    if (row_value(st, &key, &value)) rows->emplace(std::move(key), std::move(value));
  }
  sqlite3_finalize(st);
  return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

// A file name as the path of a file: URI, with the characters that URIs give a meaning escaped.
std::string file_uri(const std::string& path) {
  std::string out = "file:";
  for (unsigned char c : path) {
    if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace

PlayerDb::~PlayerDb() { close(); }

void PlayerDb::close() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool PlayerDb::exec(const char* sql) {
  char* msg = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
  error_ = std::string(sql) + ": " + (msg ? msg : sqlite3_errmsg(db_));
  sqlite3_free(msg);
  return false;
}

bool PlayerDb::enter_wal_mode() {
  // Switching the journal needs the file to itself, and SQLite answers "locked" at once instead of
  // waiting while another instance (two started together on a new file) holds it: wait here.
  const int kStepMs = 5;
  for (int waited = 0;; waited += kStepMs) {
    int rc = sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return true;
    if ((rc & 0xff) != SQLITE_BUSY || waited >= kBusyWaitMs) break;
    sqlite3_sleep(kStepMs);
  }
  error_ = std::string("PRAGMA journal_mode=WAL: ") + sqlite3_errmsg(db_);
  return false;
}

PlayerDb::Status PlayerDb::fail(const std::string& what) {
  int code = db_ ? sqlite3_errcode(db_) & 0xff : SQLITE_CANTOPEN;
  if (error_.empty()) error_ = what + (db_ ? std::string(": ") + sqlite3_errmsg(db_) : "");
  close();
  // A lock held too long, a full disk or no memory say nothing about the file: it stays.
  bool passing = code == SQLITE_BUSY || code == SQLITE_LOCKED || code == SQLITE_NOMEM ||
                 code == SQLITE_FULL || code == SQLITE_INTERRUPT;
  return passing ? Status::Unavailable : Status::Damaged;
}

PlayerDb::Status PlayerDb::open(const std::string& path, const Rows& seed, Rows* rows) {
  close();
  error_.clear();
  rows->clear();
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW;
  if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) return fail("cannot open");
  sqlite3_busy_timeout(db_, kBusyWaitMs);
  sqlite3_limit(db_, SQLITE_LIMIT_LENGTH, kMaxValueBytes);
  // The file's own check first: a damaged page must not be written over by the set-up below.
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK)
    return fail("cannot check");
  int rc = sqlite3_step(st);
  std::string verdict;
  if (rc == SQLITE_ROW && sqlite3_column_text(st, 0))
    verdict = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
  sqlite3_finalize(st);
  if (rc != SQLITE_ROW) return fail("cannot check");
  if (verdict != "ok") {
    for (char& c : verdict)
      if (c == '\n') c = ';';
    error_ = "damaged: " + verdict;
    return fail("damaged");
  }
  if (!enter_wal_mode() || !exec("PRAGMA synchronous=FULL")) return fail("set-up");
  if (!prepare_schema(seed)) return fail("schema");
  if (!read_rows(rows)) return fail("cannot read");
  return Status::Ok;
}

bool PlayerDb::prepare_schema(const Rows& seed) {
  if (!exec("BEGIN IMMEDIATE")) return false;
  int version = -1;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA user_version", -1, &st, nullptr) == SQLITE_OK &&
      sqlite3_step(st) == SQLITE_ROW)
    version = sqlite3_column_int(st, 0);
  sqlite3_finalize(st);
  bool ok = version >= 0;
  if (!ok) error_ = std::string("cannot read the schema version: ") + sqlite3_errmsg(db_);
  for (const Migration& m : kMigrations)
    if (ok && version < m.version) ok = exec(m.sql);
  if (ok && version < kSchemaVersion) {
    std::string set = "PRAGMA user_version=" + std::to_string(kSchemaVersion);
    ok = exec(set.c_str());
  }
  // A file without a schema was made just now (or by a start that never got this far).
  if (ok && version == 0 && !seed.empty()) {
    std::vector<std::pair<std::string, const SettingsStore::Value*>> changes;
    for (const auto& [key, value] : seed) changes.emplace_back(key, &value);
    ok = write(changes);
  }
  if (ok) return exec("COMMIT");
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

bool PlayerDb::read_rows(Rows* rows) {
  if (scan(db_, "SELECT key, value FROM settings", rows)) return true;
  error_ = std::string("cannot read the settings: ") + sqlite3_errmsg(db_);
  return false;
}

bool PlayerDb::write(
    const std::vector<std::pair<std::string, const SettingsStore::Value*>>& changes) {
  if (!db_) return false;
  // Inside an open transaction (the schema's) the rows join it; otherwise they get their own.
  const bool own = sqlite3_get_autocommit(db_) != 0;
  if (own && !exec("BEGIN IMMEDIATE")) return false;
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* drop = nullptr;
  bool ok = sqlite3_prepare_v2(db_,
                               "INSERT INTO settings(key, value) VALUES(?1, ?2) "
                               "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                               -1, &put, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(db_, "DELETE FROM settings WHERE key = ?1", -1, &drop, nullptr) ==
                SQLITE_OK;
  for (size_t i = 0; ok && i < changes.size(); ++i) {
    const std::string& key = changes[i].first;
    const SettingsStore::Value* value = changes[i].second;
    sqlite3_stmt* st = value ? put : drop;
    sqlite3_reset(st);
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (value) {
      if (auto* n = std::get_if<int>(value)) {
        sqlite3_bind_int(st, 2, *n);
      } else {
        const std::string& t = std::get<std::string>(*value);
        sqlite3_bind_text(st, 2, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
      }
    }
    ok = sqlite3_step(st) == SQLITE_DONE;
  }
  if (!ok) error_ = sqlite3_errmsg(db_);
  sqlite3_finalize(put);
  sqlite3_finalize(drop);
  if (!own) return ok;
  if (ok && exec("COMMIT")) return true;
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

PlayerDb::Rows PlayerDb::salvage(const std::string& path, bool main_file_only) {
  Rows rows;
  // First as a database with its log of recent commits; when even that cannot be read, the
  // main file alone, as it lies, without locks or a log.
  const std::string names[] = {path, file_uri(path) + "?immutable=1"};
  const int flags[] = {SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW,
                       SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_URI};
  for (int i = main_file_only ? 1 : 0; i < 2 && rows.empty(); ++i) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(names[i].c_str(), &db, flags[i], nullptr) == SQLITE_OK) {
      sqlite3_busy_timeout(db, kBusyWaitMs);
      sqlite3_limit(db, SQLITE_LIMIT_LENGTH, kMaxValueBytes);
      // Lets a file shorter than its header says be read up to where it ends (the connection is
      // read-only, so nothing is written).
      sqlite3_exec(db, "PRAGMA writable_schema=ON", nullptr, nullptr, nullptr);
      // From the front up to the damage, then from the back down to it.
      if (!scan(db, "SELECT key, value FROM settings", &rows))
        scan(db, "SELECT key, value FROM settings ORDER BY key DESC", &rows);
    }
    sqlite3_close_v2(db);
  }
  return rows;
}

}  // namespace gw::sqlite
