// The game-over screen's set-up: what it writes (statistics, scores and their font sizes, the new
// best, the checkpoint offer) and when the rate-me prompt first pops up. Its taps are in
// test_game_over_taps.cpp.
#include <gtest/gtest.h>

#include <string>

#include "game_over_fixture.h"
#include "platform/input.h"

namespace {

using game_test::GameOverScene;

TEST(GameOverSetup, ScoresTheirFontSizesAndTheNewBest) {
  struct Case {
    int score, best_before;
    bool new_best;
    int score_size, best_size;
  };
  const Case cases[] = {
      {999, 2000, false, 180, 110},  // a best of 1000 and more is written smaller
      {1000, 500, true, 130, 110},   // so is a score, and it is the new best
      {700, 700, false, 180, 150},   // an equal score is not a new best
      {51, 0, true, 180, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    GameOverScene s;
    s.store().set_int("max_score", c.best_before);
    s.launch();
    game::GAME& g = s.game();
    g.stat_cur_score = c.score;
    s.store().save();
    g.game_over_setup();
    const int best = c.new_best ? c.score : c.best_before;
    EXPECT_EQ(g.stat_max_score, best);
    EXPECT_EQ(s.text(g.stat_go_score), std::to_string(c.score));
    EXPECT_EQ(s.font_size(g.stat_go_score), c.score_size);
    EXPECT_EQ(s.text(g.stat_go_max_score), std::to_string(best));
    EXPECT_EQ(s.text(g.stat_go_max_score2), std::to_string(best));
    EXPECT_EQ(s.font_size(g.stat_go_max_score), c.best_size);
    EXPECT_EQ(g.stat_go_new_score->active_self(), c.new_best);
    EXPECT_EQ(g.stat_go_old_score->active_self(), !c.new_best);
    EXPECT_EQ(s.playing(g.snd.s_new_score), c.new_best);
    EXPECT_EQ(s.store().get_int("max_score"), best);
    EXPECT_FALSE(s.store().dirty()) << "a new best is saved at once";
  }
}

TEST(GameOverSetup, StatisticsCardAndPanelsStartPoses) {
  GameOverScene s;
  s.launch();
  game::GAME& g = s.game();
  g.stat_cur_zones = 12;
  g.stat_cur_skeletons = 34;
  g.stat_cur_combo = 5;
  g.stat_cur_boss = 4;
  const gw::Vec3 card_was = g.FB_shot->transform().local_position();
  const int countdown = g.show_game_rate;
  g.game_over_setup();
  EXPECT_EQ(s.text(g.stat_go_stat),
            "Achieved\n<b>ZONE 12</b>\n<size=14>\n</size><size=30>skeletons: 34\ncombo: 5\n"
            "bosses: 4</size>");
  const gw::Transform& card = g.FB_shot->transform();
  EXPECT_TRUE(game_test::near(card.local_position(), card_was + gw::Vec3{-10, 0.2f, -0.64f}));
  EXPECT_EQ(card.local_scale(), gw::Vec3(6.5f, 6.5f, 6.5f));
  EXPECT_TRUE(game_test::same_rotation(card.local_rotation(), gw::Quat::euler(90, 180, 170)));
  EXPECT_EQ(g.show_game_rate, countdown - 1);
  EXPECT_EQ(g.menu_size, 5);
  EXPECT_EQ(g.menu1->transform().local_position(), gw::Vec3(0, 55, 3));
  EXPECT_EQ(g.menu2->transform().local_position(), gw::Vec3(0, -60, 3));
}

TEST(GameOverSetup, TheAttractDemoShowsItsScoreButKeepsNoBest) {
  GameOverScene s;
  s.store().set_int("max_score", 20);
  s.launch();
  game::GAME& g = s.game();
  g.attract_demo = true;
  g.stat_cur_score = 90;
  const int countdown = g.show_game_rate;
  g.game_over_setup();
  EXPECT_EQ(s.text(g.stat_go_score), "90");
  EXPECT_EQ(g.stat_max_score, 20);
  EXPECT_EQ(s.text(g.stat_go_max_score), "20");
  EXPECT_EQ(s.store().get_int("max_score"), 20);
  EXPECT_EQ(g.show_game_rate, countdown) << "the demo's showing brings no player's prompt nearer";
}

// The quit dialog hides the menu, so closing it over the game-over screen sets the screen up
// again: it zooms in once more and the rate-me countdown counts this showing too. The run's new
// best is still the run's: its decoration stays, and the next run starts without it.
TEST(GameOverSetup, AgainAfterTheQuitDialogTheNewBestKeepsItsDecoration) {
  GameOverScene s;
  s.store().set_int("max_score", 40);
  s.launch();
  game::GAME& g = s.game();
  g.stat_cur_score = 90;
  s.crash_to_game_over();
  ASSERT_EQ(g.stat_max_score, 90);
  ASSERT_TRUE(g.stat_go_new_score->active_self());
  const int countdown = g.show_game_rate;
  s.key(gw::keys::kEscape);
  ASSERT_FALSE(g.menu->active_self());
  s.key(gw::keys::kEscape);
  ASSERT_TRUE(g.menu->active_self());
  EXPECT_GT(g.menu_size, 4);
  EXPECT_EQ(g.show_game_rate, countdown - 1);
  EXPECT_TRUE(g.stat_go_new_score->active_self());
  EXPECT_FALSE(g.stat_go_old_score->active_self());
  EXPECT_EQ(s.text(g.stat_go_max_score), "90");

  s.watch_frames(60);
  s.tap(0.05f, 0.95f);  // beside the buttons: the fade rebuilds the run
  ASSERT_TRUE(s.fade_started());
  s.watch_frames(60);
  ASSERT_TRUE(s.bike().stay);
  g.stat_cur_score = 90;  // equals the best: not a new one
  s.crash_to_game_over();
  EXPECT_FALSE(g.stat_go_new_score->active_self());
  EXPECT_TRUE(g.stat_go_old_score->active_self());
}

// The figure counts the bosses of this run: a run from a checkpoint starts with one boss counted
// per three zones before it, and a checkpoint saved since (by a video) changes nothing.
TEST(GameOverSetup, TheBossesFigureCountsThisRunsBossesOnly) {
  GameOverScene s;
  s.store().set_int("checkpoint_zone", 7);
  s.store().set_int("checkpoint_type", 1);
  s.launch();
  game::GAME& g = s.game();
  ASSERT_EQ(g.started_zone, 7);
  ASSERT_EQ(g.stat_cur_boss, 2);
  g.stat_cur_boss = 3;
  g.stat_cur_zones = 10;
  g.game_over_setup();
  EXPECT_NE(s.text(g.stat_go_stat).find("bosses: 1<"), std::string::npos);
  g.REWARD_checkpoint();  // a watched checkpoint video
  ASSERT_EQ(g.checkpoint_zone, 10);
  g.game_over_setup();
  EXPECT_NE(s.text(g.stat_go_stat).find("bosses: 1<"), std::string::npos) << "shown again";

  g.game_restart();  // from the first zone
  g.stat_cur_boss = 3;
  g.game_over_setup();
  EXPECT_NE(s.text(g.stat_go_stat).find("bosses: 3<"), std::string::npos);
}

TEST(GameOverSetup, TheCheckpointOfferAndItsTexts) {
  struct Case {
    const char* what;
    int started, reached, saved;
    bool video_ready, demo;
    const char *title, *detail;  // null: no offer
  };
  const char* kOverwrite = "Overwrite \n<b>CHECKPOINT</b>";
  const char* kMake = "Make a \n<b>CHECKPOINT?</b>";
  const Case cases[] = {
      {"no zone passed", 0, 0, 0, true, false, nullptr, nullptr},
      {"ended where it began", 4, 4, 0, true, false, nullptr, nullptr},
      {"ended at the saved zone", 0, 6, 6, true, false, nullptr, nullptr},
      {"a farther one is overwritten free", 0, 6, 9, false, false, kOverwrite,
       "<color=#ffffff>at zone 9?</color>"},
      {"a nearer one costs a video", 0, 6, 3, true, false, kMake, "watch an ad"},
      {"no video, no offer", 0, 6, 3, false, false, nullptr, nullptr},
      {"never in the attract demo", 0, 6, 9, true, true, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameOverScene s;
    s.launch();
    game::GAME& g = s.game();
    g.started_zone = c.started;
    g.stat_cur_zones = c.reached;
    g.checkpoint_zone = c.saved;
    g.attract_demo = c.demo;
    s.video().set_ready(c.video_ready);
    g.game_over_setup();
    gw::GameObject& offer = *g.btns.btn_checkpoint;
    EXPECT_EQ(g.checkpoint_offer_applies(), c.title != nullptr);
    ASSERT_EQ(offer.active_self(), c.title != nullptr);
    if (!c.title) continue;
    EXPECT_EQ(s.text(offer.child(1)), c.title);
    EXPECT_EQ(s.text(offer.child(2)), c.detail);
  }
}

// The countdown loses one at every showing, the title's at launch included, and never at the
// title that follows a game over: the prompt first pops up at the third game over.
TEST(GameOverSetup, TheRateMePromptFirstPopsUpAtTheThirdGameOver) {
  GameOverScene s;
  s.launch();
  game::GAME& g = s.game();
  for (int game_over = 1; game_over <= 3; ++game_over) {
    SCOPED_TRACE(game_over);
    g.stat_cur_score = 20;
    s.crash_to_game_over();
    EXPECT_EQ(g.btns.btn_rateme->get_component<gw::Animator>()->current() == "Take 001",
              game_over == 3);
    s.tap(0.05f, 0.95f);
    ASSERT_TRUE(s.fade_started());
    s.watch_frames(60);
    ASSERT_TRUE(s.bike().stay) << "back at the title menu";
  }
  EXPECT_EQ(g.show_game_rate, 4);
}

}  // namespace
