// The scene switch: nothing of the old scene survives it (objects, sounds, service answers, the
// slow motion of the intro), the settings store stays, and switching back and forth keeps the
// scene's size flat.
#include <gtest/gtest.h>

#include <string>

#include "app/attract_demo.h"
#include "app/scene_switch.h"
#include "content/content.h"
#include "core/stored_settings.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/scripted/scripted_services.h"

namespace {

struct Counts {
  size_t objects = 0, sounds = 0, playing = 0, components = 0;
  bool operator==(const Counts& o) const {
    return objects == o.objects && sounds == o.sounds && playing == o.playing &&
           components == o.components;
  }
};

Counts counts(gw::Engine& e) {
  Counts c;
  c.objects = e.scene().object_count();
  c.sounds = e.scene().audio_sources().size();
  for (auto* s : e.scene().audio_sources()) c.playing += s->is_playing() ? 1 : 0;
  c.components = e.scene().components().size();
  return c;
}

// A scene built alone in a fresh engine and stepped `frames` frames: what a switch must match.
Counts fresh(const std::string& name, int frames) {
  gw::Engine e(gw::scripted_config());
  e.log().set_quiet(true);
  content::build_scene(e, name);
  for (int i = 0; i < frames; ++i) e.step(1.0f / 60);
  return counts(e);
}

class SceneSwitch : public ::testing::Test {
 protected:
  SceneSwitch() : engine_(gw::scripted_config(&services_)) {
    engine_.log().set_quiet(true);
    content::build_scene(engine_, current_);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_.step(1.0f / 60);
  }
  gw::ScriptedServices* services_ = nullptr;
  gw::Engine engine_;
  std::string current_ = "intro";
};

TEST_F(SceneSwitch, LeavesNothingOfTheOldSceneBehind) {
  frames(200);  // the intro is at speed (time scale 1.35) with its sound playing
  engine_.app().request_scene("intro");
  ASSERT_GT(engine_.time().time_scale(), 1);
  ASSERT_GT(counts(engine_).playing, 0u);
  engine_.settings().set_string("kept", "yes");
  // A service answer the old scene waits for must not reach it after the switch; one asked for
  // by the new scene arrives.
  int old_answers = 0, new_answers = 0;
  engine_.game_service().authenticate([&](bool) { ++old_answers; });

  ASSERT_TRUE(app::switch_scene(engine_, "game", &current_));
  EXPECT_EQ(current_, "game");
  EXPECT_EQ(engine_.scene().find("intro"), nullptr);
  EXPECT_NE(engine_.scene().find("GAME"), nullptr);
  EXPECT_FLOAT_EQ(engine_.time().time_scale(), 1) << "the new scene runs at the normal pace";
  EXPECT_EQ(engine_.time().scene_time(), 0);
  EXPECT_TRUE(engine_.app().requested_scene().empty()) << "the intro's ask went with it";
  EXPECT_EQ(engine_.settings().get_string("kept"), "yes") << "the settings store stays";
  frames(1);  // the game signs its player in as it starts: that request comes before the test's
  engine_.game_service().authenticate([&](bool) { ++new_answers; });
  for (int i = 0; i < 3; ++i) services_->game.answer_sign_in(true);
  frames(3);
  EXPECT_EQ(old_answers, 0);
  EXPECT_EQ(new_answers, 1);
  EXPECT_TRUE(counts(engine_) == fresh("game", 3))
      << "objects, sounds and components as in a game scene built alone";

  // An unknown name keeps the running scene, built afresh.
  EXPECT_FALSE(app::switch_scene(engine_, "nowhere", &current_));
  EXPECT_EQ(current_, "game");
  EXPECT_NE(engine_.scene().find("GAME"), nullptr);
}

TEST_F(SceneSwitch, TenSwitchesBackAndForthKeepTheSceneFlat) {
  Counts first_game, first_intro = counts(engine_);
  for (int i = 0; i < 10; ++i) {
    const std::string next = current_ == "intro" ? "game" : "intro";
    ASSERT_TRUE(app::switch_scene(engine_, next, &current_));
    // Counted as built: the game lays its track from the generator's stream, which runs on
    // from scene to scene, so a few frames later the decor of two builds differs.
    Counts now = counts(engine_);
    frames(30);
    if (i < 2) (next == "game" ? first_game : first_intro) = now;
    const Counts& was = next == "game" ? first_game : first_intro;
    if (i >= 2) {
      EXPECT_TRUE(now == was) << "switch " << i << ": " << now.objects << " objects, "
                              << now.components << " components, " << now.sounds << " sounds ("
                              << now.playing << " playing), first " << was.objects << ", "
                              << was.components << ", " << was.sounds << " (" << was.playing << ")";
    }
  }
  EXPECT_EQ(engine_.service_queue().waiting(), 0u);
}

// The title menu's attract demo waits 30 seconds of the title menu: the intro before it, however
// long it lasts, does not count.
TEST_F(SceneSwitch, TheAttractDemoCountsFromTheHandOver) {
  app::AttractDemo demo(3);
  auto feed = [&](int n) {
    for (int i = 0; i < n; ++i) {
      engine_.input().begin_frame();
      demo.feed(engine_);
      engine_.step(1.0f / 60);
    }
  };
  feed(60 * 35);  // 35 seconds of the intro (the scene here never switches by itself)
  engine_.settings().set_int(game::stored::promo_key(engine_.app().version()), 0);
  ASSERT_TRUE(app::switch_scene(engine_, "game", &current_));
  feed(60 * 29);
  EXPECT_FALSE(demo.running()) << "29 seconds of the title menu are not enough";
  feed(60 * 2);
  EXPECT_TRUE(demo.running()) << "30 seconds of the title menu are";
}

// The sequel's promotion greets a launch once: the game scene opened after the intro shows it,
// the same scene opened again on the way back from the free ride does not.
TEST_F(SceneSwitch, ThePromotionShowsOnceALaunchNotOnTheWayBackFromTheFreeRide) {
  auto promotion_shows = [&] {
    frames(2);
    gw::GameObject* promo = engine_.scene().find("btn_gw2_promo");
    return promo != nullptr && promo->active_in_hierarchy();
  };
  ASSERT_TRUE(app::switch_scene(engine_, "game", &current_));
  EXPECT_TRUE(promotion_shows()) << "a first launch's showing";
  ASSERT_TRUE(app::switch_scene(engine_, "blocks", &current_));
  ASSERT_TRUE(app::switch_scene(engine_, "game", &current_));
  EXPECT_FALSE(promotion_shows());
}

}  // namespace
