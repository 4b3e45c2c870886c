// The desktop game service around its boards: a shared server that cannot be reached or goes
// away, the server's password, the database's schema step that adds the boards, the local
// board's rows across launches, the server's address, and which runs of the program use it.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/board_service.h"
#include "platform/redis/redis_board_store.h"
#include "platform/sqlite/player_db.h"
#include "platform/sqlite/sqlite_board_store.h"
#include "platform/sqlite/sqlite_settings.h"
#include "tests/engine/redis_server.h"

namespace {

namespace fs = std::filesystem;
using gw::BoardGameService;
using gw::ScoreEntry;

gw::RedisAddress address_of(int port, int db = 0) {
  gw::RedisAddress a;
  a.host = "127.0.0.1";
  a.port = port;
  a.db = db;
  return a;
}

struct TempDir {
  TempDir() {
    char tmpl[] = "/tmp/gw_boards_XXXXXX";
    path = mkdtemp(tmpl) ? tmpl : "";
  }
  ~TempDir() { fs::remove_all(path); }
  std::string db() const { return path + "/" + gw::kSettingsDatabase; }
  std::string path;
};

// A service on its own queue, with every log line kept.
struct ServiceRig {
  ServiceRig() {
    log.set_quiet(true);
    log.set_sink([this](gw::LogLevel level, const std::string& line) {
      lines.push_back(line);
      if (level == gw::LogLevel::Warning) warnings.push_back(line);
    });
    service = std::make_unique<BoardGameService>(queue, log);
    service->set_local_store(std::make_unique<gw::MemoryBoardStore>(),
                             [] { return gw::identity_from_seed(3); });
  }
  template <class Done>
  void pump_until(Done done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < until) {
      queue.run_due(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done()) << "no answer within 10 seconds";
  }
  bool sign_in() {
    int answer = -1;
    service->authenticate([&](bool ok) { answer = ok; });
    pump_until([&] { return answer >= 0; });
    return answer == 1;
  }
  bool report(int64_t score) {
    int answer = -1;
    service->report_score(score, BoardGameService::kDefaultBoard, [&](bool ok) { answer = ok; });
    pump_until([&] { return answer >= 0; });
    return answer == 1;
  }
  std::vector<ScoreEntry> entries() {
    std::vector<ScoreEntry> got;
    bool answered = false;
    service->load_scores(BoardGameService::kDefaultBoard, [&](const std::vector<ScoreEntry>& e) {
      got = e;
      answered = true;
    });
    pump_until([&] { return answered; });
    return got;
  }
  const gw::BoardPage& page() {
    service->show_leaderboard();
    pump_until([&] { return !service->loading(); });
    return service->page();
  }
  int warnings_with(const std::string& part) const {
    int n = 0;
    for (const auto& w : warnings) n += w.find(part) != std::string::npos;
    return n;
  }
  gw::ServiceQueue queue;
  gw::Log log;
  std::vector<std::string> lines, warnings;
  std::unique_ptr<BoardGameService> service;
};

// At start (nothing listens) or in the middle of a session (the server is killed), the game goes
// on with the local board: every report lands there, the page says the shared one is out of
// reach, and the log says so once.
TEST(BoardServiceShared, AServerOutOfReachLeavesTheLocalBoardWithOneWarning) {
  for (bool at_start : {true, false}) {
    SCOPED_TRACE(at_start ? "unreachable at start" : "gone mid-session");
    redis_test::RedisServer server;
    int port = redis_test::free_port();
    if (!at_start) {
      std::string why;
      ASSERT_TRUE(server.start({}, &why)) << why;
      port = server.port();
    }
    ServiceRig rig;
    const auto label = address_of(port).label();
    rig.service->set_shared_store(
        std::make_unique<gw::RedisBoardStore>(address_of(port), "", gw::RedisTimeouts{300, 300}));
    EXPECT_TRUE(rig.sign_in()) << "the local board signs the player in";
    if (!at_start) {
      ASSERT_TRUE(rig.report(10));
      EXPECT_TRUE(rig.service->shared_in_use());
      EXPECT_TRUE(rig.page().reachable);
      server.stop();
    }
    EXPECT_TRUE(rig.report(20));
    EXPECT_TRUE(rig.report(15));
    EXPECT_FALSE(rig.service->shared_in_use());
    const std::string me = gw::identity_from_seed(3).user_id;
    EXPECT_EQ(rig.entries(), (std::vector<ScoreEntry>{{me, "20"}}));
    const gw::BoardPage& p = rig.page();
    EXPECT_FALSE(p.reachable);
    EXPECT_EQ(p.problem, BoardGameService::kUnreachable);
    EXPECT_EQ(p.board_label, label);
    ASSERT_EQ(p.top.size(), 1u);
    EXPECT_EQ(p.top[0].score, 20);
    EXPECT_EQ(rig.warnings_with("unreachable"), 1);
    EXPECT_EQ(rig.warnings.size(), 1u);
  }
}

// A run without a player calls the server between frames: every answer is there at the next
// point between frames, as the local board's are, so its script meets the same board each time.
TEST(BoardServiceShared, CalledBetweenFramesEveryAnswerComesAtTheNextPoint) {
  redis_test::RedisServer server;
  std::string why;
  ASSERT_TRUE(server.start({}, &why)) << why;
  ServiceRig rig;
  rig.service->set_shared_store(
      std::make_unique<gw::RedisBoardStore>(address_of(server.port()), ""),
      BoardGameService::SharedCalls::kBetweenFrames);
  int signed_in = -1, reported = -1;
  rig.service->authenticate([&](bool ok) { signed_in = ok; });
  EXPECT_EQ(signed_in, -1) << "never inside the call";
  rig.queue.run_due(0);
  EXPECT_EQ(signed_in, 1);
  rig.service->report_score(40, BoardGameService::kDefaultBoard, [&](bool ok) { reported = ok; });
  rig.queue.run_due(0);
  EXPECT_EQ(reported, 1);
  rig.service->show_leaderboard();
  rig.queue.run_due(0);
  EXPECT_FALSE(rig.service->loading());
  const gw::BoardPage& p = rig.service->page();
  EXPECT_TRUE(p.reachable);
  ASSERT_EQ(p.top.size(), 1u);
  EXPECT_EQ(p.top[0].score, 40);
}

// The password goes to the server and nowhere else; a wrong one is a failed sign-in to the
// server (local scores shown), said without the password either.
TEST(BoardServiceShared, ThePasswordIsSentToTheServerAndNeverLogged) {
  const std::string password = "s3cret-Pa55word";
  redis_test::RedisServer server;
  std::string why;
  ASSERT_TRUE(server.start({"--requirepass", password}, &why, password)) << why;
  for (const std::string& given : {password, std::string("wrong-one"), std::string()}) {
    SCOPED_TRACE(given);
    ServiceRig rig;
    rig.service->set_shared_store(
        std::make_unique<gw::RedisBoardStore>(address_of(server.port(), 3), given));
    ASSERT_TRUE(rig.sign_in());
    ASSERT_TRUE(rig.report(33));
    EXPECT_EQ(rig.page().reachable, given == password);
    for (const auto& line : rig.lines) {
      EXPECT_EQ(line.find(password), std::string::npos) << line;
      if (!given.empty()) {
        EXPECT_EQ(line.find(given), std::string::npos) << line;
      }
    }
  }
  // The right password's score is on the server, in database 3.
  redisContext* c = server.connect(password);
  freeReplyObject(redisCommand(c, "SELECT 3"));
  auto* r = static_cast<redisReply*>(redisCommand(c, "ZSCORE grimwheel:board:%s %s",
                                                  BoardGameService::kDefaultBoard,
                                                  gw::identity_from_seed(3).user_id.c_str()));
  ASSERT_TRUE(r && r->type == REDIS_REPLY_STRING);
  EXPECT_EQ(std::string(r->str, r->len), "33");
  freeReplyObject(r);
  redisFree(c);
}

// Runs `sql` on the file directly and gives the first column of every row.
std::vector<std::string> query(const std::string& file, const std::string& sql) {
  std::vector<std::string> out;
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  const char* tail = sql.c_str();
  while (*tail && sqlite3_prepare_v2(db, tail, -1, &st, &tail) == SQLITE_OK && st) {
    while (sqlite3_step(st) == SQLITE_ROW) {
      const unsigned char* t = sqlite3_column_text(st, 0);
      out.push_back(t ? reinterpret_cast<const char*>(t) : "");
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return out;
}

// A database of the version before the boards: every settings row stays, the boards' tables
// join it, and the boards then keep their rows across launches, the player's identity included.
TEST(BoardDatabase, TheStepToTheBoardsKeepsEverySettingAndTheRowsLastAcrossLaunches) {
  TempDir dir;
  query(dir.db(),
        "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
        "INSERT INTO settings VALUES('max_score', 512), ('shop.cur_player', 3),"
        "('promo_show_limit_1.0', 'x');"
        "PRAGMA user_version=1");
  gw::Log log;
  log.set_quiet(true);
  int warnings = 0;
  log.set_sink(
      [&](gw::LogLevel level, const std::string&) { warnings += level != gw::LogLevel::Info; });
  {
    auto settings = gw::open_sqlite_settings(dir.path, log);
    EXPECT_EQ(settings->get_int("max_score"), 512);
    EXPECT_EQ(settings->get_int("shop.cur_player"), 3);
    EXPECT_EQ(settings->get_string("promo_show_limit_1.0"), "x");
  }
  EXPECT_EQ(query(dir.db(), "PRAGMA user_version"), (std::vector<std::string>{"2"}));
  EXPECT_EQ(warnings, 0);

  int made = 0;
  auto make = [&] {
    ++made;
    return gw::PlayerIdentity{"rider-first", "Rider 1111"};
  };
  std::string error;
  {
    auto store = gw::open_sqlite_board_store(dir.path, &error);
    ASSERT_TRUE(store) << error;
    gw::PlayerIdentity me;
    ASSERT_TRUE(store->local_player(make, &me));
    ASSERT_TRUE(store->enter_player("b", me));
    ASSERT_TRUE(store->enter_player("b", {"rival", "Rival"}));
    ASSERT_TRUE(store->report_score("b", "rival", 90, "zombie"));
    ASSERT_TRUE(store->report_score("b", me.user_id, 40, "ghost"));
    ASSERT_TRUE(store->rename_player(me.user_id, "Ana"));
  }
  auto store = gw::open_sqlite_board_store(dir.path, &error);
  ASSERT_TRUE(store) << error;
  gw::PlayerIdentity me;
  ASSERT_TRUE(store->local_player([] { return gw::PlayerIdentity{"rider-second", "x"}; }, &me));
  EXPECT_EQ(made, 1);
  EXPECT_EQ(me.user_id, "rider-first") << "made at the first launch and kept";
  EXPECT_EQ(me.name, "Ana");
  gw::BoardPage page;
  ASSERT_TRUE(store->load_page("b", me.user_id, &page));
  ASSERT_EQ(page.top.size(), 2u);
  EXPECT_EQ(page.top[0].user_id, "rival");
  EXPECT_EQ(page.top[0].skin, "zombie");
  EXPECT_EQ(page.own.name, "Ana");
  EXPECT_EQ(page.own.score, 40);
  EXPECT_EQ(page.own.skin, "ghost");
  EXPECT_EQ(query(dir.db(), "SELECT count(*) FROM board_scores"), (std::vector<std::string>{"2"}))
      << "one row per player and board";
  EXPECT_EQ(query(dir.db(), "SELECT value FROM settings WHERE key = 'max_score'"),
            (std::vector<std::string>{"512"}));
}

TEST(BoardDatabase, ALinkInPlaceOfTheDatabaseIsRefused) {
  TempDir dir;
  TempDir elsewhere;
  std::ofstream(elsewhere.path + "/target") << "not ours";
  fs::create_symlink(elsewhere.path + "/target", dir.db());
  std::string error;
  EXPECT_FALSE(gw::open_sqlite_board_store(dir.path, &error));
  EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
  std::ifstream in(elsewhere.path + "/target");
  std::string kept((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(kept, "not ours");
}

TEST(RedisAddress, TakesHostPortAndDatabaseAndRefusesEverythingElse) {
  struct Good {
    const char* text;
    const char* label;
  };
  for (const Good& g :
       {Good{"redis://localhost:6379", "redis://localhost:6379/0"},
        Good{"redis://10.0.0.7:1/15", "redis://10.0.0.7:1/15"},
        Good{"redis://[::1]:65535/2", "redis://[::1]:65535/2"},
        Good{"redis://board-1.example.org:7000/0", "redis://board-1.example.org:7000/0"}}) {
    gw::RedisAddress a;
    std::string why;
    ASSERT_TRUE(gw::parse_redis_address(g.text, &a, &why)) << g.text << ": " << why;
    EXPECT_EQ(a.label(), g.label);
  }
  for (const char* bad : {"localhost:6379",
                          "redis://",
                          "redis://host",
                          "redis://host:",
                          "redis://host:0",
                          "redis://host:65536",
                          "redis://host:+80",
                          "redis://host:80/16",
                          "redis://host:80/",
                          "redis://host:80/1/2",
                          "redis://host:80?db=1",
                          "redis://:pw@host:80",
                          "redis://user:pw@host:80",
                          "redis://999.1.1.1:80",
                          "redis://1.2.3:80",
                          "redis://[::1:80",
                          "redis://[nothing]:80",
                          "redis://-bad-.org:80",
                          "redis://a..b:80",
                          "redis://ho st:80",
                          "redis://host:80 ",
                          "rediss://host:80"}) {
    gw::RedisAddress a;
    std::string why;
    EXPECT_FALSE(gw::parse_redis_address(bad, &a, &why)) << bad;
    EXPECT_FALSE(why.empty()) << bad;
  }
}

// --- which runs of the program keep the boards ---

std::string run_program(const std::string& args, const std::string& env = "") {
  TempDir out;
  const std::string err = out.path + "/err";
  const std::string cmd =
      env + " " + GW_BINARY + " --headless --frames 30 --verbose " + args + " >/dev/null 2>" + err;
  int raw = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << cmd;
  std::ifstream in(err);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(BoardRuns, AHeadlessRunWithADataFolderOrALeaderboardKeepsTheBoards) {
  // A data folder: the board in the database, its player drawn from the seed.
  TempDir data;
  run_program("--seed 5 --data-dir " + data.path);
  EXPECT_EQ(query(data.db(), "SELECT user_id FROM board_players WHERE local = 1"),
            (std::vector<std::string>{gw::identity_from_seed(5).user_id}));
  // A script that answers the game service keeps the scripted one.
  TempDir scripted;
  const std::string script = scripted.path + "/answers.txt";
  std::ofstream(script) << "1 signin ok\n";
  run_program("--data-dir " + scripted.path + " --input " + script);
  EXPECT_TRUE(query(scripted.db(), "SELECT user_id FROM board_players").empty());

  // A shared server, named once: the choice is kept for later runs, the password (from the
  // environment) shows nowhere, and "local" forgets the server.
  const std::string password = "pw-Of-The-Board";
  const std::string env = std::string("env ") + gw::kRedisPasswordVariable + "=" + password;
  const std::string server = "redis://127.0.0.1:" + std::to_string(redis_test::free_port()) + "/1";
  TempDir shared;
  const std::string runs[] = {"--leaderboard " + server, "", "--leaderboard local", ""};
  const bool uses_server[] = {true, true, false, false};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(runs[i]);
    std::string log = run_program("--data-dir " + shared.path + " " + runs[i], env);
    EXPECT_EQ(log.find(password), std::string::npos) << log;
    EXPECT_EQ(log.find("leaderboard: shared board " + server) != std::string::npos, uses_server[i])
        << log;
  }
  // Without a data folder the choice holds for the run alone.
  EXPECT_NE(run_program("--leaderboard " + server).find("shared board"), std::string::npos);
}

}  // namespace
