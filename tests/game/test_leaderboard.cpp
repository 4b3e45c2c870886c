// The leaderboard: the scores read at sign-in reconciled with the local best, the rider told to
// the game service, and the leaderboard screen the game draws for a service that has one: opened
// by the title's button, closed by every way back, its rows and the player's own, the loading and
// problem lines, and renaming the player.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frontend/leaderboard_reconcile.h"
#include "frontend/leaderboard_screen.h"
#include "frontend/menu_focus.h"
#include "frontend/name_entry.h"
#include "tests/game/e2e_fixture.h"

namespace {

using game_test::E2eGame;

TEST(LeaderboardReconcile, EachCaseOfTheLoadedScores) {
  struct Case {
    const char* what;
    std::vector<gw::ScoreEntry> entries;
    int best;
    bool adopt;
    int after;
    bool report;
    size_t ignored;
  };
  const std::vector<Case> cases = {
      {"equal", {{"me", "500"}}, 500, false, 500, false, 0},
      {"above", {{"rival", "9000"}, {"me", "800"}}, 500, true, 800, false, 0},
      {"below", {{"me", "300"}}, 500, false, 500, true, 0},
      {"a lower entry, then a higher", {{"me", "300"}, {"me", "800"}}, 500, true, 800, true, 0},
      {"no entry of the player", {{"rival", "900"}}, 500, false, 500, true, 0},
      {"no entries", {}, 500, false, 500, true, 0},
      {"no entries and no best", {}, 0, false, 0, false, 0},
      {"no entry and no best", {{"rival", "900"}}, 0, false, 0, false, 0},
      {"leading zeros", {{"me", "0800"}}, 500, true, 800, false, 0},
      {"the most a ride scores", {{"me", "1000000000"}}, 5, true, 1000000000, false, 0},
      {"unreadable, then readable", {{"me", "abc"}, {"me", "800"}}, 500, true, 800, false, 1},
      {"another player's unreadable entry", {{"rival", "abc"}}, 500, false, 500, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const game::ScoreReconciliation r = game::reconcile_scores(c.entries, "me", c.best);
    EXPECT_EQ(r.adopt, c.adopt);
    EXPECT_EQ(r.best, c.after);
    EXPECT_EQ(r.report, c.report);
    EXPECT_EQ(r.ignored.size(), c.ignored);
  }
  // Only plain digits of a score the game can keep count; the entry is then as good as absent.
  for (const char* hostile : {"1,234", "12.5", "", "99999999999", "abc", " 12", "12 ", "-5", "+5",
                              "1000000001", "2147483648", "1e3"}) {
    SCOPED_TRACE(std::string("'") + hostile + "'");
    const game::ScoreReconciliation r = game::reconcile_scores({{"me", hostile}}, "me", 500);
    EXPECT_FALSE(r.adopt);
    EXPECT_EQ(r.best, 500);
    EXPECT_TRUE(r.report);
    EXPECT_EQ(r.ignored, std::vector<std::string>{hostile});
  }
  // Without a signed-in player no entry is the player's, and nothing is reported.
  const game::ScoreReconciliation none = game::reconcile_scores({{"", "800"}}, "", 500);
  EXPECT_FALSE(none.adopt || none.report);
}

TEST(LeaderboardNames, WhatANameMayBeAndWhatTypingKeeps) {
  const std::string e_acute = "\xC3\xA9";
  std::string twenty, twenty_e;
  for (int i = 0; i < 20; ++i) twenty += "a", twenty_e += e_acute;
  struct Case {
    std::string name;
    bool ok;
  };
  const std::vector<Case> cases = {
      {"A", true},
      {"Ana Torque", true},
      {twenty, true},
      {twenty_e, true},
      {"", false},
      {twenty + "a", false},
      {twenty_e + e_acute, false},
      {" ab", false},
      {"ab ", false},
      {"a\x01"
       "b",
       false},
      {"a\x7f", false},
      {"a\xC2\x85", false},  // a C1 control
      {"a\xC3", false},      // a letter cut in the middle
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(game::NameDraft::acceptable(c.name), c.ok);
  }

  game::NameDraft d;
  d.start("Ab");
  d.type("c\x01\x7f\n\td\xE2\x82");  // controls and a broken letter never enter
  EXPECT_EQ(d.text(), "Abcd");
  d.type(e_acute);
  d.erase();  // a whole letter, not a byte of it
  EXPECT_EQ(d.text(), "Abcd");
  d.type(std::string(100, 'x'));  // a flood stops at the most a draft holds
  EXPECT_EQ(d.letters(), game::NameDraft::kMaxDraftLetters);
  d.start("  Zed  ");
  EXPECT_EQ(d.name(), "Zed");
  // Texts from outside as the screen shows them: printable, cut with an ellipsis.
  EXPECT_EQ(game::shown_letters("ab\x01"
                                "c",
                                4),
            "abc");
  EXPECT_EQ(game::shown_letters("abcdef", 4), "abc\xE2\x80\xA6");
}

std::vector<int64_t> scores_of(const std::vector<gw::ScriptedGameService::Report>& reports) {
  std::vector<int64_t> out;
  for (const auto& r : reports) {
    EXPECT_EQ(r.leaderboard_id, "leaderboard01");
    out.push_back(r.score);
  }
  return out;
}

// The whole launch: sign-in, the scores of the board, the best adopted or reported.
TEST(LeaderboardSignIn, TheBoardAndTheLocalBestMeetOnceAtLaunch) {
  struct Case {
    const char* what;
    int best;
    std::string script;
    int after;
    int loads, sign_ins;
    std::vector<int64_t> reports;
    int warnings;
  };
  const std::string in = "2 signin ok\n3 scores leaderboard01";
  const std::vector<Case> cases = {
      {"equal", 500, in + " 500\n", 500, 1, 1, {}, 0},
      {"above", 500, in + " rival:9000,800\n", 800, 1, 1, {}, 0},
      {"above, four digits", 500, in + " 1200\n", 1200, 1, 1, {}, 0},
      {"below: a new sign-in, failed, still reports",
       500,
       in + " 300\n4 signin fail\n",
       500,
       1,
       2,
       {500},
       0},
      {"no entry of the player", 500, in + " rival:900\n4 signin ok\n", 500, 1, 2, {500}, 0},
      {"an empty board", 500, in + "\n4 signin ok\n", 500, 1, 2, {500}, 0},
      {"an empty board and no best", 0, in + "\n", 0, 1, 1, {}, 0},
      {"an unreadable entry", 500, in + " 12.5\n4 signin ok\n", 500, 1, 2, {500}, 1},
      {"five unreadable entries: three lines and a sum",
       500,
       in + " a,b,c,d,e\n4 signin ok\n",
       500,
       1,
       2,
       {500},
       4},
      {"the sign-in fails", 500, "2 signin fail\n3 scores leaderboard01 800\n", 500, 0, 1, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    E2eGame run;
    int warnings = 0;
    run.engine().log().set_sink([&](gw::LogLevel level, const std::string& line) {
      if (level == gw::LogLevel::Warning && line.find("leaderboard") != std::string::npos)
        ++warnings;
    });
    run.engine().settings().set_int("max_score", c.best);
    run.play(c.script, 8);
    game::GAME& g = run.game();
    EXPECT_EQ(g.stat_max_score, c.after);
    EXPECT_EQ(run.engine().settings().get_int("max_score"), c.after);
    if (c.after != c.best) {
      const gw::TextMesh* best = g.stat_go_max_score->get_component<gw::TextMesh>();
      EXPECT_EQ(best->text, std::to_string(c.after));
      EXPECT_EQ(best->font_size, c.after < 1000 ? 150 : 110);
      EXPECT_EQ(g.stat_go_max_score2->get_component<gw::TextMesh>()->text, std::to_string(c.after));
    }
    const gw::ScriptedGameService& service = run.services().game;
    EXPECT_EQ(service.activations, 1);
    EXPECT_EQ(static_cast<int>(service.score_loads.size()), c.loads);
    EXPECT_EQ(service.sign_in_requests, c.sign_ins);
    EXPECT_EQ(scores_of(service.reports), c.reports);
    EXPECT_EQ(warnings, c.warnings);
    EXPECT_FALSE(E2eGame::shown(g.btns.btn_reset_score)) << "the service is on";
  }
}

TEST(LeaderboardSkin, TheServiceHearsTheRiderAtLaunchAndAtEachChange) {
  E2eGame run;
  run.run_to(3);
  const auto& told = run.services().game.player_skins;
  EXPECT_EQ(told, std::vector<std::string>{"rinchi"});
  run.game().shop.cur_player = 1;
  run.run_to(6);
  EXPECT_EQ(told, (std::vector<std::string>{"rinchi", "ashgrit"}));
}

}  // namespace
