// The frame loop's own steps: the screen fade, the player step's taps and lives, and the
// scheduler that fills a recycled plane.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/game_fixture.h"

namespace {

using game_test::GameScene;

float fade_y(GameScene& s) { return s.fade().transform().local_position().y; }
void set_fade(GameScene& s, float x, float y) {
  s.fade().transform().set_local_position({x, y, 1.5f});
}

TEST(GameFade, OneStep) {
  struct Case {
    float x, y;
    bool busy, active;
    float want_x, want_y;
  } cases[] = {
      {0, 25, false, false, 0, 25},           // hidden: nothing moves
      {0, 20, false, false, 0, 20},           // 20 counts as hidden
      {0, -20, true, true, 0.15f, -19.325f},  // rising to cover; shakes to +0.15 from 0
      {0.15f, 10, true, true, -0.15f, 10.675f},
      {-0.15f, 19.9f, true, true, 0.15f, 20.575f},
  };
  for (const auto& c : cases) {
    GameScene s;
    s.launch();
    set_fade(s, c.x, c.y);
    s.game().busy = false;
    s.game().fon_timer = 0;
    s.game().control_fon();
    EXPECT_EQ(s.game().busy, c.busy) << "y " << c.y;
    EXPECT_EQ(s.fade().active_self(), c.active) << "y " << c.y;
    EXPECT_NEAR(s.fade().transform().local_position().x, c.want_x, 1e-5f) << "y " << c.y;
    EXPECT_NEAR(fade_y(s), c.want_y, 1e-4f) << "y " << c.y;
  }
}

TEST(GameFade, FromTheBottomItRebuildsAfter24StepsAndLeaves24StepsLater) {
  GameScene s;
  s.launch();
  s.game().stat_cur_zones = 9;  // the rebuild puts the count back
  set_fade(s, 0, -20);
  int frames = 0;
  while (s.game().stat_cur_zones == 9 && frames < 100) {
    s.frame();
    ++frames;
  }
  EXPECT_EQ(frames, 25) << "24 steps up, the rebuild in the next frame";
  EXPECT_EQ(s.game().stat_cur_zones, 0);
  EXPECT_NEAR(fade_y(s), 4.1f + 0.675f, 1e-4f) << "jumps past the middle, then steps on";
  int more = 0;
  while (s.fade().active_self() && more < 100) {
    s.frame();
    ++more;
  }
  EXPECT_EQ(more, 24) << "23 more steps reach 20, the next frame hides it";
}

TEST(GameFade, AtHalfTheFrameTimeItStepsEveryOtherFrame) {
  GameScene s;
  s.launch();
  set_fade(s, 0, 5);
  s.game().fon_timer = 0;
  int steps = 0;
  float y = fade_y(s);
  for (int i = 0; i < 10; ++i) {
    s.engine().input().begin_frame();
    s.engine().step(1.0f / 120.0f);
    if (fade_y(s) != y) ++steps;
    y = fade_y(s);
  }
  EXPECT_EQ(steps, 5);
}

TEST(GamePlayer, TheFirstTapStartsTheRideAndSwingsTheHeading) {
  GameScene s;
  s.launch();
  auto& m = s.bike();
  ASSERT_TRUE(m.rides);
  ASSERT_TRUE(m.stay);
  s.tap();
  EXPECT_FALSE(m.stay);
  EXPECT_EQ(m.move_to_angle, 135.0f);
  EXPECT_FLOAT_EQ(s.game().restart, -0.1f);
  // The turn click, then the start sound, each through the next pool voice.
  auto& pool = s.game().audio_src;
  EXPECT_EQ(pool[1]->clip, s.game().snd.s_turn_angle);
  EXPECT_FLOAT_EQ(pool[1]->volume, 0.35f);
  EXPECT_EQ(pool[2]->clip, s.game().snd.s_start_game);
  EXPECT_FLOAT_EQ(pool[2]->volume, 0.25f);
}

TEST(GamePlayer, ABusyFrameIgnoresTheTap) {
  GameScene s;
  s.launch();
  set_fade(s, 0, 10);  // the fade keeps the controller busy
  s.tap();
  EXPECT_TRUE(s.bike().stay);
  EXPECT_EQ(s.bike().move_to_angle, 45.0f);
}

TEST(GamePlayer, ATapOnTheLeftHalfAtACheckpointStartsFromTheFirstZone) {
  struct Case {
    int checkpoint;
    float x;
    int want_zones;
    bool from_start;
  } cases[] = {
      {7, 0.25f, 0, true},   // left half: back to zone 0
      {7, 0.75f, 7, false},  // right half: the checkpoint stays
      {0, 0.25f, 0, false},  // no checkpoint: an ordinary start
  };
  for (const auto& c : cases) {
    GameScene s;
    s.store().set_int("checkpoint_zone", c.checkpoint);
    s.store().set_int("checkpoint_type", 1);
    s.launch();
    s.tap(c.x);
    EXPECT_EQ(s.game().stat_cur_zones, c.want_zones) << c.checkpoint << " at " << c.x;
    EXPECT_EQ(s.game().start_from_start_mode, c.from_start) << c.checkpoint << " at " << c.x;
    if (c.from_start) {
      EXPECT_EQ(s.game()._cur_zone, 3);
      EXPECT_FLOAT_EQ(s.game().rfst, 0.25f);
    }
    EXPECT_FALSE(s.bike().stay);
  }
}

// A crashed bike: the tap is ignored for a second, then it spends a heart or starts the fade.
class Crashed : public ::testing::Test {
 protected:
  void SetUp() override {
    s.launch();
    s.tap();  // ride
    s.bike().rides = false;
    s.bike().stay = false;
  }
  GameScene s;
};

TEST_F(Crashed, ATapInTheFirstSecondDoesNothing) {
  auto* heart = s.scene().create("heart");
  s.game().player_hearts.push_back(heart);
  s.frames(50);
  s.tap();
  EXPECT_FALSE(s.bike().rides);
  EXPECT_EQ(s.game().player_hearts.size(), 1u);
  EXPECT_FALSE(s.fade().active_self());
}

// The objects it clears are watched through weak references: a destroyed object is freed at the
// end of its frame, so a raw pointer to it must not be read afterwards.
TEST_F(Crashed, WithASpareLifeATapRevivesTheBikeAndClearsTheRespawnPoint) {
  gw::ObjRef heart = s.scene().create("heart");
  s.game().player_hearts.push_back(heart);
  // Lay a path so the respawn has a centre line, and obstacles around where it will land.
  s.plane(0).transform().set_position({0, 0, 0});
  s.game().update_path(s.plane(0));
  gw::ObjRef rock = s.scene().create("rock", &s.plane(0));
  gw::ObjRef skelet = s.scene().create("skelet(Clone)", &s.plane(0));
  gw::ObjRef far = s.scene().create("far", &s.plane(0));
  far->transform().set_position({30, 0, 0});
  s.bike().object().transform().set_position({0.5f, 0, 0});
  float z = s.game().find_z_path(0);
  rock->transform().set_position({1, 0, z});
  skelet->transform().set_position({1, 0, z});
  s.frames(70);
  s.tap();
  s.frame();
  EXPECT_TRUE(s.bike().rides);
  EXPECT_TRUE(s.game().player_hearts.empty());
  EXPECT_FALSE(heart) << "destroyed";
  EXPECT_EQ(s.bike().hearts_trail.get(), s.game().hearts_trail.get());
  EXPECT_FALSE(rock) << "destroyed";
  EXPECT_TRUE(skelet) << "what the bike picks up stays";
  EXPECT_TRUE(far);
  // The burst is set to 750 by the tap and dies down by 150 a frame, the tap's frame included.
  EXPECT_FLOAT_EQ(s.game().cam_hearts->get_component<gw::ParticleEmitter>()->emission_rate,
                  750.0f - 2 * 150.0f);
}

TEST_F(Crashed, WithoutASpareLifeATapAfterASecondStartsTheFade) {
  s.frames(70);
  s.tap();
  EXPECT_NEAR(fade_y(s), -20.0f, 1e-5f) << "set by the tap, moved from the next frame";
  EXPECT_TRUE(s.game().busy);
  EXPECT_EQ(s.game().audio_src[s.game().cur_audio_src]->clip, s.game().snd.s_menubtn);
}

TEST(GamePlayer, AnyTapAcknowledgesAFinishedCameraTurn) {
  GameScene s;
  s.launch();
  s.tap();
  s.game().turn_timer = 1;
  s.game().sign_alarm->set_active(true);
  s.tap();
  EXPECT_EQ(s.game().turn_timer, 0.0f);
  EXPECT_FALSE(s.game().sign_alarm->active_self());
}

TEST(GamePlayer, AnInvulnerableBikeIsSteeredOffTheLava) {
  GameScene s;
  s.launch([](game::GAME& g) { g.god_on = true; });
  s.tap();
  s.bike().object().transform().set_position({5, 0, -3.5f});
  s.frame();
  EXPECT_EQ(s.bike().move_to_angle, 45.0f);
  EXPECT_TRUE(s.bike().god);
  s.bike().object().transform().set_position({6, 0, 3.5f});
  s.frame();
  EXPECT_EQ(s.bike().move_to_angle, 135.0f);
}

TEST(GameSchedule, TheBossIsPlacedOnTheFirstFrameOfARecycledPlaneOutsideATurn) {
  struct Case {
    int to_boss;
    float turn_timer;
    bool boss;
  } cases[] = {{0, 0, true}, {-1, 4.4f, true}, {0, 4.5f, false}, {1, 0, false}};
  for (const auto& c : cases) {
    GameScene s;
    s.launch([](game::GAME& g) { g.boss_source = g.shop.skin[0].go; });
    auto& g = s.game();
    g.to_boss = c.to_boss;
    g.turn_timer = c.turn_timer;
    g.GO_obj = &s.plane(0);
    g.GO_timer = 1;
    g.GO_updater();
    EXPECT_EQ(static_cast<bool>(g.boss), c.boss) << c.to_boss << " " << c.turn_timer;
    EXPECT_EQ(g.GO_timer, 2) << "counts on, even in a skipped frame";
    if (c.boss) {
      EXPECT_TRUE(g.boss->get_component<game::motobike>()->god);
    }
  }
}

TEST(GameSchedule, NothingToFillLeavesTheCounter) {
  GameScene s;
  s.launch();
  s.game().GO_timer = 0;
  s.game().GO_updater();
  EXPECT_EQ(s.game().GO_timer, 0);
}

TEST(GameSound, ThePoolRotatesAndPitchedEffectsKeepTheBaseLoudness) {
  GameScene s;
  s.launch();
  auto& g = s.game();
  g.cur_audio_src = 0;
  g.volume = 0;  // sound off: effects still start, silently
  g.s_play(g.snd.s_use_heart);
  EXPECT_EQ(g.cur_audio_src, 1) << "the first effect takes the second voice";
  EXPECT_TRUE(g.audio_src[1]->is_playing());
  EXPECT_EQ(g.audio_src[1]->volume, 0.0f);
  g.volume = 1;
  g.s_play_pitch(g.snd.s_turn_angle, 1.5f);
  g.s_play(g.snd.s_menubtn);
  EXPECT_EQ(g.cur_audio_src, 0) << "wraps after the last voice";
  EXPECT_FLOAT_EQ(g.audio_src[2]->pitch, 1.5f);
  EXPECT_FLOAT_EQ(g.audio_src[2]->volume, 0.8f) << "no per-clip loudness at a set pitch";
  EXPECT_FLOAT_EQ(g.audio_src[0]->volume, 0.8f);
  g.audio_src.clear();
  g.s_play(g.snd.s_menubtn);  // no pool: silent, no crash
}

}  // namespace

namespace {

TEST(GamePointer, MotionIsTrackedOnThePlane25UnitsInFrontOfTheCamera) {
  game_test::GameScene s;
  s.launch();
  auto* cam = gw::main_camera(s.scene());
  ASSERT_NE(cam, nullptr);
  auto& in = s.engine().input();
  in.move_pointer({100, 200});
  s.frame();
  gw::Vec3 a = cam->screen_to_world_point({100, 200, 25});
  EXPECT_EQ(s.game().OldCMP, a);
  in.move_pointer({300, 250});
  s.frame();
  gw::Vec3 b = cam->screen_to_world_point({300, 250, 25});
  EXPECT_EQ(s.game().OldCMP, b);
  EXPECT_NEAR(s.game().DeltaCMP.x, (b - a).x, 1e-4f);
  EXPECT_NEAR(s.game().DeltaCMP.y, (b - a).y, 1e-4f);
  EXPECT_NEAR(s.game().DeltaCMP.z, (b - a).z, 1e-4f);
  EXPECT_NEAR(gw::distance(a, cam->object().transform().position()), 25, 10) << "in front";
}

}  // namespace
