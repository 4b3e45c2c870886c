// The pause screen, the quit dialog of the device keys, and the pause on losing the window's
// focus: what opens them, what a tap does on them, and what stands still meanwhile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/stored_settings.h"
#include "platform/input.h"
#include "platform/settings.h"
#include "tests/game/overlay_fixture.h"

namespace {

using game_test::EffectLog;
using game_test::GameScene;
using game_test::Overlays;
using game_test::Spot;
namespace keys = gw::keys;
namespace stored = game::stored;

// The game scene with the ride's screens, a music player on the controller and a ride under way.
class Paused {
 public:
  explicit Paused(bool start_riding = true) : o(s) {
    s.launch([](game::GAME& g) { g.object().add_component<gw::AudioSource>(); });
    o.build_ride_screens();
    if (start_riding) {
      tap(game_test::kOpen);  // the ride starts
      s.frames(3);
    }
  }
  game::GAME& g() { return s.game(); }
  void tap(Spot at) { s.tap(at.x, at.y); }
  float time_scale() { return s.engine().time().time_scale(); }
  float music_volume() { return g().get_component<gw::AudioSource>()->volume; }
  bool shown(const gw::ObjRef& o) { return o && o->active_in_hierarchy(); }

  GameScene s{3, "", true};
  Overlays o;
};

TEST(Pause, ThePauseButtonWorksOnlyWhileTheRideDisplayShowsAndTheBikeRides) {
  struct Case {
    const char* name;
    bool display_shown, rides, pauses;
  };
  for (const Case& c :
       {Case{"riding", true, true, true}, Case{"display hidden", false, true, false},
        Case{"crashed", true, false, false}}) {
    SCOPED_TRACE(c.name);
    Paused p;
    p.g().stat_cur_score = 12;
    p.g().stat_max_score = 40;
    p.o.display()->set_active(c.display_shown);
    p.s.bike().rides = c.rides;
    const float heading = p.s.bike().move_to_angle;
    EffectLog effects(p.g());
    p.tap(game_test::kPauseBtn);
    EXPECT_EQ(p.g().pause, c.pauses);
    EXPECT_EQ(p.shown(p.g()._pause), c.pauses);
    EXPECT_FLOAT_EQ(p.time_scale(), c.pauses ? 0.0f : 1.0f);
    if (!c.pauses) continue;
    EXPECT_EQ(p.o.score_line(), "SCORE: 12\nBEST: 40");
    EXPECT_FALSE(p.o.display()->active_self()) << "the display makes way for the pause panel";
    EXPECT_FLOAT_EQ(p.s.bike().move_to_angle, heading) << "the tap only paused";
    ASSERT_EQ(effects.since().size(), 1u);
    EXPECT_EQ(effects.since()[0].clip, "click");
    EXPECT_GT(effects.since()[0].volume, 0);
    // The switches show the settings: both on.
    EXPECT_TRUE(p.shown(p.g().btns.btn_P_sound));
    EXPECT_FALSE(p.shown(p.g().btns.btn_P_nosound));
    EXPECT_TRUE(p.shown(p.g().btns.btn_P_music));
    EXPECT_FALSE(p.shown(p.g().btns.btn_P_nomusic));
    // Game time stands still: the bike stays where it stopped.
    const gw::Vec3 at = p.s.bike().transform().position();
    p.s.frames(30);
    EXPECT_EQ(p.s.bike().transform().position(), at);
    EXPECT_TRUE(p.g().pause);
  }
}

TEST(Pause, SwitchTapsChangeTheSettingAndStayPausedAndAnyOtherTapResumes) {
  struct Case {
    const char* name;
    bool sound_before, music_before;
    Spot at;
    bool sound_after, music_after, resumes;
    const char* effect;
    bool audible;
  };
  const Case cases[] = {
      {"sound off", true, true, game_test::kSoundSwitch, false, true, false, "click", false},
      {"sound on", false, true, game_test::kSoundSwitch, true, true, false, "click", true},
      {"music off", true, true, game_test::kMusicSwitch, true, false, false, "click", true},
      {"music on", true, false, game_test::kMusicSwitch, true, true, false, "click", true},
      {"elsewhere", true, true, game_test::kOpen, true, true, true, "start", true},
      {"elsewhere, sound off", false, true, game_test::kOpen, false, true, true, "start", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Paused p;
    stored::save_switch(p.s.store(), stored::kSound, c.sound_before);
    stored::save_switch(p.s.store(), stored::kMusic, c.music_before);
    p.g().sound_on = c.sound_before;
    p.g().music_on = c.music_before;
    p.s.frame();  // the effect volume follows the switch from the next frame on
    p.tap(game_test::kPauseBtn);
    ASSERT_TRUE(p.g().pause);
    const float heading = p.s.bike().move_to_angle;
    EffectLog effects(p.g());
    p.tap(c.at);
    EXPECT_EQ(p.g().pause, !c.resumes);
    EXPECT_EQ(p.shown(p.g()._pause), !c.resumes);
    EXPECT_FLOAT_EQ(p.time_scale(), c.resumes ? 1.0f : 0.0f);
    EXPECT_FLOAT_EQ(p.s.bike().move_to_angle, heading) << "the tap is taken: no steering";
    EXPECT_EQ(p.g().sound_on, c.sound_after);
    EXPECT_EQ(p.g().music_on, c.music_after);
    EXPECT_EQ(stored::switch_on(p.s.store(), stored::kSound), c.sound_after);
    EXPECT_EQ(stored::switch_on(p.s.store(), stored::kMusic), c.music_after);
    EXPECT_FALSE(p.s.store().dirty()) << "a switch is saved at once";
    EXPECT_FLOAT_EQ(p.music_volume(), c.music_after ? 1.0f : 0.0f);
    ASSERT_EQ(effects.since().size(), 1u);
    EXPECT_EQ(effects.since()[0].clip, c.effect);
    EXPECT_EQ(effects.since()[0].volume > 0, c.audible);
    if (c.resumes) continue;
    EXPECT_EQ(p.shown(p.g().btns.btn_P_sound), c.sound_after);
    EXPECT_EQ(p.shown(p.g().btns.btn_P_nosound), !c.sound_after);
    EXPECT_EQ(p.shown(p.g().btns.btn_P_music), c.music_after);
    EXPECT_EQ(p.shown(p.g().btns.btn_P_nomusic), !c.music_after);
  }
}

TEST(QuitDialog, EachDeviceKeyOpensItOnTheTitleMenuAndAgainClosesItSilently) {
  for (int key : {keys::kEscape, keys::kHome, keys::kMenu}) {
    SCOPED_TRACE(key);
    Paused p(false);  // waiting on the title menu
    p.g().menu->set_active(true);
    p.g().GO_timer = 40;  // counts up in every frame step that gets that far
    EffectLog effects(p.g());
    p.s.key(key);
    EXPECT_TRUE(p.g().isExiting);
    EXPECT_TRUE(p.shown(p.g().Queting));
    EXPECT_FALSE(p.g().menu->active_self());
    EXPECT_FALSE(p.g().menu3->active_self());
    EXPECT_FLOAT_EQ(p.time_scale(), 0);
    // The frame step stops after the device keys: a tap off the dialog's button closes it; the
    // rest of the step, the player's included, stays out of it.
    const int timer = p.g().GO_timer;
    p.s.frames(5);
    EXPECT_EQ(p.g().GO_timer, timer);
    EXPECT_TRUE(p.s.bike().stay);
    p.s.key(key);
    EXPECT_FALSE(p.g().isExiting);
    EXPECT_FALSE(p.shown(p.g().Queting));
    EXPECT_FLOAT_EQ(p.time_scale(), 1);
    EXPECT_TRUE(effects.since().empty()) << "keys open and close it without a sound";
    EXPECT_GT(p.g().GO_timer, timer);
  }
}

TEST(QuitDialog, ATapOffTheButtonClosesItWithAClickAndATapOnItSavesAndQuits) {
  struct Case {
    const char* name;
    bool key_in_the_same_frame;
    Spot at;
    bool quits;
  };
  const Case cases[] = {
      {"tap off the button", false, game_test::kOpen, false},
      {"tap on the button", false, game_test::kQuitBtn, true},
      // The key opens the dialog and the tap of the same frame answers it at once.
      {"key and tap off the button", true, game_test::kOpen, false},
      {"key and tap on the button", true, game_test::kQuitBtn, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Paused p;
    if (!c.key_in_the_same_frame) p.s.key(keys::kEscape);
    p.s.store().set_int("unsaved", 1);  // a write some step has not saved yet
    const float heading = p.s.bike().move_to_angle;
    EffectLog effects(p.g());
    if (c.key_in_the_same_frame)
      p.s.key(keys::kEscape, true, c.at.x, c.at.y);
    else
      p.tap(c.at);
    EXPECT_EQ(p.s.engine().quit_requested(), c.quits);
    EXPECT_FLOAT_EQ(p.s.bike().move_to_angle, heading) << "the tap is taken: no steering";
    if (c.quits) {
      EXPECT_FALSE(p.s.store().dirty()) << "saved before quitting";
      EXPECT_TRUE(effects.since().empty());
      continue;
    }
    EXPECT_FALSE(p.g().isExiting);
    ASSERT_EQ(effects.since().size(), 1u);
    EXPECT_EQ(effects.since()[0].clip, "click");
    p.s.frame();
    EXPECT_FALSE(p.shown(p.g().Queting));
    EXPECT_FLOAT_EQ(p.time_scale(), 1);
  }
}

TEST(QuitDialog, HidesThePausePanelButTheGameStaysPausedAfterIt) {
  Paused p;
  p.tap(game_test::kPauseBtn);
  ASSERT_TRUE(p.g().pause);
  p.s.key(keys::kEscape);
  EXPECT_FALSE(p.shown(p.g()._pause));
  EXPECT_TRUE(p.g().pause);
  p.s.key(keys::kEscape);
  EXPECT_TRUE(p.shown(p.g()._pause));
  EXPECT_TRUE(p.g().pause);
  EXPECT_FLOAT_EQ(p.time_scale(), 0) << "still frozen until the player resumes";
}

TEST(FocusLoss, PausesARideInProgressOnly) {
  struct Case {
    const char* name;
    bool riding;         // else waiting on the title menu
    bool crashed;        // the game-over screen
    bool paused;         // already, with an older score line
    bool quit_dialog;    // open
    bool attract_demo;   // the title menu's built-in rider
    const char* stored;  // the setting; null: none stored
    bool pauses;
    bool warns;
  };
  const Case cases[] = {
      {"riding", true, false, false, false, false, nullptr, true, false},
      {"riding, on", true, false, false, false, false, "on", true, false},
      {"riding, off", true, false, false, false, false, "off", false, false},
      {"riding, unreadable", true, false, false, false, false, "yes", true, true},
      {"title menu", false, false, false, false, false, nullptr, false, false},
      {"attract demo", true, false, false, false, true, nullptr, false, false},
      {"game over", true, true, false, false, false, nullptr, false, false},
      {"quit dialog", true, false, false, true, false, nullptr, false, false},
      {"paused", true, false, true, false, false, nullptr, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Paused p(c.riding);
    if (c.stored) p.s.store().set_string(stored::kPauseOnFocusLoss, c.stored);
    p.g().stat_cur_score = 5;
    if (c.paused) p.tap(game_test::kPauseBtn);
    if (c.quit_dialog) p.s.key(keys::kEscape);
    p.g().attract_demo = c.attract_demo;
    if (c.crashed) p.s.bike().rides = false;
    p.g().stat_cur_score = 7;
    const size_t warnings = p.s.warnings.size();
    p.s.scene().notify_focus(false);
    EXPECT_EQ(p.g().pause, c.pauses);
    EXPECT_EQ(p.s.warnings.size() - warnings, c.warns ? 1u : 0u);
    if (!c.pauses) {
      EXPECT_FALSE(p.shown(p.g()._pause));
      continue;
    }
    // At once, before another frame moves the ride on; an open pause keeps its line.
    EXPECT_FLOAT_EQ(p.time_scale(), 0);
    EXPECT_TRUE(p.shown(p.g()._pause));
    EXPECT_EQ(p.o.score_line(), c.paused ? "SCORE: 5\nBEST: 0" : "SCORE: 7\nBEST: 0");
    EXPECT_TRUE(p.shown(p.g().btns.btn_P_sound));
    EXPECT_TRUE(p.shown(p.g().btns.btn_P_music));
    // Focus back: still paused until a tap.
    p.s.scene().notify_focus(true);
    p.s.frames(3);
    EXPECT_TRUE(p.g().pause);
    p.tap(game_test::kOpen);
    EXPECT_FALSE(p.g().pause);
  }
}

TEST(FocusLoss, BetweenTheStartingTapAndTheRideDisplayItPausesOnceTheDisplayShows) {
  // The tap that sets the bike off is taken in a frame in which the title menu still stands and
  // the ride display waits for the next frame: a window left in that moment is left in a ride.
  for (bool back_before_the_display : {false, true}) {
    SCOPED_TRACE(back_before_the_display ? "focus back at once" : "focus stays away");
    Paused p(false);
    p.tap(game_test::kOpen);
    ASSERT_FALSE(p.s.bike().stay);
    ASSERT_FALSE(p.shown(p.o.display()));
    p.s.scene().notify_focus(false);
    if (back_before_the_display) p.s.scene().notify_focus(true);
    p.s.frames(2);
    EXPECT_EQ(p.g().pause, !back_before_the_display);
    EXPECT_EQ(p.shown(p.g()._pause), !back_before_the_display);
    EXPECT_FLOAT_EQ(p.time_scale(), back_before_the_display ? 1.0f : 0.0f);
    if (back_before_the_display) continue;
    // Once resumed, the focus lost long ago pauses nothing more.
    p.s.scene().notify_focus(true);
    p.tap(game_test::kOpen);
    p.s.frames(3);
    EXPECT_FALSE(p.g().pause);
  }
}

}  // namespace
