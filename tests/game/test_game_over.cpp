// The game-over screen: what its set-up writes (statistics, scores and their font sizes, the new
// best, the checkpoint offer), and the screen's taps: the enlarged card, the rate-me button and
// the checkpoint offer with the taps they swallow this soon after the crash, and the rate-me
// pop-up as the lower panel slides in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game_over_fixture.h"
#include "platform/input.h"

namespace {

using game_test::GameOverScene;

// ---------------------------------------------------------------- set-up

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
  g.save_reached_zone_as_checkpoint();  // what the checkpoint video grants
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

// ---------------------------------------------------------------- taps

// Ends a run of the launched scene that reached zone `reached`, with a checkpoint saved at zone
// `saved`, and waits until its game-over screen has slid in.
game::GAME& crash_at_zone(GameOverScene& s, int reached, int saved) {
  game::GAME& g = s.game();
  g.stat_cur_zones = reached;
  g.checkpoint_zone = saved;
  s.crash_to_game_over();
  return g;
}
// A run that reached zone 6 with a checkpoint saved farther on: the offer overwrites it free.
constexpr int kReached = 6, kFartherCheckpoint = 9;

// This soon after the crash a tap on the rate-me button or the checkpoint offer is taken (the
// fade does not start) but does nothing else.
TEST(GameOverTaps, RateMeAndCheckpointSwallowEarlyTaps) {
  struct Case {
    const char* button;
    float delay;
  };
  for (const Case& c : {Case{"rate-me", 1.5f}, Case{"checkpoint", 1.3f}}) {
    SCOPED_TRACE(c.button);
    GameOverScene s;
    s.engine().links().set_address("store_page", "https://store.example/grimwheel");
    s.launch();
    game::GAME& g = crash_at_zone(s, kReached, kFartherCheckpoint);
    const bool rate = std::string(c.button) == "rate-me";
    gw::GameObject* button = rate ? g.btns.btn_rateme->child(0) : g.btns.btn_checkpoint.get();
    ASSERT_TRUE(button->active_in_hierarchy());
    auto acted = [&] { return rate ? g.game_rated4 : g.checkpoint_zone == kReached; };
    g.restart = c.delay;
    s.tap_on(button);
    EXPECT_FALSE(acted());
    EXPECT_FALSE(s.fade_started()) << "the early tap is taken";
    EXPECT_TRUE(s.links().opened.empty());
    g.restart = c.delay + 0.01f;
    s.tap_on(button);
    EXPECT_TRUE(acted());
    EXPECT_FALSE(s.fade_started());
    if (rate) {
      EXPECT_EQ(s.links().opened, std::vector<std::string>{"https://store.example/grimwheel"});
      EXPECT_EQ(s.store().get_int("game_rated4"), 1);
      EXPECT_EQ(g.btns.btn_rateme->get_component<gw::Animator>()->current(), "none");
    } else {
      EXPECT_EQ(s.store().get_int("checkpoint_zone"), kReached);
      EXPECT_EQ(s.store().get_int("checkpoint_type"), g._cur_zone);
      EXPECT_FALSE(g.btns.btn_checkpoint->active_self());
    }
    EXPECT_FALSE(s.store().dirty());
  }
}

TEST(GameOverTaps, ANewCheckpointAsksForAVideoAndTheRewardSavesIt) {
  GameOverScene s;
  s.launch();
  s.video().set_ready(true);
  game::GAME& g = crash_at_zone(s, kReached, 3);  // a nearer checkpoint
  ASSERT_TRUE(g.btns.btn_checkpoint->active_self());
  s.tap_on(g.btns.btn_checkpoint.get());
  EXPECT_EQ(s.video().shows.size(), 1u);
  EXPECT_EQ(g.checkpoint_zone, 3) << "nothing saved before the video is watched";
  EXPECT_FALSE(g.btns.btn_checkpoint->active_self());
  EXPECT_FALSE(s.fade_started());
}

TEST(GameOverTaps, TheEnlargedCardSharesAndClosesOnAnyOtherTap) {
  GameOverScene s;
  s.launch();
  game::GAME& g = crash_at_zone(s, kReached, kFartherCheckpoint);
  g.FB_shot->set_active(true);  // a photo was taken in this run
  const gw::Vec3 rate_at = g.btns.btn_rateme->transform().local_position();
  const gw::Vec3 share_at = g.FB_share->transform().local_position();

  s.tap_on(g.FB_shot.get());
  EXPECT_TRUE(g.FB_watch_shot);
  EXPECT_TRUE(g.FB_share->active_self());
  // Off the screen by 100 units (the menu stands unscaled by now), as long as the card is large.
  EXPECT_NEAR(gw::distance(g.btns.btn_rateme->transform().local_position(), rate_at), 100, 1e-3f);
  EXPECT_FALSE(g.btns.btn_checkpoint->active_self());
  EXPECT_TRUE(
      game_test::near(g.FB_share->transform().local_position(), share_at + gw::Vec3{2, 0, 0}));
  EXPECT_FALSE(s.fade_started());

  s.watch_frames(60);  // the card eases to the middle of the screen
  EXPECT_TRUE(game_test::near(g.FB_shot->transform().local_scale(), gw::Vec3(15, 15, 15), 0.01f));
  EXPECT_TRUE(game_test::near(g.FB_shot->transform().local_position(), {-1, 0, -1.64f}, 0.01f));
  EXPECT_TRUE(game_test::same_rotation(g.FB_shot->transform().local_rotation(),
                                       gw::Quat::euler(0, 180, 0)));
  s.tap_on(g.FB_share.get());
  EXPECT_TRUE(g.FB_watch_shot) << "sharing leaves the card enlarged";

  s.tap(0.05f, 0.95f);  // anywhere else
  EXPECT_FALSE(g.FB_watch_shot);
  EXPECT_FALSE(g.FB_share->active_self());
  EXPECT_TRUE(game_test::near(g.btns.btn_rateme->transform().local_position(), rate_at, 1e-3f));
  EXPECT_TRUE(g.btns.btn_checkpoint->active_self()) << "the offer still applies";
  EXPECT_FALSE(s.fade_started()) << "closing the card takes the tap";

  s.watch_frames(60);
  EXPECT_TRUE(
      game_test::near(g.FB_shot->transform().local_scale(), gw::Vec3(5.5f, 5.5f, 5.5f), 0.01f));
  EXPECT_TRUE(
      game_test::near(g.FB_shot->transform().local_position(), {-4.54f, 0.2f, -0.64f}, 0.01f));
  EXPECT_TRUE(game_test::same_rotation(g.FB_shot->transform().local_rotation(),
                                       gw::Quat::euler(0, 180, 15)));
  s.tap(0.05f, 0.95f);
  EXPECT_TRUE(s.fade_started()) << "with the card small, a tap beside the buttons moves on";
}

TEST(GameOverTaps, TheCheckpointOfferSlidesInWithASwish) {
  GameOverScene s;
  s.launch();
  game::GAME& g = crash_at_zone(s, kReached, kFartherCheckpoint);
  EXPECT_EQ(g.btns.btn_checkpoint->transform().local_position(), gw::Vec3(4.8f, 0.9f, 0.46f));
  EXPECT_EQ(g.menu1->transform().local_position(), gw::Vec3(0, 0, 2));
  EXPECT_EQ(g.menu2->transform().local_position(), gw::Vec3(0, 0, 2));
  EXPECT_EQ(s.swishes, 1);
}

// The prompt pops up as the lower panel passes on its way in, once the countdown of showings has
// run out, for a player who has not rated yet and scored at least 11.
TEST(GameOverTaps, TheRateMePopUp) {
  struct Case {
    int countdown_before, score;
    bool rated, pops;
  };
  const Case cases[] = {
      {1, 11, false, true},
      {1, 10, false, false},
      {1, 500, true, false},
      {2, 500, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.countdown_before << " " << c.score << " " << c.rated);
    GameOverScene s;
    s.launch();
    game::GAME& g = s.game();
    g.show_game_rate = c.countdown_before;
    g.game_rated4 = c.rated;
    g.stat_cur_score = c.score;
    s.crash_to_game_over();
    EXPECT_EQ(g.btns.btn_rateme->get_component<gw::Animator>()->current() == "Take 001", c.pops);
    EXPECT_EQ(g.show_game_rate, c.pops ? 4 : c.countdown_before - 1);
  }
}

}  // namespace
