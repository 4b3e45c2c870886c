// The extra-life offer after a crash with no spare life: when it applies, how a tap takes or
// declines it, and that every answer of the video, or none, leads on.
#include <gtest/gtest.h>

#include "game_over_fixture.h"

namespace {

using game_test::GameOverScene;

TEST(LifeOffer, AppliesOncePerRunToACrashedBikeWithAScoreWorthSaving) {
  struct Case {
    const char* what;
    int score, best;
    bool applies;
    void (*change)(game::GAME&);
  };
  auto none = [](game::GAME&) {};
  const Case cases[] = {
      {"50 is not above 50 nor above half of 100", 50, 100, false, none},
      {"51 is", 51, 100, true, none},
      {"above half the best", 40, 70, true, none},
      {"a small score against a big best", 40, 200, false, none},
      {"a spare life left", 60, 0, false,
       [](game::GAME& g) { g.player_hearts.push_back(g.scene().create("heart")); }},
      {"declined in this run", 60, 0, false, [](game::GAME& g) { g.life4late_ad = -1; }},
      {"granted in this run", 60, 0, false, [](game::GAME& g) { g.life4late_ad = 1; }},
      {"the bike rides", 60, 0, false, [](game::GAME& g) { g._moto->rides = true; }},
      {"no video ready", 60, 0, false, [](game::GAME& g) { g.ADS.reset(); }},
      {"the attract demo", 60, 0, false, [](game::GAME& g) { g.attract_demo = true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameOverScene s;
    s.launch();
    game::GAME& g = s.game();
    s.video().set_ready(true);
    s.bike().kill({});
    g.stat_cur_score = c.score;
    g.stat_max_score = c.best;
    c.change(g);
    EXPECT_EQ(g.life4late_ad_able(), c.applies);
  }
}

// A run with a score of 60 crashes with a video ready and no spare life.
class CrashWithOffer : public GameOverScene {
 public:
  CrashWithOffer() {
    launch();
    video().set_ready(true);
    game().stat_cur_score = 60;
    tap();  // the ride starts
    bike().kill({});
  }
  // Frames until `seconds` have passed since the crash.
  void until(float seconds) {
    while (game().restart < seconds) frame();
  }
  bool menu_shows() { return game().menu->active_self(); }
  gw::GameObject& offer() { return *game().life4late_GO; }
};

TEST(LifeOffer, ShowsAfterHalfASecondAndATapBesideItDeclines) {
  CrashWithOffer s;
  s.until(0.5f);
  EXPECT_FALSE(s.offer().active_self());
  s.frame();
  ASSERT_TRUE(s.offer().active_self());
  // Start offsets for the content's easing widgets.
  EXPECT_TRUE(game_test::near(s.offer().child(0)->transform().local_position(), {2, 5, 0}));
  EXPECT_EQ(s.offer().child(1)->transform().local_scale(), gw::Vec3(0, 0, 0));
  EXPECT_FALSE(s.menu_shows());

  s.tap(0.05f, 0.95f);  // too early for taps: nothing
  EXPECT_EQ(s.game().life4late_ad, 0);
  s.until(1.0f);
  s.frame();
  s.tap(0.05f, 0.95f);
  EXPECT_EQ(s.game().life4late_ad, -1);
  EXPECT_FALSE(s.fade_started()) << "the declining tap does not also move on";
  s.frame();
  EXPECT_TRUE(s.menu_shows()) << "the game-over screen";
  EXPECT_FALSE(s.offer().active_self());
  EXPECT_FALSE(s.text(s.game().stat_go_stat).empty()) << "set up";
  EXPECT_TRUE(s.video().shows.empty());
}

// However the video ends (or if it never does) while another video stays ready, the player gets
// the game-over screen and can move on; a finished one revives the bike.
TEST(LifeOffer, EveryAnswerOfTheVideoLeadsOn) {
  enum class Answer { Skipped, Failed, None, Finished };
  for (Answer a : {Answer::Skipped, Answer::Failed, Answer::None, Answer::Finished}) {
    const char* names[] = {"skipped", "failed", "no answer", "finished"};
    SCOPED_TRACE(names[static_cast<int>(a)]);
    CrashWithOffer s;
    s.until(1.1f);
    s.tap_on(s.offer().child(0));
    ASSERT_EQ(s.video().shows.size(), 1u);
    EXPECT_EQ(s.game().adv_hold, 20);
    EXPECT_FALSE(s.fade_started());
    if (a == Answer::None) {
      s.frames(19 * 60);
      EXPECT_FALSE(s.menu_shows()) << "the hold waits for the answer";
      s.frames(62);
    } else {
      s.video().answer(a == Answer::Skipped  ? gw::ShowResult::Skipped
                       : a == Answer::Failed ? gw::ShowResult::Failed
                                             : gw::ShowResult::Finished);
      s.frames(2);
    }
    if (a == Answer::Finished) {
      // A watched video brings the bike back on the spot, once for this run.
      EXPECT_EQ(s.game().life4late_ad, 1);
      EXPECT_EQ(s.game().adv_hold, 0);
      EXPECT_TRUE(s.game()._moto->rides);
      EXPECT_FALSE(s.offer().active_self());
      EXPECT_FALSE(s.menu_shows());
      continue;
    }
    EXPECT_EQ(s.game().life4late_ad, -1);
    EXPECT_EQ(s.game().adv_hold, 0);
    EXPECT_TRUE(s.menu_shows());
    EXPECT_FALSE(s.offer().active_self());
    s.tap(0.05f, 0.95f);
    EXPECT_TRUE(s.fade_started());
  }
}

}  // namespace
