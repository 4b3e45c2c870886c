// What interrupts play, end to end: the sequel's promotion at launch, the pause screen and the quit
// dialog, in the game scene as the runner builds it, headless on real physics, played by input
// scripts that tap the game's own buttons where they show on screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include "app/input_script.h"
#include "content/content.h"
#include "core/game.h"
#include "core/stored_settings.h"
#include "platform/bullet/bullet_physics.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace {

// The game scene, stepped at 60 frames per second through input scripts.
class ScriptedRide {
 public:
  // Unless `with_promotion`, the sequel's promotion has had its launches and the title menu
  // comes up at once.
  explicit ScriptedRide(bool with_promotion = false) {
    engine_ = std::make_unique<gw::Engine>(gw::EngineConfig{});
    engine_->log().set_quiet(true);
    engine_->set_physics_backend(gw::create_bullet_physics());
    if (!with_promotion)
      engine_->settings().set_int(game::stored::promo_key(engine_->app().version()), 0);
    content::build_game_scene(*engine_);
    game_ = game::find_game(engine_->scene());
    // The bike steers itself off the lava and cannot crash: the rides last as long as the test.
    game_->god_on = true;
  }

  // Plays `script` (frames numbered from the first frame of the run) up to frame `last`.
  void play(const std::string& script, uint64_t last) {
    std::istringstream in(script);
    std::string error;
    app::InputScript s;
    ASSERT_TRUE(app::InputScript::parse(in, "script", &s, &error)) << error;
    while (frame_ < last && !engine_->quit_requested()) {
      ++frame_;
      engine_->input().begin_frame();
      s.apply(frame_, engine_->input(),
              [this](bool focused) { engine_->scene().notify_focus(focused); });
      engine_->step(1.0f / 60.0f);
    }
  }

  // A script line tapping the middle of `button`'s collider in frame `at`.
  std::string tap_on(const gw::ObjRef& button, uint64_t at) {
    EXPECT_TRUE(button && button->active_in_hierarchy());
    if (!button) return "";
    const auto* collider = button->get_component<gw::Collider>();
    gw::Vec3 middle = button->transform().transform_point(collider ? collider->center : gw::Vec3{});
    gw::Vec3 s = gw::main_camera(engine_->scene())->world_to_screen_point(middle);
    const gw::Input& in = engine_->input();
    char line[96];
    std::snprintf(line, sizeof line, "%llu tap %.4f %.4f\n", static_cast<unsigned long long>(at),
                  s.x / in.screen_width(), s.y / in.screen_height());
    return line;
  }

  game::GAME& game() { return *game_; }
  game::motobike& bike() { return *game_->_moto.get(); }
  gw::Engine& engine() { return *engine_; }
  float time_scale() { return engine_->time().time_scale(); }
  gw::ObjRef pause_button() { return game_->skelet_counter->parent()->child(1); }
  gw::ObjRef quit_button() { return game_->Queting->child(0); }
  static bool shown(const gw::ObjRef& o) { return o && o->active_in_hierarchy(); }

 private:
  std::unique_ptr<gw::Engine> engine_;
  game::GAME* game_ = nullptr;
  uint64_t frame_ = 0;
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
  const float heading = r.bike().move_to_angle;

  r.play(r.tap_on(r.pause_button(), 91), 91);
  EXPECT_TRUE(r.game().pause);
  EXPECT_TRUE(r.shown(r.game()._pause));
  EXPECT_FALSE(r.shown(r.pause_button()));
  EXPECT_FLOAT_EQ(r.time_scale(), 0);
  const gw::Vec3 stopped_at = r.bike().transform().position();
  r.play("", 120);
  EXPECT_EQ(r.bike().transform().position(), stopped_at) << "nothing moves while paused";
  // The sound switch turns sound off and the game stays paused.
  r.play(r.tap_on(r.game().btns.btn_P_sound, 121), 150);
  EXPECT_TRUE(r.game().pause);
  EXPECT_FALSE(r.game().sound_on);
  EXPECT_EQ(r.engine().settings().get_string(game::stored::kSound), "off");
  EXPECT_TRUE(r.shown(r.game().btns.btn_P_nosound));

  r.play(std::string("151 tap ") + kOpenSpot + "\n", 151);
  EXPECT_FALSE(r.game().pause);
  EXPECT_FALSE(r.shown(r.game()._pause));
  EXPECT_FLOAT_EQ(r.time_scale(), 1);
  EXPECT_FLOAT_EQ(r.bike().move_to_angle, heading) << "the resuming tap does not steer";
  r.play("", 160);
  EXPECT_NE(r.bike().transform().position(), stopped_at);
  EXPECT_TRUE(r.shown(r.pause_button())) << "the ride display is back";

  // The window loses the focus: paused at once, and it stays so when the focus returns.
  r.play("161 focus lost\n171 focus gained\n", 180);
  EXPECT_TRUE(r.game().pause);
  r.play(std::string("181 tap ") + kOpenSpot + "\n", 190);
  EXPECT_FALSE(r.game().pause);
  EXPECT_TRUE(r.bike().rides);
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

}  // namespace
