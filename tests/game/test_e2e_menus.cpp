// End-to-end through an input script, on the real game scene with real physics: a player starts
// at the title menu, opens the help panel and comes back through the bottom strip, rides, crashes,
// meets the game-over screen, taps through to the next run and rides again.
#include <gtest/gtest.h>

#include "tests/game/e2e_fixture.h"

namespace {

using game_test::E2eGame;

bool shown(const gw::ObjRef& o) { return E2eGame::shown(o); }

TEST(E2eMenus, TitleHelpAndBackRideCrashGameOverAndTheNextRun) {
  game_test::TempDir dir;
  E2eGame run({7, dir.path.string()});
  run.run_to(60);  // the title menu has zoomed in
  game::GAME& g = run.game();
  ASSERT_TRUE(g.menu1 && g.menu2 && g.fon);
  ASSERT_TRUE(shown(g.menu3));
  ASSERT_TRUE(shown(g.btns.btn_help));
  // The script: help, back through the bottom strip, the tap that rides off (then no taps: the
  // bike drifts into the lava), a tap on the game-over screen, and the tap that rides the next
  // run. The two free taps are where the title and game-over screens keep no button.
  const std::string help = run.spot_of(g.btns.btn_help);
  run.load("90 tap " + help + "\n" + "150 tap 0.5 0.08\n" + "210 tap 0.74 0.48\n" +
           "1200 tap 0.5 0.5\n" + "1500 tap 0.74 0.48\n");

  run.run_to(90);
  EXPECT_EQ(g.menu3_offs, -20) << "help at " << help;
  run.run_to(149);
  EXPECT_EQ(g.menu3->transform().local_position().x, -20) << "the help panel is in view";
  EXPECT_TRUE(run.bike().stay) << "the help button does not start the ride";

  run.run_to(150);
  EXPECT_EQ(g.menu3_offs, 0);
  run.run_to(209);
  EXPECT_EQ(g.menu3->transform().local_position().x, 0) << "back at the title panel";
  EXPECT_TRUE(run.bike().stay) << "the bottom strip does not start the ride";

  run.run_to(212);
  EXPECT_FALSE(run.bike().stay) << "riding";
  EXPECT_FALSE(shown(g.menu));

  // Without taps the bike leaves the corridor well within the 16 seconds left before the next tap.
  while (run.bike().rides && run.frame_number() < 1140) run.run_to(run.frame_number() + 1);
  ASSERT_FALSE(run.bike().rides) << "crashed by frame " << run.frame_number();
  run.run_to(1199);
  EXPECT_TRUE(shown(g.menu)) << "the game-over screen";
  EXPECT_TRUE(shown(g.menu1));
  EXPECT_TRUE(shown(g.menu2));
  EXPECT_FALSE(shown(g.menu3));
  EXPECT_EQ(g.menu1->transform().local_position().y, 0) << "slid in";
  EXPECT_EQ(g.menu_size, 1);
  ASSERT_TRUE(g.stat_go_stat);
  EXPECT_NE(g.stat_go_stat->get_component<gw::TextMesh>()->text.find("ZONE "), std::string::npos);

  run.run_to(1201);
  EXPECT_TRUE(shown(g.fon)) << "the tap starts the fade to the next run";
  run.run_to(1499);
  EXPECT_FALSE(shown(g.fon));
  EXPECT_TRUE(run.bike().rides);
  EXPECT_TRUE(run.bike().stay) << "rebuilt, waiting at the start line";
  EXPECT_TRUE(shown(g.menu3)) << "the title menu is back";
  EXPECT_EQ(g.menu1->transform().local_position().y, 55) << "the game-over panels slid away";
  EXPECT_EQ(g.stat_cur_score, 0);

  run.run_to(1502);
  EXPECT_FALSE(run.bike().stay) << "the next ride";
  EXPECT_TRUE(run.bike().rides);
}

// While the sequel's promotion covers a first launch, effects are muted and the title's sound
// switch is set to its off face; the switch stands in the title row, which the overlay keeps
// hidden, so it shows only once the overlay has gone and the stored choice is back.
TEST(E2eMenus, ThePromotionTurnsTheSoundSwitchOffUnderTheHiddenTitle) {
  game_test::E2eSetup first_launch;
  first_launch.promotion_seen = false;
  game_test::E2eGame run(first_launch);
  run.run_to(3);
  game::GAME& g = run.game();
  ASSERT_TRUE(game_test::E2eGame::shown(g.btn_gw2_promo));
  EXPECT_FALSE(g.sound_on);
  EXPECT_TRUE(g.btns.btn_nosound->active_self());
  EXPECT_FALSE(g.btns.btn_sound->active_self());
  EXPECT_FALSE(g.menu3->active_self()) << "the title row stays hidden behind the overlay";
}

}  // namespace
