// The game-over screen's taps: the enlarged card, the rate-me button and the checkpoint offer with
// the taps they swallow this soon after the crash, the offer's slide, and the rate-me pop-up as
// the lower panel slides in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/offer_feedback.h"
#include "game_over_fixture.h"
#include "platform/render.h"

namespace {

using game_test::GameOverScene;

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

// The offers say what they are doing: the extra-life hold counts down its seconds, and a saved
// checkpoint (free here, or paid by a video through the same save) is confirmed where the offer
// stood, for a while, then the notice goes.
TEST(GameOverTaps, TheHoldCountsDownAndASavedCheckpointIsConfirmed) {
  GameOverScene s;
  s.launch();
  game::GAME& g = s.game();
  gw::GameObject* feedback = s.scene().create("offer_feedback");
  gw::GameObject* countdown = s.scene().create("countdown", g.life4late_GO.get());
  s.scene().create("text", countdown)->add_component<gw::TextMesh>();
  gw::GameObject* notice = s.scene().create("notice", g.btns.btn_checkpoint->parent());
  s.scene().create("text", notice)->add_component<gw::TextMesh>();
  auto* fb = feedback->add_component<game::offer_feedback>();
  fb->countdown = countdown;
  fb->notice = notice;
  s.frame();
  EXPECT_FALSE(countdown->active_self());
  EXPECT_FALSE(notice->active_self());

  g.adv_hold = 12.3f;
  s.frame();
  ASSERT_TRUE(countdown->active_self());
  EXPECT_EQ(countdown->child(0)->get_component<gw::TextMesh>()->text,
            "waiting for the video... 13");
  g.adv_hold = 0;
  s.frame();
  EXPECT_FALSE(countdown->active_self());

  crash_at_zone(s, kReached, kFartherCheckpoint);
  g.restart = 2;
  const gw::Vec3 offer_at = g.btns.btn_checkpoint->transform().local_position();
  s.tap_on(g.btns.btn_checkpoint.get());
  ASSERT_EQ(g.checkpoint_zone, kReached);
  s.frame();
  ASSERT_TRUE(notice->active_self());
  EXPECT_EQ(notice->child(0)->get_component<gw::TextMesh>()->text, "CHECKPOINT SAVED\nZONE 6");
  EXPECT_TRUE(game_test::near(notice->transform().local_position(), offer_at));
  s.watch_frames(static_cast<int>(fb->notice_time * 60) + 2);
  EXPECT_FALSE(notice->active_self());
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
