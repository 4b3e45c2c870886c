// The options panel end to end, in the game scene as the program builds it: opened from the title
// and from the pause panel and closed by its back button and the Back key, each row changing what
// it names at once, through taps, a drag and the keys, and every choice back after a launch.
#include <gtest/gtest.h>

#include <cstdio>

#include "frontend/menu_focus.h"
#include "frontend/options_panel.h"
#include "platform/app.h"
#include "tests/game/e2e_fixture.h"

namespace {

using game::OptionRow;

class OptionsGame : public game_test::E2eGame {
 public:
  explicit OptionsGame(const std::string& data_dir = "", bool attract_demo = false)
      : E2eGame(setup(data_dir, attract_demo)) {
    game().god_on = true;  // rides last as long as the test
  }

  game::OptionsPanel& options() { return *game().object().get_component<game::OptionsPanel>(); }
  gw::ObjRef row(OptionRow r) { return options().rows.at(static_cast<size_t>(r)); }
  std::string value_text(OptionRow r) {
    return row(r)->find_child("value")->get_component<gw::TextMesh>()->text;
  }
  bool is_open() { return options().open && shown(options().panel); }
  gw::ObjRef focused() { return game().object().get_component<game::MenuFocus>()->focused; }
  float music_volume() { return game().get_component<gw::AudioSource>()->volume; }
  // Where a slider's bar is `share` of the way along, as a script's screen fractions.
  std::string along_bar(OptionRow r, float share) {
    game::OptionsPanel& o = options();
    const float x = o.slider_left + share * (o.slider_right - o.slider_left);
    gw::Vec3 at = row(r)->transform().transform_point({x, 0, 0});
    gw::Vec3 s = gw::main_camera(engine().scene())->world_to_screen_point(at);
    char out[48];
    std::snprintf(out, sizeof out, "%.4f %.4f", s.x / engine().input().screen_width(),
                  s.y / engine().input().screen_height());
    return out;
  }
  void start_ride_and_pause() {
    play("60 tap 0.75 0.5\n", 90);
    ASSERT_TRUE(bike().rides && !bike().stay);
    play(tap_on(game().skelet_counter->parent()->child(1), 91), 100);
    ASSERT_TRUE(game().pause);
  }

 private:
  static game_test::E2eSetup setup(const std::string& data_dir, bool attract_demo) {
    game_test::E2eSetup s;
    s.data_dir = data_dir;
    s.attract_demo = attract_demo;
    return s;
  }
};

// From the title the gear opens it over the waiting bike; from the pause panel its badge opens it
// over the frozen ride. The back button and the Back key close it where it was opened, without
// starting or resuming the ride, nor opening the quit dialog.
TEST(E2eOptions, OpensAndClosesFromTheTitleAndFromThePausePanel) {
  OptionsGame g;
  g.play("", 60);
  ASSERT_TRUE(g.bike().stay);
  g.play(g.tap_on(g.options().title_button, 61), 70);
  EXPECT_TRUE(g.is_open());
  EXPECT_TRUE(g.bike().stay) << "the gear's tap does not start the ride";
  g.play(g.tap_on(g.options().back_button, 71), 80);
  EXPECT_FALSE(g.is_open());
  EXPECT_TRUE(g.bike().stay);
  EXPECT_TRUE(g.shown(g.game().menu));
  g.play(g.tap_on(g.options().title_button, 81), 90);
  ASSERT_TRUE(g.is_open());
  g.play("91 key back\n", 100);
  EXPECT_FALSE(g.is_open());
  EXPECT_FALSE(g.game().isExiting) << "the Back key closed the panel only";

  OptionsGame p;
  p.start_ride_and_pause();
  p.play(p.tap_on(p.options().pause_button, 101), 110);
  EXPECT_TRUE(p.is_open());
  EXPECT_TRUE(p.game().pause);
  p.play("111 key back\n", 120);
  EXPECT_FALSE(p.is_open());
  EXPECT_TRUE(p.game().pause) << "back on the pause panel";
  EXPECT_FALSE(p.game().isExiting);
  p.play(p.tap_on(p.options().pause_button, 121), 130);
  p.play(p.tap_on(p.options().back_button, 131), 140);
  EXPECT_FALSE(p.is_open());
  EXPECT_TRUE(p.game().pause) << "the back button's tap does not resume";
  EXPECT_FLOAT_EQ(p.engine().time().time_scale(), 0);

  // Left open on the title for longer than the attract demo waits, it still stands, the bike too.
  OptionsGame d("", true);
  d.play("", 60);
  d.play(d.tap_on(d.options().title_button, 61), 40 * 60);
  EXPECT_TRUE(d.is_open());
  EXPECT_TRUE(d.bike().stay) << "no demo rode under the panel";
}

// Every row changes what it names in the same frame and keeps it in the store; a new launch on
// the same data folder starts with each choice.
TEST(E2eOptions, EachOptionAppliesAtOnceAndIsKeptAcrossALaunch) {
  game_test::TempDir dir;
  float base_size = 0;
  {
    OptionsGame g(dir.path);
    g.start_ride_and_pause();
    gw::TextMesh* score_line = g.game()._pause->child(0)->get_component<gw::TextMesh>();
    base_size = score_line->character_size;
    g.play(g.tap_on(g.options().pause_button, 101), 105);
    // The sound slider: a tap on its bar, then one left of it steps it down.
    g.play("106 tap " + g.along_bar(OptionRow::SoundVolume, 0.6f) + "\n", 107);
    EXPECT_EQ(g.value_text(OptionRow::SoundVolume), "60%");
    g.play("108 tap " + g.along_bar(OptionRow::SoundVolume, -0.2f) + "\n", 109);
    EXPECT_EQ(g.value_text(OptionRow::SoundVolume), "50%");
    EXPECT_FLOAT_EQ(g.game().volume, 0.5f) << "the effects play at the new loudness";
    // The music slider follows a drag along its bar until it is let go.
    g.play("110 press " + g.along_bar(OptionRow::MusicVolume, 0.9f) + "\n111 move " +
               g.along_bar(OptionRow::MusicVolume, 0.3f) + "\n112 release " +
               g.along_bar(OptionRow::MusicVolume, 0.3f) + "\n",
           113);
    EXPECT_EQ(g.value_text(OptionRow::MusicVolume), "30%");
    EXPECT_FLOAT_EQ(g.music_volume(), 0.3f);
    // The switches.
    uint64_t at = 114;
    for (OptionRow r : {OptionRow::FullScreen, OptionRow::PauseOnFocusLoss,
                        OptionRow::ReduceFlashes, OptionRow::LargerText}) {
      g.play(g.tap_on(g.row(r), at), at + 1);
      at += 2;
    }
    EXPECT_TRUE(g.engine().app().fullscreen());
    EXPECT_EQ(g.engine().app().take_fullscreen_request(), 1) << "the window is asked";
    EXPECT_FALSE(game::stored::pause_on_focus_loss(g.engine().settings()));
    EXPECT_FALSE(game::stored::screen_shake_on(g.engine().settings()));
    EXPECT_FLOAT_EQ(score_line->character_size, base_size * g.options().larger_text_scale);
    EXPECT_FALSE(g.engine().settings().dirty()) << "saved";
    EXPECT_TRUE(g.game().pause) << "no tap on the panel resumed the ride";
    // Closed and resumed, a lost focus no longer pauses.
    g.play("130 key back\n131 tap 0.75 0.5\n", 140);
    ASSERT_FALSE(g.game().pause);
    g.play("141 focus lost\n", 150);
    EXPECT_FALSE(g.game().pause);
  }
  OptionsGame next(dir.path);
  next.play("", 5);
  EXPECT_FLOAT_EQ(next.options().sound_level(), 0.5f);
  EXPECT_FLOAT_EQ(next.game().volume, 0.5f);
  EXPECT_FLOAT_EQ(next.music_volume(), 0.3f);
  EXPECT_TRUE(next.engine().app().fullscreen()) << "asked for at launch";
  EXPECT_FALSE(game::stored::pause_on_focus_loss(next.engine().settings()));
  EXPECT_FALSE(game::stored::screen_shake_on(next.engine().settings()));
  EXPECT_FLOAT_EQ(next.game()._pause->child(0)->get_component<gw::TextMesh>()->character_size,
                  base_size * next.options().larger_text_scale);
}

// The keys: up and down move the highlight among the rows, left and right change the highlighted
// row and keep the highlight there, the confirm key changes it as a tap does.
TEST(E2eOptions, TheRowsTakeTheKeys) {
  OptionsGame g;
  g.play("", 60);
  g.play(g.tap_on(g.options().title_button, 61), 65);
  std::string keys;
  for (int i = 0; i < 8; ++i) keys += std::to_string(66 + i) + " key up\n";
  g.play(keys, 80);
  ASSERT_EQ(g.focused(), g.row(OptionRow::SoundVolume)) << "the top row";
  g.play("81 key left\n82 key left\n", 85);
  EXPECT_EQ(g.value_text(OptionRow::SoundVolume), "80%");
  EXPECT_EQ(g.focused(), g.row(OptionRow::SoundVolume)) << "left changed it, moved nothing";
  g.play("86 key right\n", 87);
  EXPECT_EQ(g.value_text(OptionRow::SoundVolume), "90%");
  g.play("88 key enter\n89 key enter\n", 90);
  EXPECT_EQ(g.value_text(OptionRow::SoundVolume), "0%") << "the confirm key steps and wraps";
  g.play("91 key down\n92 key down\n93 key down\n", 95);
  ASSERT_EQ(g.focused(), g.row(OptionRow::PauseOnFocusLoss));
  g.play("96 key right\n", 97);
  EXPECT_EQ(g.value_text(OptionRow::PauseOnFocusLoss), "OFF");
  g.play("98 key enter\n", 100);
  EXPECT_EQ(g.value_text(OptionRow::PauseOnFocusLoss), "ON");
  EXPECT_TRUE(g.bike().stay) << "no key started the ride";
  EXPECT_TRUE(g.is_open());
}

}  // namespace
