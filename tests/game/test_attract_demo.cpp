// The title menu's attract demo on the real game scene with real physics: it starts after 30 s of
// engine time without input on the waiting title menu, the next input ends it at the title
// without starting a ride, a crash ends it the same way, and no stored key changes across it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/attract_demo.h"
#include "bike/motobike.h"
#include "content/content.h"
#include "controller/game.h"
#include "core/stored_settings.h"
#include "frontend/attract_demo.h"
#include "platform/app.h"
#include "platform/bullet/bullet_physics.h"
#include "platform/engine.h"
#include "platform/scripted/scripted_services.h"
#include "platform/settings.h"

namespace {

// A store in memory that shows what it holds and counts what it was asked to keep.
class WatchedStore : public gw::SettingsStore {
 public:
  std::map<std::string, Value> held() const { return values(); }
  int commits = 0;

 protected:
  bool commit(const std::vector<Change>& changes) override {
    commits += static_cast<int>(changes.size());
    return true;
  }
};

class Demo : public ::testing::Test {
 protected:
  void SetUp() override {
    gw::EngineConfig cfg = gw::scripted_config();
    cfg.seed = 5;
    cfg.data_dir = "unused";
    cfg.open_settings = [this](const std::string&, gw::Log&) {
      auto s = std::make_unique<WatchedStore>();
      store_ = s.get();
      // A best score to beat, and a promotion already seen out, so the title waits at once.
      s->set_int("max_score", 3);
      s->save();
      return s;
    };
    engine_ = std::make_unique<gw::Engine>(cfg);
    engine_->log().set_quiet(true);
    engine_->set_physics_backend(gw::create_bullet_physics());
    game::stored::write_promo_limit(*store_, engine_->app().version(), 0);
    store_->save();
    content::build_game_scene(*engine_);
    demo_ = std::make_unique<app::AttractDemo>(11);
    frame();
    // The opening fade rises away; from then on the title menu waits.
    for (int i = 0; i < 600 && !game::title_menu_waiting(game()); ++i) frame();
    ASSERT_TRUE(game::title_menu_waiting(game()));
  }

  // One frame as the runner makes it: the player's input, then the demo's, then the step.
  enum class Input { None, Tap, Move, Key };
  void frame(Input input = Input::None) {
    gw::Input& in = engine_->input();
    in.begin_frame();
    if (release_) in.release(0), release_ = false;
    if (held_key_) in.key_release(held_key_), held_key_ = 0;
    switch (input) {
      case Input::None:
        break;
      case Input::Tap:
        in.move_pointer({in.screen_width() * 0.75f, in.screen_height() * 0.5f});
        in.press(0);
        release_ = true;
        break;
      case Input::Move:
        in.move_pointer({in.pointer_position().x + 3, in.pointer_position().y});
        break;
      case Input::Key:
        in.key_press(held_key_ = gw::keys::kEscape);
        break;
    }
    demo_->feed(*engine_);
    engine_->step(1.0f / 60.0f);
  }
  void seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) frame();
  }
  template <class P>
  bool run_until(P done, int budget) {
    for (int i = 0; i < budget && !done(); ++i) frame();
    return done();
  }
  game::GAME& game() { return *game::find_game(engine_->scene()); }
  game::motobike& bike() { return *game::player_bike(game()); }

  std::unique_ptr<gw::Engine> engine_;
  std::unique_ptr<app::AttractDemo> demo_;
  WatchedStore* store_ = nullptr;
  bool release_ = false;
  int held_key_ = 0;
};

TEST_F(Demo, StartsAfterThirtyIdleSecondsOfTheWaitingTitle) {
  seconds(29);
  EXPECT_FALSE(game().attract_demo);
  EXPECT_TRUE(bike().stay);
  frame(Input::Move);  // any input starts the wait over
  seconds(29);
  EXPECT_FALSE(game().attract_demo);
  gw::GameObject* holder = engine_->scene().find("demo_banner");
  ASSERT_NE(holder, nullptr);
  ASSERT_EQ(holder->child_count(), 1u);
  gw::GameObject* banner = holder->child(0);
  EXPECT_FALSE(banner->active_in_hierarchy()) << "no demo banner over the waiting title";
  seconds(1.1f);
  EXPECT_TRUE(game().attract_demo);
  EXPECT_TRUE(banner->active_in_hierarchy()) << "the demo says it is one";
  EXPECT_EQ(demo_->demos_started(), 1);
  seconds(0.1f);
  EXPECT_TRUE(bike().rides);
  EXPECT_FALSE(bike().stay) << "the demo's bike sets off";
  EXPECT_EQ(game().menu3_offs, 0) << "its first tap hit no title button";
}

TEST_F(Demo, TheNextInputEndsItAtTheTitleWithoutARideAndNothingKept) {
  const auto kept_before = store_->held();
  const int commits_before = store_->commits;
  const int best_before = game().stat_max_score;
  seconds(30.1f);
  ASSERT_TRUE(game().attract_demo);
  seconds(15);  // the demo rides and scores
  ASSERT_TRUE(game().attract_demo) << "crashed early: pick another seed";
  EXPECT_GT(game().stat_cur_score, 0);
  for (Input input : {Input::Tap, Input::Key}) {
    SCOPED_TRACE(input == Input::Tap ? "tap" : "key");
    if (input == Input::Key) {
      seconds(30.1f);
      ASSERT_TRUE(game().attract_demo);
      seconds(2);
    }
    const float heading = bike().move_to_angle;
    frame(input);
    EXPECT_EQ(bike().move_to_angle, heading) << "the ending tap does not steer";
    EXPECT_FALSE(game().Queting && game().Queting->active_self()) << "nor opens the quit dialog";
    // Through the screen fade back to the title, where the bike waits.
    ASSERT_TRUE(run_until([&] { return !game().attract_demo; }, 300));
    EXPECT_TRUE(bike().rides && bike().stay);
    frame(Input::None);
    EXPECT_FALSE(engine_->scene().find("demo_banner")->child(0)->active_in_hierarchy());
    ASSERT_TRUE(run_until([&] { return game::title_menu_waiting(game()); }, 300));
    seconds(2);
    EXPECT_TRUE(bike().stay) << "no ride started";
  }
  EXPECT_EQ(store_->held(), kept_before);
  EXPECT_EQ(store_->commits, commits_before);
  EXPECT_EQ(game().stat_max_score, best_before);
}

TEST_F(Demo, ACrashEndsItTheSameWayAndKeepsNothing) {
  const auto kept_before = store_->held();
  seconds(30.1f);
  ASSERT_TRUE(game().attract_demo);
  seconds(15);
  ASSERT_GT(game().stat_cur_score, game().stat_max_score) << "a best the run would beat";
  bike().kill({});
  ASSERT_TRUE(run_until([&] { return !game().attract_demo; }, 600));
  EXPECT_TRUE(bike().rides && bike().stay);
  ASSERT_TRUE(run_until([&] { return game::title_menu_waiting(game()); }, 300));
  EXPECT_EQ(store_->held(), kept_before);
  EXPECT_EQ(game().stat_max_score, 3);
  // And the next idle half minute starts the next demo.
  seconds(30.1f);
  EXPECT_TRUE(game().attract_demo);
  EXPECT_EQ(demo_->demos_started(), 2);
}

TEST_F(Demo, WhatItsBikeCarriesStaysWithTheDemo) {
  // A heart (ended by a tap, or by a crash with the heart still spare) and a boss's bomb (ended
  // by a tap: a carrying bike does not crash), laid right under the bike as the track lays them.
  enum class Carried { Heart, Bomb };
  struct Case {
    const char* name;
    Carried carried;
    bool by_crash;
  };
  const Case cases[] = {{"heart, tap", Carried::Heart, false},
                        {"heart, crash", Carried::Heart, true},
                        {"bomb, tap", Carried::Bomb, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(run_until([&] { return game().attract_demo; }, 31 * 60));
    seconds(1);
    ASSERT_TRUE(game().attract_demo);
    const gw::Vec3 under_the_bike = bike().transform().position();
    if (c.carried == Carried::Heart) {
      gw::GameObject* plane = engine_->scene().create("plane");
      engine_->scene().instantiate(*game().player_heart_src, under_the_bike, gw::Quat{}, plane);
      frame();
      ASSERT_EQ(game().player_hearts.size(), 1u) << "the demo's bike carries it";
    } else {
      gw::GameObject* b =
          engine_->scene().instantiate(*game().bomb_source, under_the_bike, gw::Quat{}, nullptr);
      bike().bomb = b;  // picked up, as its last bomb of a series is
      frame();
    }
    if (c.by_crash)
      bike().kill({});
    else
      frame(Input::Tap);
    ASSERT_TRUE(run_until([&] { return !game().attract_demo; }, 600));
    ASSERT_TRUE(run_until([&] { return game::title_menu_waiting(game()); }, 300));
    EXPECT_TRUE(game().player_hearts.empty()) << "the player's run starts without it";
    EXPECT_FALSE(bike().bomb);
    for (gw::GameObject* h : engine_->scene().find_all_with_tag("heart"))
      EXPECT_NE(h->parent(), nullptr) << "no carried heart hangs about";
    // A bomb's fuse would have gone off in the bike's hands at the start line.
    seconds(6);
    EXPECT_TRUE(bike().rides && bike().stay);
    EXPECT_TRUE(game::title_menu_waiting(game()));
  }
}

}  // namespace
