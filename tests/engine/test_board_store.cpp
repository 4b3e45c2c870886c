// The desktop game service's leaderboards, the same cases on every board it can keep: in memory,
// in the player's database and on a shared Redis server (a redis-server of the test's own).
// Each case drives the service as the game does (requests, answers between frames) and reaches
// the board behind it directly only to put other players' rows there.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/board_service.h"
#include "platform/redis/redis_board_store.h"
#include "platform/sqlite/sqlite_board_store.h"
#include "platform/sqlite/sqlite_settings.h"
#include "tests/engine/redis_server.h"

namespace {

namespace fs = std::filesystem;
using gw::BoardGameService;
using gw::ScoreEntry;

enum class Backend { Memory, Sqlite, Redis };

std::string name_of(Backend b) {
  return b == Backend::Memory ? "Memory" : b == Backend::Sqlite ? "Sqlite" : "Redis";
}
// GoogleTest finds this by its name and argument type and prints the parameter through it, so a
// failure message names the board instead of a bare enum value.
void PrintTo(Backend b, std::ostream* os) { *os << name_of(b); }

// One server for the whole test program, emptied before each case.
redis_test::RedisServer* shared_server(std::string* why) {
  // Built at the first call, so a run filtered to the memory and SQLite cases never starts a
  // server. Every Redis case after that shares this one.
  static redis_test::RedisServer server;
  static bool started = false;
  static std::string failure;
  // Start is tried only while the server is not up and no failure is recorded. Once `failure`
  // holds text, later cases get null at once instead of trying the start again.
  if (!started && failure.empty() && !server.start({}, &failure)) return nullptr;
  started = true;
  *why = failure;
  return failure.empty() ? &server : nullptr;
}

// Goes through the parser, so the address carries the same defaults as one a player would type.
// With no database given it is database 0, and the label ends in "/0".
gw::RedisAddress local_address(int port) {
  gw::RedisAddress a;
  gw::parse_redis_address("redis://127.0.0.1:" + std::to_string(port), &a, nullptr);
  return a;
}

// Runs each case once per backend. The case talks to `service`, while `others` reaches the same
// rows from behind it, as another player's game would. The Redis cases have a local memory board
// as well, so they check the label and `reachable` to tell which of the two answered.
class BoardService : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    log.set_quiet(true);
    // Info lines are dropped, so a case can count `warnings` exactly.
    log.set_sink([this](gw::LogLevel level, const std::string& line) {
      if (level != gw::LogLevel::Info) warnings.push_back(line);
    });
    service = std::make_unique<BoardGameService>(queue, log);
    // A fixed seed gives the same player in every case. `make` hands out this very identity, which
    // lets cases compare the service's answers with `me`.
    me = gw::identity_from_seed(7);
    auto make = [this] { return me; };
    switch (GetParam()) {
      case Backend::Memory: {
        auto store = std::make_unique<gw::MemoryBoardStore>();
        // Taken before the move below, which leaves `store` null.
        others = store.get();  // the service's own: used on this thread only
        service->set_local_store(std::move(store), make);
        break;
      }
      case Backend::Sqlite: {
        char tmpl[] = "/tmp/gw_board_XXXXXX";
        // mkdtemp writes the real name into `tmpl`. `dir` is set only after it succeeds, so
        // TearDown has nothing to remove when it fails.
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        std::string error;
        auto store = gw::open_sqlite_board_store(dir, &error);
        ASSERT_TRUE(store) << error;
        service->set_local_store(std::move(store), make);
        // The first store now belongs to the service, so the case opens a second one on the same
        // database for its own rows.
        second = gw::open_sqlite_board_store(dir, &error);
        ASSERT_TRUE(second) << error;
        others = second.get();
        break;
      }
      case Backend::Redis: {
        std::string why;
        server = shared_server(&why);
        ASSERT_TRUE(server) << why;
        redisContext* c = server->connect();
        // The server outlives each case, so rows of the case before would otherwise show up in
        // this one's ranks and counts.
        freeReplyObject(redisCommand(c, "FLUSHALL"));
        redisFree(c);
        service->set_local_store(std::make_unique<gw::MemoryBoardStore>(), make);
        service->set_shared_store(
            std::make_unique<gw::RedisBoardStore>(local_address(server->port()), ""));
        second = std::make_unique<gw::RedisBoardStore>(local_address(server->port()), "");
        others = second.get();
        break;
      }
    }
  }
  void TearDown() override {
    // The service goes before the folder that holds its database. `second` may still have the file
    // open at this point, which POSIX allows when a file is removed.
    service.reset();
    if (!dir.empty()) fs::remove_all(dir);
  }

  // Runs the queue as the engine does between frames until `done` holds (the worker thread
  // answers when it answers).
  template <class Done>
  void pump_until(Done done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The queue runs at least once before `done` is asked, even when `done` would hold already.
    do {
      queue.run_due(0);
      if (done()) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (std::chrono::steady_clock::now() < until);
    // FAIL returns from this helper alone; the calling helper goes on with whatever it has. After
    // a timeout `report`, for example, still holds -1 and gives false.
    FAIL() << "no answer within 5 seconds";
  }
  void sign_in() {
    bool answered = false;
    // `answered` takes the value of `ok`, so a refused sign-in counts as no answer and fails at
    // the deadline.
    service->authenticate([&](bool ok) { answered = ok; });
    EXPECT_EQ(service->local_user_id(), "") << "the answer comes between frames";
    pump_until([&] { return answered; });
  }
  std::vector<ScoreEntry> entries(const std::string& board = BoardGameService::kDefaultBoard) {
    std::vector<ScoreEntry> got;
    // A flag of its own, because an empty list is a valid answer: a board without rows gives one.
    bool answered = false;
    service->load_scores(board, [&](const std::vector<ScoreEntry>& e) {
      got = e;
      answered = true;
    });
    pump_until([&] { return answered; });
    return got;
  }
  bool report(int64_t score, const std::string& board = BoardGameService::kDefaultBoard) {
    // -1 means no answer yet, 0 refused, 1 kept. A refusal therefore ends the wait too, unlike in
    // `sign_in`.
    int answer = -1;
    service->report_score(score, board, [&](bool ok) { answer = ok; });
    pump_until([&] { return answer >= 0; });
    return answer == 1;
  }
  // Opens the screen (again: a second open loads the page anew) and waits for its page.
  const gw::BoardPage& page() {
    service->show_leaderboard();
    // Loading has to begin inside the call. Otherwise the wait below would end at once and hand
    // back the page of an earlier load.
    EXPECT_TRUE(service->loading());
    pump_until([&] { return !service->loading(); });
    return service->page();
  }
  // Another player's row, put on the board behind the service.
  void other(const std::string& id, int64_t score, const std::string& name = "Other") {
    ASSERT_TRUE(others->enter_player(BoardGameService::kDefaultBoard, {id, name}));
    // The skin is made from the id ("rival" wears "sk-rival"), so a case can tell that a row kept
    // its own skin.
    ASSERT_TRUE(others->report_score(BoardGameService::kDefaultBoard, id, score, "sk-" + id));
  }
  // A row no game writes: any name, a score as the store's own text ("1.5", "inf").
  void plant(const std::string& id, const std::string& name, const std::string& score) {
    // Writes past the store classes, straight to the Redis keys and SQLite tables, so the names
    // used here must match the ones the stores use. There is no path for the memory board.
    const std::string board = BoardGameService::kDefaultBoard;
    if (GetParam() == Backend::Redis) {
      redisContext* c = server->connect();
      const std::string key = "grimwheel:board:" + board;
      freeReplyObject(redisCommand(c, "ZADD %s %s %s", key.c_str(), score.c_str(), id.c_str()));
      // %b takes a pointer and a length, so the name arrives byte for byte, control characters
      // included.
      freeReplyObject(
          redisCommand(c, "HSET grimwheel:names %s %b", id.c_str(), name.data(), name.size()));
      redisFree(c);
      return;
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir + "/" + gw::kSettingsDatabase).c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    // The score is pasted in as an SQL number, since a bound text would not be one. SQL has no
    // literal for infinity; 9e999 is too large for a double and becomes it.
    std::string sql =
        "INSERT INTO board_players(user_id, name) VALUES(?1, ?2);"
        "INSERT INTO board_scores(board, user_id, score) VALUES(?3, ?1, " +
        (score == "inf" ? std::string("9e999") : score) + ")";
    const char* tail = sql.c_str();
    // Each prepare compiles one statement and moves `tail` to the next, so the loop runs twice.
    // All three values are bound both times: the first statement has no ?3, and that bind's error
    // is harmless and ignored.
    while (*tail) {
      ASSERT_EQ(sqlite3_prepare_v2(db, tail, -1, &st, &tail), SQLITE_OK) << sqlite3_errmsg(db);
      if (!st) break;
      sqlite3_bind_text(st, 1, id.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(st, 2, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(st, 3, board.c_str(), -1, SQLITE_TRANSIENT);
      EXPECT_EQ(sqlite3_step(st), SQLITE_DONE) << sqlite3_errmsg(db);
      sqlite3_finalize(st);
    }
    sqlite3_close(db);
  }

  // The queue and the log are declared before the service that is built on them, so they are
  // destroyed after it.
  gw::ServiceQueue queue;
  gw::Log log;
  std::vector<std::string> warnings;
  std::unique_ptr<BoardGameService> service;
  gw::PlayerIdentity me;
  // Not owned: it points into the service's own store for Memory and to `second` otherwise, so it
  // must not be used once the service is reset.
  gw::BoardStore* others = nullptr;
  std::unique_ptr<gw::BoardStore> second;
  redis_test::RedisServer* server = nullptr;
  std::string dir;
};

TEST_P(BoardService, SignInEntersThePlayerAndReportsKeepTheBestWithItsSkin) {
  EXPECT_FALSE(report(40)) << "refused before a sign-in";
  sign_in();
  EXPECT_EQ(service->local_user_id(), me.user_id);
  EXPECT_EQ(entries(), (std::vector<ScoreEntry>{{me.user_id, "0"}}))
      << "a signed-in player is on the board, as the game's comparison at sign-in expects";
  service->set_player_skin("ghost");
  EXPECT_TRUE(report(50));
  service->set_player_skin("knight");
  // 30 is below the kept 50, so neither the score nor the skin may change.
  EXPECT_TRUE(report(30));
  other("rival", 70);
  EXPECT_EQ(entries(), (std::vector<ScoreEntry>{{"rival", "70"}, {me.user_id, "50"}}));

  const gw::BoardPage& p = page();
  EXPECT_TRUE(p.reachable);
  EXPECT_EQ(p.problem, "");
  EXPECT_EQ(p.board_label,
            GetParam() == Backend::Redis ? local_address(server->port()).label() : "local");
  ASSERT_EQ(p.top.size(), 2u);
  EXPECT_EQ(p.top[0].user_id, "rival");
  EXPECT_EQ(p.top[0].skin, "sk-rival");
  EXPECT_EQ(p.top[1].rank, 2);
  EXPECT_EQ(p.top[1].name, me.name);
  EXPECT_EQ(p.top[1].score, 50);
  EXPECT_EQ(p.top[1].skin, "ghost") << "the skin of the best score, not of the later one";
  ASSERT_TRUE(p.has_own);
  EXPECT_EQ(p.own.rank, 2);
  service->close();
  EXPECT_FALSE(service->showing());
  // Boards are apart; the screen shows the board loaded last.
  EXPECT_TRUE(report(5, "weekly"));
  EXPECT_EQ(entries("weekly"), (std::vector<ScoreEntry>{{me.user_id, "5"}}));
  EXPECT_EQ(page().top.size(), 1u);
}

TEST_P(BoardService, ThePagesTopTenAndThePlayersRankBelowThem) {
  sign_in();
  // p101 to p113 score 100 to 1300. With the two ties, three rows share 1300 and the order by id
  // decides: tie-b, tie-a, p113. Above the player's 150 stand p102 to p113 and both ties, 14 rows,
  // which makes rank 15 of 16.
  for (int i = 1; i <= 13; ++i) other("p" + std::to_string(100 + i), i * 100);
  other("tie-a", 1300);  // equal scores: the greater id first, on every board
  other("tie-b", 1300);
  ASSERT_TRUE(report(150));
  const gw::BoardPage& p = page();
  ASSERT_EQ(p.top.size(), 10u);
  EXPECT_EQ(p.top[0].user_id, "tie-b");
  EXPECT_EQ(p.top[1].user_id, "tie-a");
  EXPECT_EQ(p.top[2].user_id, "p113");
  for (size_t i = 0; i < p.top.size(); ++i) EXPECT_EQ(p.top[i].rank, static_cast<int>(i) + 1);
  ASSERT_TRUE(p.has_own);
  EXPECT_EQ(p.own.rank, 15) << "14 of the 15 others score more";
  EXPECT_EQ(p.own.score, 150);
  EXPECT_EQ(p.own.name, me.name);
  const auto all = entries();
  ASSERT_EQ(all.size(), 16u);
  EXPECT_EQ(all[14], (ScoreEntry{me.user_id, "150"}));
  // A board no one has written to: no rows, and none of the player's either.
  EXPECT_TRUE(entries("no-such-board").empty());
  const gw::BoardPage& unknown = page();
  EXPECT_TRUE(unknown.top.empty());
  EXPECT_FALSE(unknown.has_own);
}

// The screen opened before the sign-in's report landed (a slow server): the report loads the
// open page again, so the player's row does not keep the sign-in's 0 beside a higher best.
TEST_P(BoardService, AScoreKeptWhileTheScreenIsOpenLoadsItsPageAgain) {
  sign_in();
  ASSERT_EQ(page().top.size(), 1u);
  EXPECT_EQ(service->page().top[0].score, 0);
  ASSERT_TRUE(report(40));
  // The report's answer and the page's reload are separate, so the reload may still be under way
  // when `report` returns.
  pump_until([&] { return !service->loading(); });
  ASSERT_EQ(service->page().top.size(), 1u);
  EXPECT_EQ(service->page().top[0].score, 40);
  service->close();
  ASSERT_TRUE(report(50));
  EXPECT_FALSE(service->loading()) << "a closed screen loads nothing";
}

TEST_P(BoardService, RenamingTakesOneToTwentyPrintableCharactersAndRefusesTheRest) {
  sign_in();
  page();
  const std::string before = service->player_name();
  // Empty, blank, one character too long, control characters, malformed UTF-8 (stray, overlong and
  // cut sequences) and a mark that turns the text's direction. That last literal is in two pieces
  // because the "a" of "around" would otherwise be read as part of the hex escape.
  for (const std::string& bad :
       {std::string(""), std::string("   "), std::string(21, 'x'), std::string("bell\x07"),
        std::string("tab\tname"), std::string("line\nbreak"), std::string("\xff\xfe"),
        std::string("over\xc0\xaflong"), std::string("cut\xe2\x82"),
        std::string("turn\xe2\x80\xae"
                    "around"),
        std::string("del\x7f")}) {
    EXPECT_FALSE(service->rename_player(bad)) << bad;
    EXPECT_FALSE(service->loading());
  }
  EXPECT_EQ(service->player_name(), before);
  // Spaces at the ends are trimmed and those inside stay; twenty characters is the longest name
  // taken.
  struct Case {
    std::string asked, kept;
  } cases[] = {
      {"Ana", "Ana"},
      {"  Zo\xc3\xab the 2nd ", "Zo\xc3\xab the 2nd"},
      {std::string(20, 'z'), std::string(20, 'z')},
      {"\xf0\x9f\x8f\x8d \xe9\xa8\x8e\xe6\x89\x8b", "\xf0\x9f\x8f\x8d \xe9\xa8\x8e\xe6\x89\x8b"}};
  for (const Case& c : cases) {
    ASSERT_TRUE(service->rename_player(c.asked)) << c.asked;
    EXPECT_TRUE(service->loading()) << "the open screen reloads";
    const gw::BoardPage& p = page();
    EXPECT_EQ(service->player_name(), c.kept);
    ASSERT_TRUE(p.has_own);
    EXPECT_EQ(p.own.name, c.kept);
    ASSERT_EQ(p.top.size(), 1u);
    EXPECT_EQ(p.top[0].name, c.kept);
  }
}

TEST_P(BoardService, HostileRowsAreCleanedOrLeftOutWithOneLogLine) {
  // This must come before any `plant`, which would take its SQLite path here with no database
  // folder.
  if (GetParam() == Backend::Memory) GTEST_SKIP() << "no one but the game writes to memory";
  sign_in();
  plant("long", std::string(10000, 'L'), "900");
  plant("ctrl", "Evil\x1b[31m\nName\x01", "800");
  plant("half", "Half", "1.5");
  plant("endless", "Endless", "inf");
  plant(std::string(300, 'i'), "Long id", "700");
  // Only the load below may add to the count, whatever was logged before it.
  warnings.clear();
  EXPECT_EQ(entries(),
            (std::vector<ScoreEntry>{{"long", "900"}, {"ctrl", "800"}, {me.user_id, "0"}}));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("left out 3 row(s)"), std::string::npos) << warnings[0];
  const gw::BoardPage& p = page();
  // By score the board runs endless (inf), long, ctrl, the 300-character id, half (1.5), then the
  // player's 0. The first, fourth and fifth are left out but still hold their places, hence rank 2
  // for "long" and 6 for the player.
  ASSERT_EQ(p.top.size(), 3u);
  EXPECT_EQ(p.top[0].name, std::string(20, 'L'));
  // Only the control characters go; the printable rest of the escape sequence stays as plain text.
  EXPECT_EQ(p.top[1].name, "Evil[31mName");
  EXPECT_EQ(p.top[0].rank, 2) << "the place on the board, past the row left out";
  EXPECT_EQ(p.own.rank, 6);
}

// The name function ends each case's name in its backend, such as "/Redis", so a test filter can
// pick one board.
INSTANTIATE_TEST_SUITE_P(Boards, BoardService,
                         ::testing::Values(Backend::Memory, Backend::Sqlite, Backend::Redis),
                         [](const auto& info) { return name_of(info.param); });

}  // namespace
