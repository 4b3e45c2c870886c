// What interrupts play, end to end: the sequel's promotion at launch, the pause screen and the quit
// dialog, in the game scene as the runner builds it, headless on real physics, played by input
// scripts that tap the game's own buttons where they show on screen.
#include <gtest/gtest.h>

#include "frontend/attract_demo.h"
#include "platform/app.h"
#include "tests/game/e2e_fixture.h"

namespace {

// The game scene stepped through input scripts, with the buttons that interrupt a ride at hand.
class ScriptedRide : public game_test::E2eGame {
 public:
  // Unless `with_promotion`, the sequel's promotion has had its launches and the title menu
  // comes up at once. With `with_attract_demo` the title menu's demo runs as in the program.
  explicit ScriptedRide(bool with_promotion = false, bool with_attract_demo = false)
      : E2eGame(setup(with_promotion, with_attract_demo)) {
    // The bike steers itself off the lava and cannot crash: the rides last as long as the test.
    game().god_on = true;
  }

  float time_scale() { return engine().time().time_scale(); }
  bool cursor_shown() { return engine().app().cursor_visible(); }
  gw::ObjRef pause_button() { return game().skelet_counter->parent()->child(1); }
  gw::ObjRef quit_button() { return game().Queting->child(0); }

 private:
  static game_test::E2eSetup setup(bool with_promotion, bool with_attract_demo) {
    game_test::E2eSetup s;
    s.promotion_seen = !with_promotion;
    s.attract_demo = with_attract_demo;
    return s;
  }
};

// An open spot of the screen, where no button stands: a tap there starts the ride on the title
// menu and resumes a pause.
const char* const kOpenSpot = "0.75 0.5";

TEST(E2ePause, PauseAndResumeDuringARideAndOnLosingTheWindowsFocus) {
  ScriptedRide r;
  r.play(std::string("60 tap ") + kOpenSpot + "\n", 90);  // the ride starts
  ASSERT_FALSE(r.bike().stay);
  ASSERT_TRUE(r.bike().rides);
  ASSERT_TRUE(r.shown(r.pause_button())) << "the ride display shows while riding";
  EXPECT_FALSE(r.cursor_shown()) << "the mouse cursor hides while riding";
  const float heading = r.bike().move_to_angle;

  r.play(r.tap_on(r.pause_button(), 91), 91);
  EXPECT_TRUE(r.game().pause);
  EXPECT_TRUE(r.shown(r.game()._pause));
  EXPECT_FALSE(r.shown(r.pause_button()));
  EXPECT_FLOAT_EQ(r.time_scale(), 0);
  const gw::Vec3 stopped_at = r.bike().transform().position();
  r.play("", 120);
  EXPECT_EQ(r.bike().transform().position(), stopped_at) << "nothing moves while paused";
  EXPECT_TRUE(r.cursor_shown()) << "and the cursor is back for the pause panel";
  // The sound switch turns sound off and the game stays paused.
  r.play(r.tap_on(r.game().btns.btn_P_sound, 121), 130);
  EXPECT_TRUE(r.game().pause);
  EXPECT_FALSE(r.game().sound_on);
  EXPECT_EQ(r.engine().settings().get_string(game::stored::kSound), "off");
  EXPECT_TRUE(r.shown(r.game().btns.btn_P_nosound));
  // So does the intro switch: on while nothing is stored, a tap sends later launches straight
  // to the title menu.
  r.play(r.tap_on(r.game().btn_P_intro, 131), 150);
  EXPECT_TRUE(r.game().pause);
  EXPECT_EQ(r.engine().settings().get_string(game::stored::kIntro), "off");
  EXPECT_TRUE(r.shown(r.game().btn_P_nointro));
  EXPECT_FALSE(r.shown(r.game().btn_P_intro));

  r.play(std::string("151 tap ") + kOpenSpot + "\n", 151);
  EXPECT_FALSE(r.game().pause);
  EXPECT_FALSE(r.shown(r.game()._pause));
  EXPECT_FLOAT_EQ(r.time_scale(), 1);
  EXPECT_FLOAT_EQ(r.bike().move_to_angle, heading) << "the resuming tap does not steer";
  r.play("", 160);
  EXPECT_NE(r.bike().transform().position(), stopped_at);
  EXPECT_TRUE(r.shown(r.pause_button())) << "the ride display is back";
  EXPECT_FALSE(r.cursor_shown());

  // The window loses the focus: paused at once, and it stays so when the focus returns.
  r.play("161 focus lost\n171 focus gained\n", 180);
  EXPECT_TRUE(r.game().pause);
  r.play(std::string("181 tap ") + kOpenSpot + "\n", 190);
  EXPECT_FALSE(r.game().pause);
  EXPECT_TRUE(r.bike().rides);
}

// The pause panel's shake switch keeps the player's "reduce screen shake": stored and saved at
// once, its face turned, the game still paused; a second tap brings full strength back.
TEST(E2ePause, TheShakeSwitchStoresTheReduceChoice) {
  ScriptedRide r;
  r.play(std::string("60 tap ") + kOpenSpot + "\n", 90);
  r.play(r.tap_on(r.pause_button(), 91), 100);
  ASSERT_TRUE(r.game().pause);
  gw::GameObject* full = r.game()._pause->find_child(game::kPauseShakeOn);
  gw::GameObject* reduced = r.game()._pause->find_child(game::kPauseShakeOff);
  ASSERT_TRUE(full && reduced);
  EXPECT_TRUE(r.shown(full));
  EXPECT_FALSE(r.shown(reduced));
  r.play(r.tap_on(full, 101), 110);
  EXPECT_TRUE(r.game().pause);
  EXPECT_EQ(r.engine().settings().get_string(game::stored::kScreenShake), "off");
  EXPECT_FALSE(r.engine().settings().dirty()) << "saved";
  EXPECT_TRUE(r.shown(reduced));
  EXPECT_FALSE(r.shown(full));
  r.play(r.tap_on(reduced, 111), 120);
  EXPECT_TRUE(r.game().pause);
  EXPECT_TRUE(game::stored::screen_shake_on(r.engine().settings()));
  EXPECT_TRUE(r.shown(full));
}

TEST(E2ePause, EscapeOpensAndClosesTheQuitDialogOnTheTitleMenuAndInARide) {
  ScriptedRide r;
  r.play("", 60);
  ASSERT_TRUE(r.bike().stay) << "waiting on the title menu";
  ASSERT_TRUE(r.shown(r.game().menu));
  // Escape, the desktop's Back key: the dialog opens over the title menu and closes again.
  r.play("61 key back\n", 70);
  EXPECT_TRUE(r.game().isExiting);
  EXPECT_TRUE(r.shown(r.game().Queting));
  EXPECT_FALSE(r.shown(r.game().menu));
  EXPECT_FLOAT_EQ(r.time_scale(), 0);
  r.play("71 key back\n", 80);
  EXPECT_FALSE(r.game().isExiting);
  EXPECT_FALSE(r.shown(r.game().Queting));
  EXPECT_TRUE(r.shown(r.game().menu)) << "the title menu is back";
  EXPECT_TRUE(r.bike().stay) << "and no key or tap started the ride";

  // In a ride, a tap off the dialog's button closes it and the ride goes on.
  r.play(std::string("81 tap ") + kOpenSpot + "\n91 key back\n", 100);
  ASSERT_FALSE(r.bike().stay);
  EXPECT_TRUE(r.game().isExiting);
  const gw::Vec3 stopped_at = r.bike().transform().position();
  r.play(std::string("101 tap ") + kOpenSpot + "\n", 101);
  EXPECT_FALSE(r.game().isExiting);
  EXPECT_EQ(r.bike().transform().position(), stopped_at);
  r.play("", 110);
  EXPECT_NE(r.bike().transform().position(), stopped_at);
  EXPECT_FLOAT_EQ(r.time_scale(), 1);

  // A tap on its button saves the settings and quits.
  r.play("111 key back\n", 115);
  r.engine().settings().set_int("unsaved", 1);
  r.play(r.tap_on(r.quit_button(), 116), 200);
  EXPECT_TRUE(r.engine().quit_requested());
  EXPECT_FALSE(r.engine().settings().dirty());
}

TEST(E2ePause, ThePromotionTakesNoKeyAndClosesOnItsButtonAndTheTitleMenuFollows) {
  ScriptedRide r(true);
  r.play("", 2);
  ASSERT_TRUE(r.shown(r.game().btn_gw2_promo)) << "a first launch of this version";
  r.play("30 key back\n", 60);
  EXPECT_FALSE(r.game().isExiting) << "the device keys wait under the overlay";
  EXPECT_TRUE(r.shown(r.game().btn_gw2_promo));
  r.play(r.tap_on(r.game().btns.btn_gw2_promo_close, 61), 61);
  EXPECT_FALSE(r.shown(r.game().btn_gw2_promo));
  const std::string key = game::stored::promo_key(r.engine().app().version());
  EXPECT_EQ(r.engine().settings().get_int(key), 2);
  EXPECT_FALSE(r.engine().settings().dirty());
  r.play("", 70);
  EXPECT_TRUE(r.shown(r.game().menu)) << "the title menu comes up";
  EXPECT_TRUE(r.bike().stay) << "the closing tap did not start the ride";
  r.play("71 key back\n", 72);
  EXPECT_TRUE(r.game().isExiting) << "and the device keys answer again";
}

TEST(E2ePause, TheAttractDemoRidesAfterHalfAMinuteAndTheNextTapReturnsToTheTitleOnly) {
  ScriptedRide r(false, true);
  r.play("", 60);
  ASSERT_TRUE(game::title_menu_waiting(r.game()));
  EXPECT_TRUE(r.cursor_shown()) << "on the title menu";
  // Input within the half minute starts the wait over.
  r.play("600 move 0.5 0.5\n", 600 + 29 * 60);
  EXPECT_FALSE(r.game().attract_demo);
  r.play("", 600 + 31 * 60);
  ASSERT_TRUE(r.game().attract_demo);
  ASSERT_TRUE(r.bike().rides && !r.bike().stay) << "the demo rides";
  EXPECT_FALSE(r.shown(r.game().menu));
  // The next tap: back through the fade to the waiting title, no ride started, nothing steered.
  const uint64_t tap = r.frame_number() + 1;
  const float heading = r.bike().move_to_angle;
  r.play(r.at_frame(tap, std::string("tap ") + kOpenSpot), tap);
  EXPECT_FLOAT_EQ(r.bike().move_to_angle, heading);
  ASSERT_TRUE(r.play_until([&] { return game::title_menu_waiting(r.game()); }, 300));
  EXPECT_FALSE(r.game().attract_demo);
  EXPECT_TRUE(r.cursor_shown());
  r.play("", r.frame_number() + 120);
  EXPECT_TRUE(r.bike().stay) << "the ending tap started no ride";
  // The tap after it rides as ever.
  const uint64_t ride = r.frame_number() + 1;
  r.play(r.at_frame(ride, std::string("tap ") + kOpenSpot), ride + 5);
  EXPECT_FALSE(r.bike().stay);
  EXPECT_FALSE(r.game().attract_demo);
}

}  // namespace
