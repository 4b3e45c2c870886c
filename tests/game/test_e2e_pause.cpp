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
  static bool shown(const gw::ObjRef& o) { return o && o->active_in_hierarchy(); }

 private:
  std::unique_ptr<gw::Engine> engine_;
  game::GAME* game_ = nullptr;
  uint64_t frame_ = 0;
};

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
