// The desktop stand-in's rewarded video end to end in the game scene, driven by an input script:
// its screen covers the game for the video's length and takes every tap, a tap on its skip button
// skips the video (which then gives nothing), and one watched to the end gives its reward.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "shop/rewarded_video_screen.h"
#include "tests/game/e2e_fixture.h"

namespace {

const char* const kOpenSpot = "tap 0.75 0.5";  // no button of the title menu or the offer here

class VideoRun : public game_test::E2eGame {
 public:
  VideoRun() : E2eGame(setup()) {}
  static game_test::E2eSetup setup() {
    game_test::E2eSetup s;
    s.desktop_video = true;
    return s;
  }
  game::RewardedVideoScreen& view() {
    auto* v = engine().scene().find("video_screen")->get_component<game::RewardedVideoScreen>();
    EXPECT_NE(v, nullptr);
    return *v;
  }
  std::string text(const gw::ObjRef& o) { return o->get_component<gw::TextMesh>()->text; }
  // A ride that crashes with a score worth another go, its extra-life offer taken.
  void crash_and_take_the_life_offer() {
    game::GAME& g = game();
    play(at_frame(60, kOpenSpot), 61);
    g.stat_cur_score = 60;
    ASSERT_TRUE(play_until([&] { return !bike().rides; }, 10 * 60));
    play("", frame_number() + 70);
    ASSERT_TRUE(shown(g.life4late_GO));
    play(tap_on(g.life4late_GO->child(0), frame_number() + 1), frame_number() + 1);
  }
  // A ride that crashes in zone 3 without an extra life to offer, the game-over screen's offer of
  // a checkpoint taken.
  void crash_and_take_the_checkpoint_offer() {
    game::GAME& g = game();
    play(at_frame(60, kOpenSpot), 61);
    g.stat_cur_zones = 3;
    g.life4late_ad = -1;
    ASSERT_TRUE(play_until([&] { return !bike().rides; }, 10 * 60));
    ASSERT_TRUE(play_until(
        [&] {
          return shown(g.btns.btn_checkpoint) &&
                 g.btns.btn_checkpoint->transform().local_position().x <= 4.8f && g.restart > 1.4f;
        },
        5 * 60));
    play(tap_on(g.btns.btn_checkpoint, frame_number() + 1), frame_number() + 1);
  }
};

// Whichever offer asked for it and however it ends, nothing of the game takes a tap or a key while
// the video plays (on the game-over screen a tap beside the buttons would start the next run); a
// skip, with the button or the Back key, gives nothing; a video watched to its end gives its
// reward.
TEST(E2eVideo, TheScreenTakesEveryTapASkipGivesNothingAndAWatchedVideoPays) {
  enum class End { SkipButton, BackKey, Watched };
  struct Case {
    const char* what;
    bool checkpoint;  // else the extra life
    End end;
  };
  const Case cases[] = {
      {"extra life, skipped with the button", false, End::SkipButton},
      {"extra life, watched", false, End::Watched},
      {"checkpoint, skipped with the Back key", true, End::BackKey},
      {"checkpoint, watched", true, End::Watched},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VideoRun r;
    game::GAME& g = r.game();
    gw::DesktopRewardedVideo* video = r.desktop_video();
    ASSERT_NE(video, nullptr);
    EXPECT_FALSE(r.shown(r.view().screen)) << "no video, no screen";
    if (c.checkpoint)
      r.crash_and_take_the_checkpoint_offer();
    else
      r.crash_and_take_the_life_offer();
    ASSERT_TRUE(video->playing());
    r.play("", r.frame_number() + 60);
    ASSERT_TRUE(r.shown(r.view().screen));
    const int left = static_cast<int>(std::ceil(video->length() - video->elapsed()));
    EXPECT_EQ(r.text(r.view().countdown), std::to_string(left));
    EXPECT_EQ(r.text(r.view().reward_label), c.checkpoint ? "WATCH TO THE END: CHECKPOINT AT ZONE 3"
                                                          : "WATCH TO THE END: ONE MORE LIFE");

    // Beside the skip button, taps and keys are the video's: no offer declined, no fade, no
    // dialog.
    const int declined = g.life4late_ad;
    const uint64_t f = r.frame_number();
    r.play(r.at_frame(f + 1, kOpenSpot) + r.at_frame(f + 3, "tap 0.05 0.95") +
               r.at_frame(f + 5, "key menu") + r.at_frame(f + 7, "key enter"),
           f + 8);
    EXPECT_TRUE(video->playing());
    EXPECT_EQ(g.life4late_ad, declined);
    EXPECT_FALSE(r.shown(g.fon));
    EXPECT_FALSE(r.shown(g.Queting));

    if (c.end == End::SkipButton) {
      r.play(r.tap_on(r.view().skip_button, r.frame_number() + 1), r.frame_number() + 1);
      EXPECT_EQ(r.text(r.view().reward_label), "SKIPPED: NO REWARD");
    } else if (c.end == End::BackKey) {
      r.play(r.at_frame(r.frame_number() + 1, "key back"), r.frame_number() + 1);
    }
    ASSERT_TRUE(r.play_until([&] { return !video->playing(); }, 10 * 60));
    r.play("", r.frame_number() + 1);
    EXPECT_FALSE(r.shown(r.view().screen));
    EXPECT_FALSE(r.shown(g.Queting));
    EXPECT_FALSE(r.shown(g.fon));
    const bool paid = c.end == End::Watched;
    if (c.checkpoint) {
      EXPECT_EQ(g.checkpoint_zone, paid ? 3 : 0);
      EXPECT_EQ(r.engine().settings().get_int("checkpoint_zone"), paid ? 3 : 0);
      EXPECT_TRUE(r.shown(g.menu1)) << "the game-over screen stays";
    } else {
      EXPECT_EQ(r.bike().rides, paid) << "revived only by a video watched to its end";
      EXPECT_EQ(g.life4late_ad, paid ? 1 : -1);
      if (!paid) {
        EXPECT_TRUE(r.shown(g.menu1)) << "the game-over screen";
      }
    }
  }
}

}  // namespace
