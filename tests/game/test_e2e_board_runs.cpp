// The leaderboard end to end through the program itself: a new best made in one launch reaches
// the board at the next launch's sign-in and shows on the leaderboard screen opened from the
// title, on the board kept in the data folder and on a Redis board shared by two data folders;
// and, in process with the desktop service, a server that goes away in the middle of a session.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "frontend/leaderboard_screen.h"
#include "platform/board_service.h"
#include "platform/redis/redis_board_store.h"
#include "platform/sqlite/sqlite_settings.h"
#include "tests/engine/redis_server.h"
#include "tests/game/e2e_fixture.h"

namespace {

using game_test::TempDir;

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The rows of one column of a table in the player's database, read only.
std::vector<std::string> query(const std::string& db, const std::string& sql) {
  std::vector<std::string> out;
  sqlite3* h = nullptr;
  if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr) == SQLITE_OK)
      while (sqlite3_step(st) == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(st, 0);
        out.push_back(t ? reinterpret_cast<const char*>(t) : "");
      }
    sqlite3_finalize(st);
  }
  sqlite3_close(h);
  return out;
}

// The leaderboard screen as the last dump line of a run shows it.
struct ShownBoard {
  bool open = false;
  std::string label, status;
  std::vector<std::string> rows;  // "RANK NAME SCORE" of the rows shown, best first
  std::string own;                // the highlighted row, among the ten or below them
};

ShownBoard board_in_dump(const std::string& dump) {
  const std::string last = dump.substr(dump.rfind('\n', dump.size() - 2) + 1);
  // Every object of the screen by its path under the screen: shown or not, and its text.
  const std::string screen = "cam/Main Camera/leaderboard_screen/screen";
  std::map<std::string, std::pair<bool, std::string>> objects;
  const std::string opening = "{\"path\":\"";
  for (size_t at = last.find(opening); at != std::string::npos;) {
    const size_t next = last.find(opening, at + 1);
    const std::string o = last.substr(at, next == std::string::npos ? next : next - at);
    const size_t path_end = o.find('"', opening.size());
    const std::string path = o.substr(opening.size(), path_end - opening.size());
    at = next;
    if (path.compare(0, screen.size(), screen) != 0) continue;
    std::string text;
    const size_t t = o.find("\"text\":\"");
    if (t != std::string::npos) text = o.substr(t + 8, o.find('"', t + 8) - t - 8);
    objects[path.substr(screen.size())] = {o.find("\"active\":true") != std::string::npos, text};
  }
  auto shown = [&](const std::string& p) { return objects.count(p) && objects[p].first; };
  auto row = [&](const std::string& r) {
    return objects[r + "/rank"].second + " " + objects[r + "/name"].second + " " +
           objects[r + "/score"].second;
  };
  ShownBoard b;
  b.open = shown("");
  if (!b.open) return b;
  b.label = objects["/header/board"].second;
  b.status = shown("/table/status") ? objects["/table/status"].second : "";
  for (int i = 1; i <= 10; ++i) {
    const std::string r = "/table/row" + std::to_string(i);
    if (!shown(r)) continue;
    b.rows.push_back(row(r));
    if (shown(r + "/own")) b.own = row(r);
  }
  if (shown("/table/own_row")) b.own = row("/table/own_row");
  return b;
}

// One launch of the program on a data folder, headless; true when it ended well.
bool launch(const std::string& data, unsigned seed, const std::string& script, int frames,
            const std::string& more, std::string* dump) {
  const std::string base = data + "/../" + std::to_string(::getpid()) + "_" + std::to_string(seed);
  std::ofstream(base + "_script.txt") << script;
  const std::string cmd = std::string(GW_BINARY) + " --headless --seed " + std::to_string(seed) +
                          " --data-dir " + data + " --input " + base + "_script.txt --frames " +
                          std::to_string(frames) + " --dump-every " + std::to_string(frames) +
                          " --dump " + base + "_dump.jsonl " + more + " 2>" + base + "_log.txt";
  const int raw = std::system(cmd.c_str());
  if (dump) *dump = read_file(base + "_dump.jsonl");
  return WIFEXITED(raw) && WEXITSTATUS(raw) == 0;
}

// The first three launches on a data folder open on the sequel's promotion, closed by the first
// tap (540x960).
const char* const kClosePromotion = "30 tap 0.889 0.771\n";
// A ride steered every second, left to crash once the taps stop: a small score.
std::string ride_script() {
  std::string s = kClosePromotion;
  for (int f = 60; f <= 3000; f += 60) s += std::to_string(f) + " tap 0.75 0.5\n";
  return s;
}
const int kRideFrames = 3600;
// The title's leaderboard button (btn_rating), tapped once the title has zoomed in.
const std::string kOpenBoard = std::string(kClosePromotion) + "100 tap 0.496 0.081\n";
const int kBoardFrames = 130;

// The best score a launch left in the folder's settings, or -1.
int stored_best(const std::string& data) {
  const auto v = query(data + "/" + gw::kSettingsDatabase,
                       "SELECT value FROM settings WHERE key = 'max_score'");
  return v.size() == 1 ? std::atoi(v[0].c_str()) : -1;
}
std::string name_of(unsigned seed) { return gw::identity_from_seed(seed).name; }

// The board in the data folder: the ride's best is kept but not reported during play; the next
// launch's sign-in finds the board's entry (0) below it and reports it, and the screen opened
// from the title shows the player first with that score.
TEST(LeaderboardRuns, ANewBestReachesTheLocalBoardAtTheNextLaunchAndShowsOnItsScreen) {
  TempDir dir;
  const std::string data = dir.path.string() + "/player";
  ASSERT_TRUE(std::filesystem::create_directory(data));
  const std::string db = data + "/" + gw::kSettingsDatabase;
  std::string dump;
  ASSERT_TRUE(launch(data, 5, ride_script(), kRideFrames, "", &dump));
  const int best = stored_best(data);
  ASSERT_GT(best, 0) << "the ride crashed with a score";
  EXPECT_NE(dump.find("\"stat_max_score\":" + std::to_string(best)), std::string::npos);
  EXPECT_EQ(query(db, "SELECT score FROM board_scores"), std::vector<std::string>{"0"})
      << "the sign-in's entry; nothing is reported during play";

  ASSERT_TRUE(launch(data, 5, kOpenBoard, kBoardFrames, "", &dump));
  EXPECT_EQ(query(db, "SELECT score FROM board_scores"),
            std::vector<std::string>{std::to_string(best)});
  const ShownBoard b = board_in_dump(dump);
  ASSERT_TRUE(b.open);
  EXPECT_EQ(b.label, "BOARD: local");
  EXPECT_EQ(b.status, "");
  const std::string me = "1 " + name_of(5) + " " + std::to_string(best);
  EXPECT_EQ(b.rows, std::vector<std::string>{me});
  EXPECT_EQ(b.own, me);
}

// A Redis board shared by two data folders (two players) at once: after each one's ride and
// next launch, each one's screen shows both rows, its own highlighted, and each folder keeps its
// own score locally as well.
TEST(LeaderboardRuns, TwoDataFoldersShareARedisBoard) {
  redis_test::RedisServer server;
  std::string why;
  ASSERT_TRUE(server.start({}, &why)) << why;
  const std::string shared = "--leaderboard " + server.address();
  TempDir dir;
  struct Player {
    unsigned seed;
    std::string data;
    int best = 0;
  };
  std::vector<Player> players = {{5, dir.path.string() + "/a"}, {9, dir.path.string() + "/b"}};
  for (Player& p : players) {
    ASSERT_TRUE(std::filesystem::create_directory(p.data));
    ASSERT_TRUE(launch(p.data, p.seed, ride_script(), kRideFrames, shared, nullptr));
    p.best = stored_best(p.data);
    ASSERT_GT(p.best, 0);
  }
  ASSERT_NE(players[0].best, players[1].best) << "the rows' order is told by the scores";
  auto row = [&](const Player& p, int rank, int score) {
    return std::to_string(rank) + " " + name_of(p.seed) + " " + std::to_string(score);
  };
  const Player& hi = players[0].best > players[1].best ? players[0] : players[1];
  const Player& lo = &hi == &players[0] ? players[1] : players[0];

  // Each launch in turn: A reports its best while B's row still has the 0 of its sign-in; then
  // B reports; then A sees both.
  struct Launch {
    const Player& who;
    std::vector<std::string> rows;
    std::string own;
  };
  const Player& a = players[0];
  const Player& b = players[1];
  const int a_rank = &a == &hi ? 1 : 2, b_rank = 3 - a_rank;
  const std::vector<Launch> launches = {
      {a, {row(a, 1, a.best), row(b, 2, 0)}, row(a, 1, a.best)},
      {b, {row(hi, 1, hi.best), row(lo, 2, lo.best)}, row(b, b_rank, b.best)},
      {a, {row(hi, 1, hi.best), row(lo, 2, lo.best)}, row(a, a_rank, a.best)},
  };
  for (const Launch& l : launches) {
    SCOPED_TRACE("seed " + std::to_string(l.who.seed));
    std::string dump;
    ASSERT_TRUE(launch(l.who.data, l.who.seed, kOpenBoard, kBoardFrames, "", &dump))
        << "the server is kept with the settings";
    const ShownBoard shown = board_in_dump(dump);
    ASSERT_TRUE(shown.open);
    EXPECT_EQ(shown.label, "BOARD: " + server.address() + "/0");
    EXPECT_EQ(shown.status, "");
    EXPECT_EQ(shown.rows, l.rows);
    EXPECT_EQ(shown.own, l.own);
    EXPECT_EQ(query(l.who.data + "/" + gw::kSettingsDatabase, "SELECT score FROM board_scores"),
              std::vector<std::string>{std::to_string(l.who.best)})
        << "kept locally as well";
  }
}

std::string status_of(game::LeaderboardScreen& screen) {
  auto* t = screen.status ? screen.status->get_component<gw::TextMesh>() : nullptr;
  return t && screen.status->active_in_hierarchy() ? t->text : "";
}

// The shown rows of the game's leaderboard screen, as "RANK NAME SCORE".
std::vector<std::string> shown_rows(game::LeaderboardScreen& screen) {
  std::vector<std::string> out;
  auto text = [](gw::GameObject* row, const char* child) {
    gw::GameObject* o = row->find_child(child);
    auto* t = o ? o->get_component<gw::TextMesh>() : nullptr;
    return t ? t->text : "(none)";
  };
  for (const gw::ObjRef& r : screen.rows)
    if (r && r->active_in_hierarchy())
      out.push_back(text(r.get(), "rank") + " " + text(r.get(), "name") + " " +
                    text(r.get(), "score"));
  return out;
}

// The played game's desktop service, its calls to the server on their own thread: the server is
// killed after the sign-in has put the player's best on it. The screen then shows the local
// board with the problem line, the log says it once however often the board is opened, and the
// ride goes on.
TEST(LeaderboardRuns, AServerGoneMidSessionLeavesTheLocalBoardWithOneWarningAndTheRideGoesOn) {
  redis_test::RedisServer server;
  std::string why;
  ASSERT_TRUE(server.start({}, &why)) << why;
  std::vector<std::string> warnings;
  gw::BoardGameService* board = nullptr;
  game_test::E2eSetup setup;
  setup.desktop_board = true;
  setup.before_build = [&](gw::Engine& e) {
    e.log().set_sink([&](gw::LogLevel level, const std::string& line) {
      if (level == gw::LogLevel::Warning) warnings.push_back(line);
    });
    e.settings().set_int(game::stored::kMaxScore, 37);  // a best the board has not seen
    board = dynamic_cast<gw::BoardGameService*>(&e.game_service());
    ASSERT_NE(board, nullptr);
    board->set_local_store(std::make_unique<gw::MemoryBoardStore>(),
                           [] { return gw::identity_from_seed(3); });
    gw::RedisAddress address;
    address.host = "127.0.0.1";
    address.port = server.port();
    board->set_shared_store(
        std::make_unique<gw::RedisBoardStore>(address, "", gw::RedisTimeouts{300, 300}));
  };
  game_test::E2eGame run(setup);
  ASSERT_NE(board, nullptr);
  game::GAME& g = run.game();
  auto& screen = *g.board_screen->get_component<game::LeaderboardScreen>();
  const std::string me = gw::identity_from_seed(3).name;
  // Frames go on while the server's answers are on their way, as in a played game.
  auto play_while = [&](auto busy) {
    return run.play_until(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          return !busy();
        },
        5000);
  };
  auto open = [&] {
    run.play(run.tap_on(g.btns.btn_rating, run.frame_number() + 1), run.frame_number() + 2);
    EXPECT_TRUE(play_while([&] { return board->loading(); }));
    run.play("", run.frame_number() + 1);  // the screen shows the page in the next frame
  };
  auto close = [&] {
    run.play(run.at_frame(run.frame_number() + 1, "key back"), run.frame_number() + 3);
    EXPECT_FALSE(board->showing());
  };

  // The sign-in reports the best to the server.
  redisContext* c = server.connect();
  ASSERT_TRUE(c && !c->err);
  auto on_server = [&] {
    auto* r = static_cast<redisReply*>(redisCommand(c, "ZSCORE grimwheel:board:leaderboard01 %s",
                                                    gw::identity_from_seed(3).user_id.c_str()));
    const std::string score = r && r->type == REDIS_REPLY_STRING ? r->str : "";
    if (r) freeReplyObject(r);
    return score;
  };
  ASSERT_TRUE(play_while([&] { return on_server() != "37"; })) << on_server();
  redisFree(c);
  run.play("", std::max<uint64_t>(run.frame_number(), 60));  // the title has zoomed in
  open();
  EXPECT_EQ(status_of(screen), "");
  EXPECT_EQ(shown_rows(screen), std::vector<std::string>{"1 " + me + " 37"});
  close();

  server.stop();
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i == 0 ? "the call that fails" : "opened again");
    open();
    EXPECT_EQ(status_of(screen), gw::BoardGameService::kUnreachable);
    EXPECT_EQ(shown_rows(screen), std::vector<std::string>{"1 " + me + " 37"}) << "the local board";
    close();
  }
  EXPECT_FALSE(board->shared_in_use());
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("unreachable"), std::string::npos) << warnings[0];

  run.play(run.at_frame(run.frame_number() + 1, "tap 0.75 0.5"), run.frame_number() + 30);
  EXPECT_FALSE(run.bike().stay) << "the ride started";
  EXPECT_TRUE(run.bike().rides);
  EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
