// Bombs: the blast radii by target and kind, the trigger along the track only, a thrown bomb
// that cannot step over its boss at long frame times, the big head's two hits, a spent bomb that
// stays spent, the marker over a bomb to pick up, and the player's carrying rules in the full
// game: the held bomb that goes off after 4 seconds, the first-second tap guard and the throw's
// heading.
#include <gtest/gtest.h>

#include <cmath>

#include "content/template_boss.h"
#include "enemies/bomb_arrow.h"
#include "fight_fixture.h"
#include "game_fixture.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace {

using fight_test::FightWorld;

bool active(const gw::ObjRef& o) { return o && o->active_self(); }

// The radius is set by the bomb's target, not by who is caught: a thrown bomb catches the
// player too, with its own larger radius.
TEST(BombBlast, RadiusByTargetAndKind) {
  struct Case {
    const char* what;
    bool thrown;
    bool mega;
    float distance;  // from the bomb to the player's bike
    bool caught;
  };
  const Case cases[] = {
      {"armed, inside", false, false, 0.95f, true},
      {"armed, outside", false, false, 1.05f, false},
      {"armed mega, inside", false, true, 1.7f, true},
      {"armed mega, outside", false, true, 1.8f, false},
      {"thrown, inside", true, false, 1.45f, true},
      {"thrown, outside", true, false, 1.55f, false},
      {"thrown mega, inside", true, true, 2.6f, true},
      {"thrown mega, outside", true, true, 2.65f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FightWorld f;
    game::motobike* boss = f.add_boss({30, 0, 0}, false);
    gw::GameObject* target = c.thrown ? &boss->object() : &f.player->object();
    game::bomb* b = f.lay_bomb({c.distance, 0, 0}, target);
    b->megabomb = c.mega;
    f.w.step();  // first run; too far along the track to go off
    ASSERT_FALSE(b->spent());
    b->transform().set_position({c.distance, 0, 0});
    b->_bang();
    EXPECT_TRUE(b->spent());
    EXPECT_EQ(f.player->rides, !c.caught);
    EXPECT_TRUE(boss->rides) << "the boss is far away";
    EXPECT_TRUE(active(b->bang));
    EXPECT_EQ(active(b->bangX2), c.mega);
  }
}

// A bomb armed against the player goes off when the bike draws level with it along the track,
// wherever the bike is across it, and harms it only within its radius. Once its mesh is hidden
// it never goes off again.
TEST(BombTrigger, LevelAlongTheTrackOnly) {
  struct Case {
    const char* what;
    float gap;  // along x, from the bike to the bomb
    float bike_z;
    bool mesh_off;
    bool goes_off;
    bool caught;
  };
  const Case cases[] = {
      {"not yet level", 0.3f, 0, false, false, false},
      {"level, in the blast", 0.2f, 0, false, true, true},
      {"level, far to the side", 0.2f, 3, false, true, false},
      {"level, already spent", 0.1f, 0, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FightWorld f;
    game::bomb* b = f.lay_bomb({5, 0, 0}, &f.player->object());
    f.w.step();
    if (c.mesh_off)
      b->object().find_child("mesh")->get_component<gw::Renderer>()->set_enabled(false);
    f.player->transform().set_position({5 - c.gap, 0, c.bike_z});
    f.w.step();
    EXPECT_EQ(active(b->bang), c.goes_off);
    EXPECT_EQ(f.player->rides, !c.caught);
  }
}

// At the longest frame time a thrown bomb moves 0.9 a frame, more than three times its trigger
// gap; whatever the starting distance it goes off at its boss and crashes it.
TEST(BombTrigger, AThrownBombCannotStepOverItsBoss) {
  for (float gap = 5.0f; gap < 5.95f; gap += 0.1f) {
    SCOPED_TRACE(gap);
    FightWorld f;
    game::motobike* boss = f.add_boss({20, 0, 0}, false);
    game::bomb* b = f.lay_bomb({20 - gap, 0, 0}, &boss->object());
    b->pos_z = 0;  // heading 90: straight along the track
    for (int i = 0; i < 20 && !b->spent(); ++i) f.w.step(0.05f);
    EXPECT_TRUE(b->spent());
    EXPECT_FALSE(boss->rides);
  }
}

// The big head takes the first hit: the boss rides on at speed 13 showing its own head. The next
// hit crashes it and throws its flag off. A bomb of its own does nothing to it.
TEST(BossHits, BigHeadTakesTwoHits) {
  FightWorld f;
  game::motobike* boss = f.add_boss({10, 0, 0}, true);
  gw::GameObject* own_head = boss->rider->child(0);
  auto hit = [&](gw::GameObject* target) {
    game::bomb* b = f.lay_bomb(boss->transform().position(), target);
    f.w.step();
    b->transform().set_position(boss->transform().position());
    b->_bang();
  };
  f.w.step();
  EXPECT_FALSE(own_head->active_self()) << "hidden under the big head";

  hit(&f.player->object());
  EXPECT_TRUE(boss->big_head) << "an armed bomb is the boss's own";

  hit(&boss->object());
  EXPECT_TRUE(boss->rides);
  EXPECT_FALSE(boss->big_head);
  EXPECT_FLOAT_EQ(boss->speed, 13);
  EXPECT_TRUE(own_head->active_self());
  EXPECT_TRUE(boss->god);

  hit(&boss->object());
  EXPECT_FALSE(boss->rides);
  EXPECT_FALSE(boss->god);
  gw::GameObject* flag = f.plane->find_child("flag");
  ASSERT_NE(flag, nullptr) << "the flag falls onto the newest plane";
  EXPECT_FALSE(flag->get_component<gw::RigidBody>()->is_kinematic);
}

// The marker pops up over the newest unarmed bomb lying on a plane, and goes when it is picked
// up; armed bombs are not marked.
TEST(BombMarker, MarksTheBombToPickUp) {
  FightWorld f;
  auto* marker = content::build_bomb_marker(f.w.scene())->get_component<game::bomb_arrow>();
  f.lay_bomb({4, 0, 2}, &f.player->object());
  f.w.run(0.2f);
  EXPECT_FALSE(marker->bbomb);
  EXPECT_FLOAT_EQ(marker->transform().local_scale().x, 0);

  game::bomb* spare = f.lay_bomb({3, 0, -2}, nullptr);
  f.w.run(1);
  EXPECT_EQ(marker->bbomb.get(), &spare->object());
  EXPECT_NEAR(marker->transform().position().x, 3, 1e-4f);
  EXPECT_GT(marker->size_go, 2.4f);

  f.player->transform().set_position({3, 0, -2});
  f.w.step();
  EXPECT_EQ(f.player->bomb.get(), &spare->object());
  f.w.step();
  EXPECT_FALSE(marker->bbomb);
  EXPECT_FLOAT_EQ(marker->transform().local_scale().x, 0);
}

// The full game with the player riding and a spare bomb laid under its bike.
struct CarryScene {
  CarryScene() {
    s.launch();
    s.tap();  // the ride starts
    s.frames(5);
    bomb_template = content::build_bomb_template(s.scene());
    gw::Vec3 at = s.game().player->transform().position();
    gw::GameObject* o =
        s.scene().instantiate(*bomb_template, at, gw::Quat::identity(), s.game().GO_obj.get());
    held = o->get_component<game::bomb>();
    s.frames(2);
  }
  game_test::GameScene s;
  gw::GameObject* bomb_template = nullptr;
  game::bomb* held = nullptr;
};

// A carrying bike does not crash, yet the bomb it holds for 4 seconds goes off and crashes it.
TEST(PlayerBomb, HeldForFourSecondsGoesOffInHand) {
  CarryScene c;
  ASSERT_EQ(c.s.bike().bomb.get(), &c.held->object());
  c.s.bike().kill({});
  EXPECT_TRUE(c.s.bike().rides) << "immune while carrying";
  c.s.frames(3.8f * 60);
  EXPECT_TRUE(c.s.bike().rides);
  EXPECT_FALSE(c.held->spent());
  c.s.frames(0.3f * 60);
  EXPECT_TRUE(c.held->spent());
  EXPECT_FALSE(c.s.bike().rides);
  EXPECT_FALSE(c.s.bike().bomb);
}

// A tap in the first second of holding is not taken; later taps throw the bomb at the boss
// along the aiming arrow's yaw + 90, always forward within 45 degrees of straight ahead, and
// turn the bike as a steering tap does.
TEST(PlayerBomb, FirstSecondGuardThenThrowAlongTheArrow) {
  for (float hold : {1.05f, 1.4f, 1.7f, 2.3f}) {
    SCOPED_TRACE(hold);
    CarryScene c;
    game::GAME& g = c.s.game();
    g.bomb_arrow = c.s.scene().create("aim");
    gw::Vec3 ahead = g.player->transform().position() + gw::Vec3{15, 0, 0};
    g.boss = c.s.scene().instantiate(*g.shop.skin[0].go, ahead, gw::Quat::euler(0, 90, 0));
    const float turn = c.s.bike().move_to_angle;
    c.s.frames(30);
    c.s.tap();
    EXPECT_EQ(c.s.bike().bomb.get(), &c.held->object()) << "kept in the first second";
    EXPECT_FLOAT_EQ(c.s.bike().move_to_angle, turn) << "not even a turn";

    while (g.player_take_bomb < hold) c.s.frame();
    const float yaw = g.bomb_arrow->transform().euler_angles().y;
    c.s.tap();
    ASSERT_FALSE(c.s.bike().bomb);
    EXPECT_EQ(c.held->hit_npc.get(), g.boss.get());
    EXPECT_FLOAT_EQ(c.s.bike().move_to_angle, turn + 90 > 135 ? 45 : turn + 90) << "turned";
    gw::Vec3 from = c.held->transform().position();
    c.s.frame();
    gw::Vec3 step = c.held->transform().position() - from;
    float heading = std::atan2(step.x, step.z) / gw::kDeg2Rad;
    EXPECT_GE(heading, 45 - 1e-3f);
    EXPECT_LE(heading, 135 + 1e-3f);
    EXPECT_NEAR(heading, std::fmod(yaw + 90, 360.0f), 0.05f);
    EXPECT_NEAR(step.length(), 18.0f / 60, 1e-3f);
  }
}

// A player aims by eye: on screen, the arrow over a carried bomb points where the thrown bomb
// then flies, whatever the arrow's swing at the moment of the throw.
TEST(PlayerBomb, TheThrownBombFliesWhereTheArrowPointsOnScreen) {
  for (float hold : {1.05f, 1.3f, 1.6f}) {
    SCOPED_TRACE(hold);
    CarryScene c;
    game::GAME& g = c.s.game();
    ASSERT_TRUE(g.bomb_arrow);
    gw::Vec3 ahead = g.player->transform().position() + gw::Vec3{15, 0, 0};
    g.boss = c.s.scene().instantiate(*g.shop.skin[0].go, ahead, gw::Quat::euler(0, 90, 0));
    while (g.player_take_bomb < hold) c.s.frame();
    ASSERT_TRUE(g.bomb_arrow->active_in_hierarchy());

    // The arrow's tip: the vertex of its mesh farthest from the arrow's own origin.
    const auto& verts = g.bomb_arrow->get_component<gw::MeshRenderer>()->mesh->vertices;
    gw::Vec3 tip;
    for (const auto& v : verts)
      if (v.position.length() > tip.length()) tip = v.position;
    const gw::Transform& aim = g.bomb_arrow->transform();
    gw::Camera* cam = gw::main_camera(c.s.scene());
    ASSERT_NE(cam, nullptr);
    gw::Vec3 a0 = cam->world_to_screen_point(aim.transform_point({}));
    gw::Vec3 a1 = cam->world_to_screen_point(aim.transform_point(tip));

    c.s.tap();
    ASSERT_FALSE(c.s.bike().bomb);
    gw::Vec3 from = c.held->transform().position();
    c.s.frames(10);
    gw::Vec3 b0 = cam->world_to_screen_point(from);
    gw::Vec3 b1 = cam->world_to_screen_point(c.held->transform().position());

    const float arrow_dir = std::atan2(a1.y - a0.y, a1.x - a0.x) / gw::kDeg2Rad;
    const float flight_dir = std::atan2(b1.y - b0.y, b1.x - b0.x) / gw::kDeg2Rad;
    float apart = std::fabs(std::remainder(arrow_dir - flight_dir, 360.0f));
    EXPECT_LT(apart, 10.0f) << "arrow " << arrow_dir << " deg, flight " << flight_dir << " deg";
  }
}

}  // namespace
