// A crash end to end in the game scene, headless with real physics, driven by an input script
// whose lines also answer the rewarded-video service: the extra-life offer is taken, the video
// does not reward, the game-over screen follows and a tap beside its buttons rebuilds the run.
#include <gtest/gtest.h>

#include "tests/game/e2e_fixture.h"

namespace {

// Where no button stands, on the title menu and on the game-over screen of a run without a photo
// or a checkpoint to offer.
const char* const kOpenSpot = "tap 0.75 0.5";

TEST(E2eGameOver, ACrashTakesTheExtraLifeOfferTheVideoIsSkippedAndTheNextRunStarts) {
  game_test::E2eGame r;  // the sequel's promotion has had its launches
  game::GAME& g = r.game();
  r.play(r.at_frame(1, "ad ready 1") + r.at_frame(60, kOpenSpot), 61);  // the ride starts
  ASSERT_FALSE(r.bike().stay);
  g.stat_cur_score = 60;  // a run worth another go

  // Without another tap the bike drifts into the lava; a second later the offer takes taps.
  ASSERT_TRUE(r.play_until([&] { return !r.bike().rides; }, 10 * 60));
  r.play("", r.frame_number() + 70);
  ASSERT_TRUE(r.shown(g.life4late_GO)) << "the extra-life offer";
  EXPECT_FALSE(r.shown(g.menu));
  r.play(r.tap_on(g.life4late_GO->child(0), r.frame_number() + 1), r.frame_number() + 1);
  EXPECT_EQ(r.services().video.shows.size(), 1u);
  EXPECT_GT(g.adv_hold, 0);
  r.play("", r.frame_number() + 30);
  EXPECT_FALSE(r.shown(g.menu)) << "held while the video plays";

  r.play(r.at_frame(r.frame_number() + 1, "ad result skipped"), r.frame_number() + 2);
  EXPECT_EQ(g.life4late_ad, -1) << "a skipped video declines the offer";
  EXPECT_TRUE(r.shown(g.menu1)) << "the game-over screen";
  EXPECT_FALSE(r.shown(g.life4late_GO));
  EXPECT_NE(g.stat_go_stat->get_component<gw::TextMesh>()->text.find("Achieved"),
            std::string::npos);
  EXPECT_EQ(g.stat_max_score, 60);
  EXPECT_TRUE(r.shown(g.stat_go_new_score)) << "a new best";

  r.play(r.at_frame(r.frame_number() + 60, kOpenSpot), r.frame_number() + 62);
  EXPECT_TRUE(r.shown(g.fon)) << "a tap beside the buttons moves on";
  ASSERT_TRUE(r.play_until([&] { return !r.shown(g.fon); }, 5 * 60));
  EXPECT_TRUE(r.bike().rides && r.bike().stay) << "the next run waits at the start line";
  EXPECT_TRUE(r.shown(g.menu3)) << "under the title menu";
  EXPECT_EQ(g.life4late_ad, 0);
  r.play(r.at_frame(r.frame_number() + 30, kOpenSpot), r.frame_number() + 32);
  EXPECT_FALSE(r.bike().stay);
  EXPECT_FALSE(r.shown(g.menu));
}

}  // namespace
