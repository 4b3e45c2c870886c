// The intro: the script's numbers (where the bike is, how far the fire has risen, how bright the
// logo is, what the time scale is) along the scene's clock, the hand-over to the game scene, and
// the stored switch that decides whether a launch opens on it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/content.h"
#include "core/stored_settings.h"
#include "intro/cutscene.h"
#include "intro/intro_handover.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/scripted/scripted_services.h"

namespace {

using game::cutscene;

constexpr float kFrame = 1.0f / 60;

TEST(Intro, ScriptNumbersAlongTheClock) {
  struct Case {
    double t;
    float x, logo;
  };
  // The bike crosses x = 0 at t = 4/3; the logo is black until 0.85 / 0.35 and white from
  // 1.85 / 0.35, clamped on both sides.
  const Case cases[] = {{0, -10, 0}, {0.25, -8.125f, 0}, {4.0 / 3, 0, 0},
                        {2.0, 5, 0}, {3.0, 12.5f, 0.2f}, {1.85 / 0.35, 29.642857f, 1},
                        {10, 65, 1}, {-1, -17.5f, 0}};
  for (const Case& c : cases) {
    EXPECT_NEAR(cutscene::player_position(c.t).x, c.x, 1e-4) << "t = " << c.t;
    EXPECT_EQ(cutscene::player_position(c.t).y, 0);
    EXPECT_EQ(cutscene::player_position(c.t).z, 0);
    EXPECT_NEAR(cutscene::logo_level(c.t), c.logo, 1e-5) << "t = " << c.t;
  }
}

// The script on three objects of a bare scene: the fire stands on a raised, turned stage, so
// its rise in the world and its stop in the stage's frame differ.
class Script : public ::testing::Test {
 protected:
  Script() : engine_(gw::scripted_config()) {
    engine_.log().set_quiet(true);
    auto& scene = engine_.scene();
    player_ = scene.create("bike");
    player_->transform().set_position({3, 2, 1});
    auto* stage = scene.create("stage");
    stage->transform().set_position({0, 0.5f, 4});
    stage->transform().set_euler_angles({0, 30, 0});
    fire_ = scene.create("fire", stage);
    fire_->transform().set_local_position({0.2f, -1.0f, 0.4f});
    logo_ = scene.create("logo");
    logo_->add_component<gw::MeshRenderer>()->shared_material = std::make_shared<gw::Material>();
    auto* script = scene.create("intro")->add_component<cutscene>();
    script->player = player_;
    script->fire = fire_;
    script->logo = logo_;
  }
  void step() { engine_.step(kFrame); }
  double t() { return engine_.time().scene_time(); }
  float scale() { return engine_.time().time_scale(); }
  gw::Color tint() { return logo_->get_component<gw::Renderer>()->material().tint_color(); }

  gw::Engine engine_;
  gw::GameObject *player_, *fire_, *logo_;
};

TEST_F(Script, SlowMotionThenSpeedFireStopsLogoFadesIn) {
  // The first frame: the bike put at the start and the slow motion on; the frame itself ran at
  // the normal pace, as the first frame of a launch does.
  step();
  EXPECT_FLOAT_EQ(scale(), cutscene::kSlowScale);
  EXPECT_NEAR(player_->transform().position().x, -10 + 7.5f * kFrame, 1e-4);
  EXPECT_EQ(tint().r, 0) << "black at the start";
  EXPECT_EQ(tint().a, 1);
  // A tenth of the pace until t passes a quarter second (about 140 frames), then 1.35.
  while (t() <= 0.25) {
    ASSERT_FLOAT_EQ(scale(), cutscene::kSlowScale) << "t = " << t();
    step();
  }
  EXPECT_FLOAT_EQ(scale(), cutscene::kFastScale) << "t = " << t();
  EXPECT_LT(t(), 0.25 + kFrame * cutscene::kSlowScale * 1.01);
  // The fire climbs in the world at one unit per second of game time until it passes the
  // stage's height 1.57, then rests where the script puts it, for good.
  const float y0 = fire_->transform().position().y;
  const double t0 = t();
  step();
  EXPECT_NEAR(fire_->transform().position().y - y0, (t() - t0), 1e-4);
  while (t() < 7) {
    step();
    ASSERT_LE(fire_->transform().local_position().y, cutscene::kFireTop + 1e-6) << t();
    const gw::Color c = tint();
    const float v = cutscene::logo_level(t());
    ASSERT_FLOAT_EQ(c.r, v);
    ASSERT_EQ(c.r, c.g);
    ASSERT_EQ(c.r, c.b);
    ASSERT_GE(c.r, 0);
    ASSERT_LE(c.r, 1) << "never above white";
  }
  const gw::Vec3 rest = fire_->transform().local_position();
  EXPECT_FLOAT_EQ(rest.x, -0.47f);
  EXPECT_FLOAT_EQ(rest.y, 1.57f);
  EXPECT_FLOAT_EQ(rest.z, 1.3f);
  EXPECT_EQ(tint().r, 1);
  EXPECT_FLOAT_EQ(scale(), cutscene::kFastScale) << "the script itself never restores the pace";
  EXPECT_NEAR(player_->transform().position().x, cutscene::player_position(t()).x, 1e-3);
}

// The intro scene as the program builds it, stepped until it asks for the next scene.
class IntroScene : public ::testing::Test {
 protected:
  IntroScene() : engine_(gw::scripted_config()) {
    engine_.log().set_quiet(true);
    content::build_scene(engine_, "intro");
  }
  game::intro_handover& handover() {
    return *engine_.scene().find("intro")->get_component<game::intro_handover>();
  }
  // Steps without input until the scene asks for another one or `frames` have run; the frames run.
  int run(int frames) {
    for (int f = 1; f <= frames; ++f) {
      engine_.input().begin_frame();
      engine_.step(kFrame);
      if (!engine_.app().requested_scene().empty()) return f;
    }
    return frames;
  }
  gw::Engine engine_;
};

TEST_F(IntroScene, HandsOverOnATapAKeyOrAfterTheLogoAtTheNormalPace) {
  // By itself: a while after the logo is bright, in scene time at 1.35 after the slow start.
  const double end = handover().end_time();
  EXPECT_NEAR(end, 1.85 / 0.35 + handover().hold_seconds, 1e-6);
  const int frames = run(2000);
  EXPECT_EQ(engine_.app().requested_scene(), "game");
  EXPECT_GE(engine_.time().scene_time(), end);
  EXPECT_LT(engine_.time().scene_time(), end + kFrame * cutscene::kFastScale * 1.01);
  EXPECT_GT(frames, 140) << "not before the slow motion is over";
  EXPECT_FLOAT_EQ(engine_.time().time_scale(), 1) << "the hand-over restores the pace";
}

TEST(IntroHandover, ATapOrAKeyEndsItAtOnceEvenInTheSlowMotion) {
  for (bool key : {false, true}) {
    gw::Engine engine(gw::scripted_config());
    engine.log().set_quiet(true);
    content::build_scene(engine, "intro");
    for (int f = 1; f <= 30; ++f) {
      engine.input().begin_frame();
      if (f == 30) key ? engine.input().key_press(gw::keys::kEscape) : engine.input().press(0);
      engine.step(kFrame);
      ASSERT_EQ(engine.app().requested_scene().empty(), f < 30) << "frame " << f;
    }
    EXPECT_EQ(engine.app().requested_scene(), "game") << (key ? "key" : "tap");
    EXPECT_FLOAT_EQ(engine.time().time_scale(), 1) << "slow motion or not, the pace is back";
  }
}

// Its sound plays from the first frame, as long as the intro lasts, and is silent when the player
// has turned sound off.
TEST(IntroSound, PlaysFromTheStartUnlessSoundIsOff) {
  for (bool sound_on : {true, false}) {
    gw::Engine engine(gw::scripted_config());
    engine.log().set_quiet(true);
    if (!sound_on) game::stored::save_switch(engine.settings(), game::stored::kSound, false);
    content::build_scene(engine, "intro");
    engine.step(kFrame);
    auto* source = engine.scene().find("intro")->get_component<gw::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->is_playing());
    ASSERT_TRUE(source->clip);
    EXPECT_GT(source->clip->length(), 8.0f) << "it lasts until the logo has shone a while";
    EXPECT_EQ(source->volume > 0, sound_on);
  }
}

TEST(IntroSwitch, TheFirstLaunchPlaysItLaterOnesOnlyWhenChosen) {
  namespace stored = game::stored;
  gw::MemorySettingsStore s;
  EXPECT_TRUE(stored::switch_on(s, stored::kIntro)) << "a first launch opens on the intro";
  stored::note_intro_shown(s);
  EXPECT_FALSE(stored::switch_on(s, stored::kIntro)) << "the next launch skips it";
  stored::save_switch(s, stored::kIntro, true);  // the player turns it back on
  stored::note_intro_shown(s);
  EXPECT_TRUE(stored::switch_on(s, stored::kIntro)) << "the player's choice stays";
}

}  // namespace
