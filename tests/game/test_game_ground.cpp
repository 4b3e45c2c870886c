// Ground planes, zones and the path: when a plane moves ahead, how zones end and pick their
// colours, where the path may run, and how the centre line is looked up.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "tests/game/game_fixture.h"

namespace {

using game_test::GameScene;
using game_test::test_zone_colors;

// The bike at `x`, plane 0 at `plane_x`, plane 1 far ahead so that only plane 0 can move.
void place(GameScene& s, float x, float plane_x) {
  s.game().player->transform().set_position({x, 0, 0});
  s.plane(0).transform().set_position({plane_x, 0, 0});
  s.plane(1).transform().set_position({x + 100, 0, 0});
}

TEST(GameGround, APlaneMovesAheadOnlyWhenMoreThan17Behind) {
  struct Case {
    float behind;
    bool moves;
  } cases[] = {{16.0f, false}, {17.0f, false}, {17.01f, true}, {30.0f, true}};
  for (const auto& c : cases) {
    GameScene s;
    s.launch();
    place(s, 50, 50 - c.behind);
    s.game().GO_timer = 0;
    s.game().control_gr_planes();
    float x = s.plane(0).transform().position().x;
    EXPECT_FLOAT_EQ(x, c.moves ? 50 - c.behind + 40 : 50 - c.behind) << "behind " << c.behind;
    EXPECT_EQ(s.game().GO_timer, c.moves ? 1 : 0) << "behind " << c.behind;
    if (c.moves) {
      EXPECT_EQ(s.game().GO_obj.get(), &s.plane(0));
    }
  }
}

TEST(GameGround, RecyclingClearsThePlaneAndLays20PiecesAcrossIt) {
  GameScene s;
  s.launch();
  auto& g = s.game();
  gw::ObjRef decor = s.scene().create("decor", &s.plane(0));  // freed with the plane's clearing
  place(s, 50, 20);
  const int first = g.path_cur;
  g.control_gr_planes();
  s.frame();  // destruction takes effect at the end of the frame
  EXPECT_FALSE(decor) << "destroyed";
  EXPECT_EQ(g.path_cur, (first + 20) % 40);
  for (int i = 0; i < 20; ++i) {
    gw::Vec3 p = g.paths[(first + i) % 40]->transform().position();
    EXPECT_FLOAT_EQ(p.x, 60.0f - 10 + i) << "piece " << i;
  }
}

// One recycle from a given zone state; every case checks what the zone bookkeeping becomes.
TEST(GameGround, ZoneEndsAndColourIndices) {
  struct Case {
    const char* what;
    int part, to_boss, cur, next;
    int want_part, want_to_boss, want_cur, want_old, want_zones_added;
  } cases[] = {
      {"middle of a zone", 2, 2, 1, 3, 3, 2, 1, 1, 0},
      {"last plane ends the zone", 4, 2, 1, 3, 0, 1, 3, 1, 1},
      {"a tie moves the colour up by one", 4, 2, 2, 2, 0, 1, 3, 2, 1},
      {"a tie at 4 wraps to 0", 4, 2, 4, 4, 0, 1, 0, 4, 1},
      {"a boss zone holds its plane counter at 2", 2, 0, 1, 3, 2, 0, 1, 1, 0},
      {"a boss zone on its fifth plane still does not end", 4, -1, 1, 3, 2, -1, 1, 1, 0},
  };
  for (const auto& c : cases) {
    GameScene s;
    s.launch();
    auto& g = s.game();
    g._cur_zone_part = c.part;
    g.to_boss = c.to_boss;
    g._cur_zone = c.cur;
    g._old_zone = 0;
    g._next_zone = c.next;
    int zones = g.stat_cur_zones;
    int hearts = g.to_heart;
    place(s, 50, 20);
    g.control_gr_planes();
    EXPECT_EQ(g._cur_zone_part, c.want_part) << c.what;
    EXPECT_EQ(g.to_boss, c.want_to_boss) << c.what;
    EXPECT_EQ(g._cur_zone, c.want_cur) << c.what;
    if (c.want_zones_added) {
      EXPECT_EQ(g._old_zone, c.want_old) << c.what;
    }
    EXPECT_EQ(g.stat_cur_zones, zones + c.want_zones_added) << c.what;
    EXPECT_EQ(g.to_heart, hearts + c.want_zones_added) << c.what;
    // The first plane of a zone blends from the old colour; the others carry the zone's.
    auto colors = test_zone_colors();
    EXPECT_EQ(s.color2(0), colors[g._cur_zone]) << c.what;
    EXPECT_EQ(s.color1(0), colors[g._cur_zone_part == 0 ? g._old_zone : g._cur_zone]) << c.what;
  }
}

TEST(GameGround, ABossZoneBeginsWithTheWideCorridorAndItsLabel) {
  GameScene s;
  s.launch();
  auto& g = s.game();
  g._cur_zone_part = 4;
  g.to_boss = 1;
  g.stat_cur_zones = 1;
  place(s, 50, 20);
  g.control_gr_planes();
  EXPECT_EQ(g.to_boss, 0);
  EXPECT_FLOAT_EQ(g.Set_lava_border, 6.0f) << "not drawn at random in a boss zone";
  EXPECT_FLOAT_EQ(g.lava_timer, 2.0f);
  EXPECT_EQ(s.label_text(), "ZONE 2\nBOSS 1");
  EXPECT_EQ(g.gr_number->transform().position(), s.plane(0).transform().position());
}

TEST(GameGround, ZonesAlwaysChangeColourAndCorridorWidthsComeFromTheThreeChoices) {
  GameScene s(11);
  s.launch();
  auto& g = s.game();
  g.boss_dist = 1000;
  g.to_boss = 1000;
  g._cur_zone_part = 0;  // the launch already moved one plane ahead
  float x = 0;
  std::set<float> widths, turns;
  std::set<int> steps;
  for (int zone = 0; zone < 150; ++zone) {
    float yaw = g.cam2ang;
    int before = g._cur_zone;
    for (int plane = 0; plane < g.zone_length; ++plane) {
      x += 40;
      place(s, x, x - 20);
      g.control_gr_planes();
    }
    widths.insert(g.Set_lava_border);
    turns.insert(g.cam2ang - yaw);
    steps.insert((g._cur_zone - before + 5) % 5);
    ASSERT_EQ(g._cur_zone_part, 0);
    EXPECT_NE(g._cur_zone, g._old_zone);
    EXPECT_GE(g._cur_zone, 0);
    EXPECT_LE(g._cur_zone, 4);
    EXPECT_GE(g._next_zone, 0);
    EXPECT_LE(g._next_zone, 4);
    float w = g.Set_lava_border;
    EXPECT_TRUE(w == 2.4f || w == 4.2f || w == 6.0f) << w;
    EXPECT_TRUE(g.cam2ang == 0 || std::fmod(std::fabs(g.cam2ang), 90.0f) == 0) << g.cam2ang;
  }
  EXPECT_EQ(g.stat_cur_zones, 150);
  // Every choice of each draw comes up: both ends of each range are included.
  EXPECT_EQ(widths, (std::set<float>{2.4f, 4.2f, 6.0f}));
  EXPECT_EQ(turns, (std::set<float>{-90, 0, 90}));
  EXPECT_EQ(steps, (std::set<int>{1, 2, 3}));
}

TEST(GameGround, AfterABossIsBeatenTheZoneEndsThreePlanesLater) {
  GameScene s;
  s.launch();
  auto& g = s.game();
  g.to_boss = 0;  // in a boss zone
  g._cur_zone_part = 2;
  int zones = g.stat_cur_zones;
  float x = 0;
  auto recycle = [&] {
    x += 40;
    place(s, x, x - 20);
    g.control_gr_planes();
  };
  for (int i = 0; i < 4; ++i) recycle();
  EXPECT_EQ(g._cur_zone_part, 2) << "held while the boss lives";
  EXPECT_EQ(g.stat_cur_zones, zones);
  g.to_boss = g.boss_dist;  // beaten
  int planes = 0;
  while (g.stat_cur_zones == zones && planes < 10) {
    recycle();
    ++planes;
  }
  EXPECT_EQ(planes, g.zone_length - 2);
  EXPECT_EQ(g._cur_zone_part, 0);
}

TEST(GameGround, WithTurnsSwitchedOffTheCameraTargetNeverChanges) {
  GameScene s(5);
  s.launch([](game::GAME& g) { g.turn_cam_on = false; });
  auto& g = s.game();
  for (int i = 0; i < 100; ++i) {
    place(s, 40.0f * (i + 1), 40.0f * (i + 1) - 20);
    g.control_gr_planes();
  }
  EXPECT_EQ(g.cam2ang, 90.0f);
  EXPECT_EQ(g.turn_timer, 0.0f);
}

// The path keeps a slope of at most one across per unit along, turns back within 1.5 of the
// corridor's edge (so it never comes closer than 0.5), and its yaw shows its slope.
TEST(GameGround, PathStaysInsideTheCorridor) {
  for (float border : {2.4f, 4.2f, 6.0f}) {
    GameScene s(17);
    s.launch();
    auto& g = s.game();
    g.Set_lava_border = border;
    float prev_z = g.path_z;
    for (int plane = 0; plane < 200; ++plane) {
      gw::GameObject& p = s.plane(plane % 2);
      p.transform().set_position({20.0f * plane, 0, 0});
      int first = g.path_cur;
      g.update_path(p);
      for (int i = 0; i < 20; ++i) {
        gw::Transform& t = g.paths[(first + i) % 40]->transform();
        float z = t.position().z;
        ASSERT_LE(std::fabs(z), border - 0.5f + 1e-4f) << "border " << border;
        float dz = z - prev_z;
        ASSERT_LE(std::fabs(dz), 1.0f + 1e-5f);
        float yaw = t.euler_angles().y;
        if (yaw > 180) yaw -= 360;
        ASSERT_NEAR(yaw, -45 * dz, 1e-2f);
        prev_z = z;
      }
    }
  }
}

TEST(GameGround, OnThePlaneOfACameraTurnThePathHeadsForTheMiddle) {
  GameScene s;
  s.launch();
  auto& g = s.game();
  g.Set_lava_border = 6;
  g.path_z = 4;
  g.path_minus = 1;
  g.path_minus_go = 1;
  g.turn_timer = 6;
  s.plane(0).transform().set_position({100, 0, 0});
  g.update_path(s.plane(0));
  EXPECT_LT(std::fabs(g.path_z), 1.0f);
}

TEST(GameGround, CentreLineLookups) {
  GameScene s;
  s.launch();
  auto& g = s.game();
  for (auto& p : g.paths) p->transform().set_position({-100, 0, 0});  // nothing laid
  EXPECT_EQ(g.find_z_path(0), 0.0f);
  s.put_piece(3, 6, 3.0f);
  s.put_piece(7, 5, 1.0f);
  s.put_piece(9, 8, -2.0f);
  struct Case {
    float x, z;
  } cases[] = {
      {5.0f, 1.0f},    // exactly on a piece
      {6.0f, 3.0f},    //
      {5.5f, 3.0f},    // between two: the lower slot wins, not the nearer
      {5.2f, 3.0f},    // still within 1 of the lower slot's piece
      {4.1f, 1.0f},    // within 1 of one piece only
      {8.99f, -2.0f},  //
      {10.0f, 0.0f},   // nothing within 1
      {500.0f, 0.0f},  // far ahead of the track
  };
  for (const auto& c : cases) EXPECT_EQ(g.find_z_path(c.x), c.z) << "x " << c.x;

  // The interpolating variant: between the piece at x and the one at x + 1.
  EXPECT_FLOAT_EQ(g.find_z_path_spline(5.25f), 1.0f + (3.0f - 1.0f) * 0.25f);
  EXPECT_FLOAT_EQ(g.find_z_path_spline(5.0f), 1.0f);
  EXPECT_FLOAT_EQ(g.find_z_path_spline(20.0f), 0.0f);
}

}  // namespace
