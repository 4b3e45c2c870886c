/*
 * Keeps score boards in SQLite tables and reads them back as an entry list or as a ranked page
 * with the player's own row. The factory at the end checks the folder and the file, then hands out
 * a store whose one connection lives as long as the store. Changes run as a body inside
 * in_transaction, which commits on true and rolls back on false. Reads step the shared queries
 * directly and leave out rows with a bad id or a score that is not an integer. SQL errors surface
 * as a false return with the message kept for error().
 */
#include "platform/sqlite/sqlite_board_store.h"

#include <sqlite3.h>

#include "platform/sqlite/data_folder.h"
#include "platform/sqlite/player_db.h"
#include "platform/sqlite/sqlite_settings.h"

namespace gw {

namespace {

// A prepared statement that finalises itself; binds by position from 1.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) {
    // A failed prepare leaves a null statement; binds on it do nothing and step() gives
    // SQLITE_MISUSE, so callers need to check only the step result.
    if (sqlite3_prepare_v2(db, sql, -1, &st_, nullptr) != SQLITE_OK) st_ = nullptr;
  }
  ~Statement() { sqlite3_finalize(st_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool ok() const { return st_ != nullptr; }
  Statement& text(int i, const std::string& v) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the string may be gone before the
    // statement runs.
    sqlite3_bind_text(st_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& number(int i, int64_t v) {
    sqlite3_bind_int64(st_, i, v);
    return *this;
  }
  int step() { return st_ ? sqlite3_step(st_) : SQLITE_MISUSE; }
  bool run() { return step() == SQLITE_DONE; }
  // Ask this before integer(), which converts whatever is stored: the text "12abc" would read as
  // 12.
  bool is_integer(int col) const { return sqlite3_column_type(st_, col) == SQLITE_INTEGER; }
  int64_t integer(int col) const { return sqlite3_column_int64(st_, col); }
  // NULL becomes an empty string, as for the name of a score row without a player row. The length
  // comes from SQLite, so a zero byte inside the text does not cut it.
  std::string column_text(int col) const {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st_, col));
    return t ? std::string(t, static_cast<size_t>(sqlite3_column_bytes(st_, col))) : "";
  }

 private:
  sqlite3_stmt* st_ = nullptr;
};

// Rows in rank order: the better score first, the greater user id first among equal scores (as
// a sorted set on the shared server orders them). Names are cut in the query already, so a
// planted name of any length costs nothing to read.
const char* kTopRows =
    "SELECT s.user_id, s.score, s.skin, substr(p.name, 1, 200) FROM board_scores s "
    "LEFT JOIN board_players p ON p.user_id = s.user_id WHERE s.board = ?1 "
    "ORDER BY s.score DESC, s.user_id DESC LIMIT ?2";
const char* kOwnRow =
    "SELECT s.score, s.skin, substr(p.name, 1, 200) FROM board_scores s "
    "LEFT JOIN board_players p ON p.user_id = s.user_id WHERE s.board = ?1 AND s.user_id = ?2";
// Uses the same order as kTopRows, so the count plus 1 is a rank. With a at 900 and c and b both
// at 700, b has two rows above it and ranks third.
const char* kRowsAbove =
    "SELECT COUNT(*) FROM board_scores WHERE board = ?1 AND "
    "(score > ?3 OR (score = ?3 AND user_id > ?2))";

class SqliteBoardStore : public BoardStore {
 public:
  bool open(const std::string& path) {
    sqlite::PlayerDb::Rows rows;
    // The empty seed gives a file created here no settings rows. open_sqlite_settings imports the
    // old text file only into a missing or empty database, so it has to run before this where that
    // import matters.
    if (db_.open(path, {}, &rows) == sqlite::PlayerDb::Status::Ok) return true;
    return fail(db_.error());
  }
  std::string label() const override { return "local"; }

  bool local_player(const IdentityMaker& make, PlayerIdentity* out) override {
    // Inside one write transaction, so two launches at once agree on one player.
    return in_transaction([&] {
      Statement find(db(), "SELECT user_id, name FROM board_players WHERE local = 1 LIMIT 1");
      int rc = find.step();
      if (rc == SQLITE_ROW) {
        out->user_id = find.column_text(0);
        out->name = clean_player_name(find.column_text(1));
        // A damaged id fails the call instead of making a second local player. `out` may be filled
        // even when the result is false.
        return valid_user_id(out->user_id) || fail("the stored player's id is damaged");
      }
      // Only SQLITE_DONE proves that no local player exists; a failed read must not lead to a new
      // identity.
      if (rc != SQLITE_DONE) return sql_failed();
      *out = make();
      Statement add(db(),
                    "INSERT INTO board_players(user_id, name, local) VALUES(?1, ?2, 1) "
                    "ON CONFLICT(user_id) DO UPDATE SET local = 1");
      return add.text(1, out->user_id).text(2, out->name).run() || sql_failed();
    });
  }

  bool enter_player(const std::string& board, const PlayerIdentity& player) override {
    return in_transaction([&] {
      // An existing score survives entering again; only a newcomer gets 0. The name and the score
      // row are committed together or not at all.
      return put_name(player.user_id, player.name) &&
             (Statement(db(),
                        "INSERT INTO board_scores(board, user_id, score) VALUES(?1, ?2, 0) "
                        "ON CONFLICT DO NOTHING")
                  .text(1, board)
                  .text(2, player.user_id)
                  .run() ||
              sql_failed());
    });
  }

  bool report_score(const std::string& board, const std::string& user_id, int64_t score,
                    const std::string& skin) override {
    return in_transaction([&] {
      // A lower score changes nothing and still succeeds: with 500 stored, 450 is ignored, while
      // another 500 replaces the skin. SQLite orders text above numbers, so without the typeof
      // test a stored text score could never be beaten.
      Statement put(db(),
                    "INSERT INTO board_scores(board, user_id, score, skin) VALUES(?1, ?2, ?3, ?4) "
                    "ON CONFLICT(board, user_id) DO UPDATE SET score = excluded.score, "
                    "skin = excluded.skin WHERE excluded.score >= board_scores.score "
                    "OR typeof(board_scores.score) <> 'integer'");
      return put.text(1, board).text(2, user_id).number(3, score).text(4, skin).run() ||
             sql_failed();
    });
  }

  bool load_entries(const std::string& board, const std::string& user_id,
                    std::vector<ScoreEntry>* out) override {
    out->clear();
    Statement top(db(), kTopRows);
    top.text(1, board).number(2, kMaxListedEntries);
    int rc, left_out = 0;
    bool own_listed = false;
    while ((rc = top.step()) == SQLITE_ROW) {
      std::string id = top.column_text(0);
      if (!valid_user_id(id) || !top.is_integer(1)) {
        ++left_out;
        continue;
      }
      own_listed = own_listed || id == user_id;
      out->push_back({id, std::to_string(top.integer(1))});
    }
    if (rc != SQLITE_DONE) return sql_failed();
    // The player may rank below the limit, so the own row is fetched separately and added at the
    // end. Having no row at all is not an error.
    if (!own_listed) {
      Statement own(db(), kOwnRow);
      own.text(1, board).text(2, user_id);
      rc = own.step();
      if (rc == SQLITE_ROW && own.is_integer(0))
        out->push_back({user_id, std::to_string(own.integer(0))});
      else if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        return sql_failed();
    }
    note_left_out(board, left_out);
    return true;
  }

  bool load_page(const std::string& board, const std::string& user_id, BoardPage* out) override {
    out->top.clear();
    out->has_own = false;
    Statement top(db(), kTopRows);
    // A few more than shown, so rows that cannot be shown leave no hole at the bottom.
    top.text(1, board).number(2, kPageRows * 3);
    int rc, rank = 0, left_out = 0;
    while ((rc = top.step()) == SQLITE_ROW && out->top.size() < static_cast<size_t>(kPageRows)) {
      // Counted before the row is checked, so a row left out still uses up its rank. kRowsAbove
      // counts such rows too, for instance a text score above the numbers, which keeps the own
      // rank in step with the list.
      ++rank;
      std::string id = top.column_text(0);
      if (!valid_user_id(id) || !top.is_integer(1)) {
        ++left_out;
        continue;
      }
      out->top.push_back({rank, id, clean_player_name(top.column_text(3)), top.integer(1),
                          clean_player_name(top.column_text(2), "")});
    }
    // SQLITE_ROW is a normal end here: the loop also stops when the page is full with rows still
    // to come.
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) return sql_failed();
    note_left_out(board, left_out);
    Statement own(db(), kOwnRow);
    own.text(1, board).text(2, user_id);
    rc = own.step();
    if (rc == SQLITE_DONE) return true;
    if (rc != SQLITE_ROW) return sql_failed();
    if (!own.is_integer(0)) return true;
    Statement above(db(), kRowsAbove);
    above.text(1, board).text(2, user_id).number(3, own.integer(0));
    if (above.step() != SQLITE_ROW) return sql_failed();
    out->has_own = true;
    out->own = {static_cast<int>(above.integer(0)) + 1, user_id,
                clean_player_name(own.column_text(2)), own.integer(0),
                clean_player_name(own.column_text(1), "")};
    return true;
  }

  bool rename_player(const std::string& user_id, const std::string& name) override {
    return in_transaction([&] { return put_name(user_id, name); });
  }

 private:
  sqlite3* db() const { return db_.handle(); }
  bool sql_failed() { return fail(sqlite3_errmsg(db())); }
  // Opens no transaction itself, so that enter_player can combine it with another write; call it
  // only from a body.
  bool put_name(const std::string& user_id, const std::string& name) {
    Statement put(db(),
                  "INSERT INTO board_players(user_id, name) VALUES(?1, ?2) "
                  "ON CONFLICT(user_id) DO UPDATE SET name = excluded.name");
    return put.text(1, user_id).text(2, name).run() || sql_failed();
  }
  void note_left_out(const std::string& board, int count) {
    if (count > 0)
      note("left out " + std::to_string(count) + " row(s) of board " +
           clean_player_name(board, "?") + " without a whole score or a good id");
  }
  // Runs `body` in one write transaction: committed when it returns true, else rolled back.
  template <class Body>
  bool in_transaction(Body body) {
    error_.clear();
    if (!db()) return fail("the database is not open");
    // IMMEDIATE takes the write lock before the body reads, so what local_player finds still holds
    // when it inserts. A BEGIN within an open transaction fails, so bodies must not call
    // in_transaction again.
    if (sqlite3_exec(db(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
      return sql_failed();
    // The body's statements are finalised when it returns, before the COMMIT or ROLLBACK.
    if (body() && sqlite3_exec(db(), "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    // Still empty when the COMMIT itself failed. The message has to be fetched before ROLLBACK,
    // which replaces the connection's last error.
    if (error_.empty()) sql_failed();
    sqlite3_exec(db(), "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }
  sqlite::PlayerDb db_;
};

}  // namespace

std::unique_ptr<BoardStore> open_sqlite_board_store(const std::string& data_dir,
                                                    std::string* error) {
  sqlite::DataFolder folder(data_dir);
  if (!folder.ok()) {
    *error = folder.error();
    return nullptr;
  }
  auto entry = folder.look(kSettingsDatabase);
  // A missing file passes because opening creates it. Unlike open_sqlite_settings, this function
  // moves nothing aside: a file that cannot be opened gives null.
  if (entry != sqlite::DataFolder::Entry::Missing && entry != sqlite::DataFolder::Entry::Regular) {
    *error = folder.path_of(kSettingsDatabase) + " is not a regular file";
    return nullptr;
  }
  auto store = std::make_unique<SqliteBoardStore>();
  if (!store->open(folder.path_of(kSettingsDatabase))) {
    *error = store->error();
    return nullptr;
  }
  return store;
}

}  // namespace gw
