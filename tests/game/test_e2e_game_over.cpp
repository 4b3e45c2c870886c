// A crash end to end in the game scene, headless with real physics, driven by an input script
// whose lines also answer the rewarded-video service: the extra-life offer is taken, the video
// does not reward, the game-over screen follows and a tap beside its buttons rebuilds the run.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include "app/input_script.h"
#include "bike/motobike.h"
#include "content/content.h"
#include "core/game.h"
#include "core/stored_settings.h"
#include "platform/bullet/bullet_physics.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace {

// The game scene as the runner builds it, stepped at 60 frames per second through input scripts
// that also answer the outside services. The sequel's promotion has had its launches.
class ScriptedRide {
 public:
  ScriptedRide() {
    engine_ = std::make_unique<gw::Engine>(gw::EngineConfig{});
    engine_->log().set_quiet(true);
    engine_->set_physics_backend(gw::create_bullet_physics());
    engine_->settings().set_int(game::stored::promo_key(engine_->app().version()), 0);
    content::build_game_scene(*engine_);
    game_ = game::find_game(engine_->scene());
  }

  // Plays `script` (frames numbered from the first frame of the run) up to frame `last`.
  void play(const std::string& script, uint64_t last) {
    std::istringstream in(script);
    std::string error;
    app::InputScript s;
    ASSERT_TRUE(app::InputScript::parse(in, "script", &s, &error)) << error;
    while (frame_ < last) {
      ++frame_;
      engine_->input().begin_frame();
      s.apply(frame_, engine_->input(), [](bool) {});
      s.services().deliver(frame_, *engine_->scripted_services());
      engine_->step(1.0f / 60.0f);
    }
  }
  // Plays on without input until `done` holds; false when it did not within `budget` frames.
  template <class P>
  bool play_until(P done, int budget) {
    for (int i = 0; i < budget && !done(); ++i) play("", frame_ + 1);
    return done();
  }

  // A script line tapping the middle of `button`'s collider in frame `at`.
  std::string tap_on(const gw::ObjRef& button, uint64_t at) {
    EXPECT_TRUE(button && button->active_in_hierarchy());
    if (!button) return "";
    const auto* collider = button->get_component<gw::Collider>();
    gw::Vec3 middle = button->transform().transform_point(collider ? collider->center : gw::Vec3{});
    gw::Vec3 p = gw::main_camera(engine_->scene())->world_to_screen_point(middle);
    const gw::Input& in = engine_->input();
    char line[96];
    std::snprintf(line, sizeof line, "%llu tap %.4f %.4f\n", static_cast<unsigned long long>(at),
                  p.x / in.screen_width(), p.y / in.screen_height());
    return line;
  }
  std::string at(uint64_t frame, const std::string& event) {
    return std::to_string(frame) + " " + event + "\n";
  }

  uint64_t frame() const { return frame_; }
  game::GAME& game() { return *game_; }
  game::motobike& bike() { return *game_->_moto.get(); }
  gw::ScriptedServices& services() { return *engine_->scripted_services(); }
  static bool shown(const gw::ObjRef& o) { return o && o->active_in_hierarchy(); }

 private:
  std::unique_ptr<gw::Engine> engine_;
  game::GAME* game_ = nullptr;
  uint64_t frame_ = 0;
};

// Where no button stands, on the title menu and on the game-over screen of a run without a photo
// or a checkpoint to offer.
const char* const kOpenSpot = "tap 0.75 0.5";

TEST(E2eGameOver, ACrashTakesTheExtraLifeOfferTheVideoIsSkippedAndTheNextRunStarts) {
  ScriptedRide r;
  game::GAME& g = r.game();
  r.play(r.at(1, "ad ready 1") + r.at(60, kOpenSpot), 61);  // the ride starts
  ASSERT_FALSE(r.bike().stay);
  g.stat_cur_score = 60;  // a run worth another go

  // Without another tap the bike drifts into the lava; a second later the offer takes taps.
  ASSERT_TRUE(r.play_until([&] { return !r.bike().rides; }, 10 * 60));
  r.play("", r.frame() + 70);
  ASSERT_TRUE(r.shown(g.life4late_GO)) << "the extra-life offer";
  EXPECT_FALSE(r.shown(g.menu));
  r.play(r.tap_on(g.life4late_GO->child(0), r.frame() + 1), r.frame() + 1);
  EXPECT_EQ(r.services().video.shows.size(), 1u);
  EXPECT_GT(g.adv_hold, 0);
  r.play("", r.frame() + 30);
  EXPECT_FALSE(r.shown(g.menu)) << "held while the video plays";

  r.play(r.at(r.frame() + 1, "ad result skipped"), r.frame() + 2);
  EXPECT_EQ(g.life4late_ad, -1) << "a skipped video declines the offer";
  EXPECT_TRUE(r.shown(g.menu1)) << "the game-over screen";
  EXPECT_FALSE(r.shown(g.life4late_GO));
  EXPECT_NE(g.stat_go_stat->get_component<gw::TextMesh>()->text.find("Achieved"),
            std::string::npos);
  EXPECT_EQ(g.stat_max_score, 60);
  EXPECT_TRUE(r.shown(g.stat_go_new_score)) << "a new best";

  r.play(r.at(r.frame() + 60, kOpenSpot), r.frame() + 62);
  EXPECT_TRUE(r.shown(g.fon)) << "a tap beside the buttons moves on";
  ASSERT_TRUE(r.play_until([&] { return !r.shown(g.fon); }, 5 * 60));
  EXPECT_TRUE(r.bike().rides && r.bike().stay) << "the next run waits at the start line";
  EXPECT_TRUE(r.shown(g.menu3)) << "under the title menu";
  EXPECT_EQ(g.life4late_ad, 0);
  r.play(r.at(r.frame() + 30, kOpenSpot), r.frame() + 32);
  EXPECT_FALSE(r.bike().stay);
  EXPECT_FALSE(r.shown(g.menu));
}

}  // namespace
