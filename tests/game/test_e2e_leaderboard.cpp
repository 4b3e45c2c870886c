// The leaderboard screen the game draws for a service that has one, end to end on the built game
// scene through input scripts: opened by the title's button, closed by every way back, its rows
// and the player's own, the loading and problem lines, renaming the player, and the program
// itself giving a script with board lines such a screen.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/leaderboard_screen.h"
#include "frontend/menu_focus.h"
#include "tests/game/e2e_fixture.h"

namespace {

using game_test::E2eGame;

// A built game whose service offers a board to draw, with twelve rows: the player's is the last.
class BoardGame {
 public:
  BoardGame() {
    game_test::E2eSetup setup;
    setup.drawn_board = true;
    run = std::make_unique<E2eGame>(setup);
    std::vector<gw::BoardRow> rows;
    const char* skins[] = {"rinchi", "bonegrin", "pyrewisp", "nobody's", ""};
    for (int i = 1; i <= 11; ++i)
      rows.push_back(
          {0, "u" + std::to_string(i), "Rider" + std::to_string(i), 2000 - 100 * i, skins[i % 5]});
    rows.push_back({0, "local", "Me", 50, "ashgrit"});
    board().set_rows(rows);
    run->run_to(60);  // the title menu has zoomed in
  }
  gw::ScriptedDrawnBoard& board() { return run->services().game.board_screen(); }
  game::GAME& g() { return run->game(); }
  game::LeaderboardScreen& screen() {
    return *g().board_screen->get_component<game::LeaderboardScreen>();
  }
  // Opens the board with a tap on the title's button, in the next frame; the page arrives in the
  // frame after.
  void open() {
    const uint64_t at = run->frame_number() + 1;
    run->play(run->tap_on(g().btns.btn_rating, at), at + 2);
  }
  void play(const std::string& lines, uint64_t frames) {
    const uint64_t from = run->frame_number();
    std::string script;
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) {
      const size_t space = line.find(' ');
      script +=
          std::to_string(from + std::stoull(line.substr(0, space))) + line.substr(space) + "\n";
    }
    run->play(script, from + frames);
  }
  std::string text(const gw::ObjRef& row, const char* child) {
    gw::GameObject* o = row ? row->find_child(child) : nullptr;
    auto* t = o ? o->get_component<gw::TextMesh>() : nullptr;
    return t ? t->text : "(none)";
  }
  static std::string text(const gw::ObjRef& o) {
    auto* t = o ? o->get_component<gw::TextMesh>() : nullptr;
    return t ? t->text : "(none)";
  }
  bool shown(gw::GameObject* o) { return o && o->active_in_hierarchy(); }

  std::unique_ptr<E2eGame> run;
};

TEST(LeaderboardScreen, OpensFromTheTitleShowsTheRowsAndClosesByEveryWayBack) {
  struct Way {
    const char* what;
    std::string lines;  // relative frames
  };
  const std::vector<Way> ways = {
      {"the back button", ""},  // filled in below: the button's place
      {"Escape, the pad's B", "2 key back\n"},
      {"Backspace", "2 key erase\n"},
      {"the keys: highlight Back, then Enter", "2 key left\n4 key enter\n"},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    BoardGame b;
    EXPECT_FALSE(b.shown(b.screen().screen.get()));
    b.open();
    ASSERT_TRUE(b.board().showing());
    ASSERT_TRUE(b.shown(b.screen().screen.get()));
    game::LeaderboardScreen& s = b.screen();
    EXPECT_EQ(b.text(s.board_label), "BOARD: local");
    EXPECT_EQ(b.text(s.status), "");
    ASSERT_EQ(s.rows.size(), 10u);
    EXPECT_EQ(b.text(s.rows[0], "rank") + " " + b.text(s.rows[0], "name") + " " +
                  b.text(s.rows[0], "score") + " " + b.text(s.rows[0], "skin"),
              "1 Rider1 1900 BONEGRIN");
    EXPECT_EQ(b.text(s.rows[9], "name"), "Rider10");
    EXPECT_TRUE(b.shown(s.rows[0]->find_child("mark")));
    EXPECT_FALSE(b.shown(s.rows[2]->find_child("mark"))) << "a rider the game does not know";
    EXPECT_FALSE(b.shown(s.rows[0]->find_child("own")));
    // The player's own row, twelfth, stands below the ten, highlighted.
    ASSERT_TRUE(b.shown(s.own_row.get()));
    EXPECT_EQ(b.text(s.own_row, "rank") + " " + b.text(s.own_row, "name") + " " +
                  b.text(s.own_row, "score") + " " + b.text(s.own_row, "skin"),
              "12 Me 50 ASHGRIT");
    EXPECT_TRUE(b.shown(s.own_row->find_child("own")));
    EXPECT_EQ(b.text(s.player_name), "Me");

    // A tap on the board starts no ride; then the way back.
    const std::string back =
        way.lines.empty() ? "2 tap " + b.run->spot_of(s.back_button) + "\n" : way.lines;
    b.play("1 tap 0.5 0.5\n" + back, 8);
    EXPECT_TRUE(b.run->bike().stay) << "still at the start line";
    EXPECT_FALSE(b.board().showing());
    EXPECT_FALSE(b.shown(b.screen().screen.get()));
    EXPECT_FALSE(E2eGame::shown(b.g().Queting)) << "Back closes the board, not the game";
    EXPECT_TRUE(E2eGame::shown(b.g().btns.btn_rating)) << "the title menu is back";
    EXPECT_EQ(b.board().opens, 1);
  }
}

TEST(LeaderboardScreen, SaysWhileItLoadsWhenOutOfReachOrEmptyAndHighlightsTheOwnRowInTheTen) {
  BoardGame b;
  b.board().hold_loading(true);
  b.open();
  game::LeaderboardScreen& s = b.screen();
  EXPECT_EQ(b.text(s.status), "LOADING...");
  b.board().set_unreachable("no answer from the shared board");
  b.board().hold_loading(false);
  b.play("", 2);
  EXPECT_EQ(b.text(s.status), "no answer from the shared board");
  EXPECT_TRUE(b.shown(s.rows[0].get())) << "the local rows stay";
  // The player's own row among the ten is highlighted there, with no row below; a name too wide
  // for its room is written smaller.
  b.board().set_rows(
      {{0, "a", std::string(20, 'W'), 30, ""}, {0, "local", "Me", 20, ""}, {0, "b", "Bo", 10, ""}});
  b.play("", 1);
  auto size = [&](int row) {
    return s.rows[row]->find_child("name")->get_component<gw::TextMesh>()->character_size;
  };
  EXPECT_GT(s.row_name_size, 0);
  EXPECT_EQ(size(2), s.row_name_size);
  EXPECT_LT(size(0), s.row_name_size * 0.75f);
  EXPECT_TRUE(b.shown(s.rows[1]->find_child("own")));
  EXPECT_FALSE(b.shown(s.rows[0]->find_child("own")));
  EXPECT_FALSE(b.shown(s.own_row.get()));
  EXPECT_FALSE(b.shown(s.rows[3].get()));
  b.board().set_rows({});
  b.play("", 1);
  EXPECT_EQ(b.text(s.status), "NO SCORES YET: RIDE TO BE THE FIRST");
  EXPECT_FALSE(b.shown(s.rows[0].get()));
  EXPECT_FALSE(b.shown(s.own_row.get()));
}

TEST(LeaderboardScreen, RenamesThePlayerAndRefusesWhatIsNoName) {
  BoardGame b;
  b.open();
  game::LeaderboardScreen& s = b.screen();
  auto* focus = b.g().object().get_component<game::MenuFocus>();
  const std::string rename = "1 tap " + b.run->spot_of(s.rename_button) + "\n";

  // Written and saved with Enter; arrows while writing move no highlight.
  b.play(rename + "3 text Zed\n4 key down\n", 5);
  ASSERT_TRUE(s.typing());
  EXPECT_TRUE(b.shown(s.editor.get()));
  EXPECT_TRUE(b.run->engine().input().text_wanted());
  EXPECT_EQ(s.draft().text(), "MeZed");
  EXPECT_EQ(b.text(s.name_field), "MeZed_");
  EXPECT_FALSE(focus->has_focus());
  b.play(
      "1 key erase\n2 key erase\n3 key erase\n4 key erase\n5 key erase\n6 text Zed\n"
      "7 key enter\n",
      9);
  EXPECT_FALSE(s.typing());
  EXPECT_FALSE(b.run->engine().input().text_wanted());
  EXPECT_EQ(b.board().renames, std::vector<std::string>{"Zed"});
  EXPECT_EQ(b.board().player_name(), "Zed");
  EXPECT_EQ(b.text(s.own_row, "name"), "Zed") << "the page came again";
  EXPECT_EQ(b.text(s.player_name), "Zed");
  EXPECT_TRUE(b.board().showing());

  // Refused: no letter, too many letters; control characters never enter the field.
  b.play(rename + "2 key erase\n3 key erase\n4 key erase\n5 key enter\n", 6);
  ASSERT_TRUE(s.typing());
  EXPECT_EQ(b.text(s.name_hint), "A NAME NEEDS A LETTER AT LEAST");
  b.play("1 text abcdefghijklmnopqrstu\n2 key enter\n", 3);
  EXPECT_TRUE(s.typing());
  EXPECT_EQ(b.text(s.name_count), "21/20");
  EXPECT_EQ(b.text(s.name_hint), "AT MOST 20 LETTERS");
  b.play("1 key erase\n2 text \x01\x1b\x7f\n", 3);
  EXPECT_EQ(s.draft().text(), "abcdefghijklmnopqrst");
  EXPECT_EQ(b.board().renames, std::vector<std::string>{"Zed"}) << "nothing refused was asked";

  // Escape gives the name up and leaves the board open; the next one closes it.
  b.play("1 key back\n", 2);
  EXPECT_FALSE(s.typing());
  EXPECT_FALSE(b.shown(s.editor.get()));
  EXPECT_EQ(b.board().player_name(), "Zed");
  EXPECT_TRUE(b.board().showing());
  b.play("1 key back\n", 2);
  EXPECT_FALSE(b.board().showing());
}

// A player reading the board is not idle at the title: no attract demo starts under it.
TEST(LeaderboardScreen, NoAttractDemoStartsUnderTheBoard) {
  game_test::E2eSetup setup;
  setup.drawn_board = true;
  setup.attract_demo = true;
  E2eGame run(setup);
  run.run_to(60);
  run.play(run.tap_on(run.game().btns.btn_rating, 61), 61 + 40 * 60);
  EXPECT_TRUE(run.services().game.board_screen().showing());
  EXPECT_FALSE(run.game().attract_demo);
  EXPECT_TRUE(run.bike().stay);
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The program itself: a script with board lines gets the screen, a player opens it from the title,
// writes a name and goes back; a script without any has no screen in its scene.
TEST(LeaderboardScreen, TheProgramDrawsTheBoardForAScriptWithBoardLines) {
  const std::string base = testing::TempDir() + "gw_board_cli_" + std::to_string(::getpid());
  std::ofstream(base + "_board.txt")
      << "1 board rows ana:Ana:4820:rinchi,local:Me:980:ashgrit,bo:Bo:410\n"
         "30 tap 0.889 0.771\n"   // closes the sequel's promotion
         "100 tap 0.496 0.081\n"  // the leaderboard button
         "110 tap 0.70 0.06\n"    // the name button
         "112 key erase\n113 key erase\n114 text Zed\n115 key enter\n";
  std::ofstream(base + "_plain.txt") << "30 tap 0.889 0.771\n100 tap 0.496 0.081\n";
  auto last_dump = [&](const std::string& script) {
    const std::string out = base + "_" + script + ".jsonl";
    const std::string cmd = std::string(GW_BINARY) + " --headless --frames 130 --dump-every 130" +
                            " --input " + base + "_" + script + ".txt --dump " + out +
                            " 2>/dev/null";
    const int raw = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << cmd;
    return read_file(out);
  };
  const std::string board = last_dump("board");
  EXPECT_NE(board.find("\"path\":\"cam/Main Camera/leaderboard_screen\""), std::string::npos);
  EXPECT_NE(board.find("\"text\":\"Ana\""), std::string::npos);
  EXPECT_NE(board.find("\"text\":\"Zed\""), std::string::npos) << "the player renamed";
  EXPECT_EQ(board.find("\"text\":\"Me\""), std::string::npos);
  EXPECT_EQ(last_dump("plain").find("leaderboard_screen"), std::string::npos);
}

}  // namespace
