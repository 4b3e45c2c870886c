// Rebuilding a run in place: a launch at a saved checkpoint, the counters a checkpoint implies,
// and the rebuild after a game over.
#include <gtest/gtest.h>

#include <set>

#include "tests/game/game_fixture.h"

namespace {

using game_test::GameScene;
using game_test::test_zone_colors;

TEST(GameRestart, ALaunchWithACheckpointShowsItsZoneFromTheFirstFrame) {
  GameScene s;
  s.store().set_int("checkpoint_zone", 7);
  s.store().set_int("checkpoint_type", 1);
  s.launch();
  auto& g = s.game();
  EXPECT_EQ(g.stat_cur_zones, 7);
  EXPECT_EQ(g._cur_zone, 1);
  EXPECT_EQ(g._old_zone, 1);
  EXPECT_EQ(g.started_zone, 7);
  EXPECT_FALSE(g.start_from_start_mode);
  EXPECT_EQ(s.label_text(), "ZONE 7");
  EXPECT_FLOAT_EQ(g.gr_number->transform().position().x, 2.0f) << "just ahead of the bike";
  // The bike waits at the origin, standing still.
  EXPECT_EQ(g.player->transform().position(), gw::Vec3(0, 0, 0));
  EXPECT_TRUE(s.bike().stay);
  EXPECT_TRUE(s.bike().rides);
  EXPECT_EQ(s.bike().speed, 0.0f);
  EXPECT_EQ(g.cam2ang, 90.0f) << "the launch keeps the camera's yaw";
  // Both planes in the checkpoint's colour; the rear one moved ahead in that first frame.
  EXPECT_EQ(s.color2(0), test_zone_colors()[1]);
  EXPECT_FLOAT_EQ(s.plane(1).transform().position().x, 20.0f);
  EXPECT_FLOAT_EQ(g.lava_border, 4.2f);
}

TEST(GameRestart, CountersACheckpointImplies) {
  struct Case {
    int zone;
    int boss, b_count, to_boss;
    const char* label;
  } cases[] = {
      // boss_dist 3: every zone count with remainder 2 is a boss zone.
      {1, 0, 3, 1, "ZONE 1"},    {5, 1, 4, 0, "ZONE 5\nBOSS 2"},
      {7, 2, 5, 1, "ZONE 7"},    {23, 7, 10, 0, "ZONE 23\nBOSS 8"},
      {24, 8, 10, 2, "ZONE 24"}, {40, 13, 10, 1, "ZONE 40"},
  };
  for (const auto& c : cases) {
    GameScene s;
    s.store().set_int("checkpoint_zone", c.zone);
    s.store().set_int("checkpoint_type", 2);
    s.launch([](game::GAME& g) { g.boss_source = g.shop.skin[0].go; });
    auto& g = s.game();
    EXPECT_EQ(g.stat_cur_boss, c.boss) << c.zone;
    EXPECT_EQ(static_cast<bool>(g.boss), c.to_boss <= 0)
        << c.zone << ": the boss waits on the plane recycled in the first frame";
    EXPECT_EQ(g.boss_b_count, c.b_count) << c.zone;
    EXPECT_EQ(g.to_boss, c.to_boss) << c.zone;
    EXPECT_EQ(s.label_text(), c.label) << c.zone;
    if (c.to_boss <= 0) {
      EXPECT_EQ(g._cur_zone_part, 2) << "held in the boss zone";
    }
  }
}

TEST(GameRestart, TestBossModeStartsEveryRunInABossZone) {
  GameScene s;
  s.launch([](game::GAME& g) { g.test_boss_mode = true; });
  auto& g = s.game();
  EXPECT_EQ(g.to_boss, 1);
  g.game_restart_checkpoint(false);
  EXPECT_EQ(g.to_boss, 1);
  EXPECT_EQ(g._cur_zone_part, 2);
}

// The draws of the start-up and the rebuilds, over many seeds: each reaches both ends of its
// range and nothing outside it. With a heart every zone the range of the first heart's distance
// is empty and its lower end, 1, is the only answer.
TEST(GameRestart, StartAndRebuildDrawsCoverTheirRanges) {
  struct Case {
    int heart_dist;
    std::set<int> to_heart;
  } cases[] = {{1, {1}}, {2, {1}}, {4, {1, 2, 3}}};
  for (const auto& c : cases) {
    std::set<int> hearts, next_steps, rebuilt_hearts;
    std::set<float> yaw_steps;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
      GameScene s(seed);
      s.launch([&](game::GAME& g) { g.heart_dist = c.heart_dist; });
      auto& g = s.game();
      hearts.insert(g.to_heart);
      next_steps.insert((g._next_zone - g._cur_zone + 5) % 5);
      float yaw = g.cam2ang;
      g.game_restart_checkpoint(false);
      rebuilt_hearts.insert(g.to_heart);
      yaw_steps.insert(g.cam2ang - yaw);
      EXPECT_EQ(g.cam_ang, g.cam2ang);
    }
    EXPECT_EQ(hearts, c.to_heart) << "heart_dist " << c.heart_dist;
    EXPECT_EQ(rebuilt_hearts, c.to_heart) << "heart_dist " << c.heart_dist;
    EXPECT_EQ(next_steps, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(yaw_steps, (std::set<float>{0, 90, 180, 270}));
  }
}

// A run that went somewhere, crashed, and has no spare life: a tap after a second starts the
// fade, and when the fade covers the view the run is rebuilt from the first zone.
TEST(GameRestart, TheRebuildAfterAGameOver) {
  GameScene s(9);
  s.launch([](game::GAME& g) { g.boss_source = g.shop.skin[0].go; });
  auto& g = s.game();
  s.tap();  // ride
  // Somewhere down the track, in a boss fight, with a wide corridor.
  g.stat_cur_zones = 11;
  g.stat_cur_score = 30;
  g._cur_zone = 4;
  g._old_zone = 2;
  g.to_boss = 0;
  g.Set_lava_border = 6;
  g.lava_border = 5.5f;
  g.boss = s.scene().instantiate(*g.boss_source, {90, 0, 0}, gw::Quat::identity());
  // Watched through weak references: what the rebuild destroys is freed at the end of the frame.
  gw::ObjRef boss_rider = g.boss->get_component<game::motobike>()->rider;
  boss_rider->set_parent(nullptr);  // thrown off its bike
  gw::ObjRef debris = s.scene().create("debris", &s.plane(0));
  for (auto& p : g.paths) p->transform().set_position({100, 0, 1});
  g.player->transform().set_position({10, 0, 3});
  s.bike().rides = false;  // crash
  s.frames(70);
  s.tap();
  ASSERT_NEAR(s.fade().transform().local_position().y, -20.0f, 1e-4f);
  // The fade rises; the rebuild happens when it reaches the middle.
  int guard = 0;
  while (g.stat_cur_zones != 0 && guard++ < 60) s.frame();
  ASSERT_EQ(g.stat_cur_zones, 0);
  EXPECT_EQ(g._cur_zone, 3);
  EXPECT_EQ(g._old_zone, 3);
  EXPECT_EQ(g.to_boss, g.boss_dist - 1);
  EXPECT_EQ(g.stat_cur_score, 0);
  EXPECT_FLOAT_EQ(g.lava_border, 4.2f);
  EXPECT_FLOAT_EQ(g.Set_lava_border, 4.2f);
  EXPECT_FLOAT_EQ(g.restart, -0.1f);
  EXPECT_EQ(g.life4late_ad, 0);
  EXPECT_FALSE(g.boss);
  s.frame();
  EXPECT_FALSE(boss_rider) << "the boss goes with its thrown rider";
  EXPECT_FALSE(debris) << "destroyed";
  // The bike is back on its wheels at the start line, the label out of sight behind it.
  EXPECT_TRUE(s.bike().rides);
  EXPECT_TRUE(s.bike().stay);
  EXPECT_LT(g.gr_number->transform().position().x, g.player->transform().position().x - 20);
  EXPECT_EQ(s.color2(0), test_zone_colors()[3]);
  // The camera jumped to one of four yaws, eased and target alike.
  EXPECT_EQ(g.cam_ang, g.cam2ang);
  EXPECT_EQ(g.cam_ang_go, g.cam2ang);
  // Pieces not yet laid again wait out of sight.
  int parked = 0;
  for (auto& p : g.paths) parked += p->transform().position().x == -100.0f;
  EXPECT_GE(parked, 20);
  // The next tap starts the new run.
  s.frames(40);
  s.tap();
  EXPECT_FALSE(s.bike().stay);
}

}  // namespace
