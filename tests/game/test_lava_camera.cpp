// The lava corridor's width, walls and layers, and the camera rig's turn with its signs.
#include <gtest/gtest.h>

#include <cmath>

#include "bike_fixture.h"
#include "content/scene_build.h"
#include "core/lava.h"
#include "platform/render.h"

using bike_test::kDt;
using bike_test::World;

namespace {

// A lava object with its two walls and their glowing layers, wired to the controller.
gw::GameObject* add_lava(World& w) {
  // The walls and layers are looked up by these child names, here and in local_z. Names ending in
  // 1 stand on the negative z side, those ending in 2 on the positive side.
  gw::GameObject* lava = w.scene().create("lava");
  for (const char* n : {"lava1", "lava2", "lava1_add", "lava2_add"}) w.scene().create(n, lava);
  w.game->gr_lava = lava;
  return lava;
}

float local_z(gw::GameObject* lava, const char* child) {
  return lava->find_child(child)->transform().local_position().z;
}

// Each case runs a single frame from a given width, target and wait. The wait must have run out
// and the bike must be riding before the width moves.
TEST(LavaWidth, FollowsItsTargetAfterTheWaitOnlyWhileRiding) {
  struct Case {
    const char* what;
    float border, target, timer;
    bool rides;
    float want_border, want_timer;
  };
  // The width moves at one unit per second, so a frame of 0.05 seconds changes it by 0.05, and the
  // wait drops by the same amount.
  const float d = 0.05f;  // one frame
  // The two near-target cases differ by direction. From 5.98 a step would reach 6.03, past 6, so
  // the width stays put. From 2.42 the step is taken and ends at 2.37, just under 2.4. The last
  // two cases show the limits, 2 and 8.5, which hold even when the target lies outside them.
  const Case cases[] = {
      {"waiting", 4.2f, 6, 1, true, 4.2f, 1 - d},
      {"crashed: the wait runs down further", 4.2f, 6, 0, false, 4.2f, -d},
      {"widening", 4.2f, 6, 0, true, 4.2f + d, 0},
      {"narrowing", 6, 2.4f, -1, true, 6 - d, -1},
      // Coming from below it stops short rather than pass the target.
      {"just below the target", 5.98f, 6, 0, true, 5.98f, 0},
      // Coming from above it may end up to one step below.
      {"just above the target", 2.42f, 2.4f, 0, true, 2.42f - d, 0},
      {"on target", 4.2f, 4.2f, 0, true, 4.2f, 0},
      {"clamped below", 1.5f, 1, 0, true, 2, 0},
      {"clamped above", 9.5f, 9.5f, 0, true, 8.5f, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    World w;
    add_lava(w);
    auto* moto = w.add_bike();
    moto->rides = c.rides;
    w.game->lava_border = c.border;
    w.game->Set_lava_border = c.target;
    w.game->lava_timer = c.timer;
    // The step comes first, because it sets the frame time by which control_lava moves the width
    // and the wait.
    w.step(d);
    w.game->control_lava();
    EXPECT_NEAR(w.game->lava_border, c.want_border, 1e-5f);
    EXPECT_NEAR(w.game->lava_timer, c.want_timer, 1e-5f);
  }
}

TEST(LavaWidth, NarrowingFromSixToTwoPointFourTakesTheWaitPlusThreePointSixSeconds) {
  World w;
  add_lava(w);
  w.add_bike();
  w.game->lava_border = 6;
  w.game->Set_lava_border = 2.4f;
  w.game->lava_timer = 2;
  int frames = 0;
  // The small margin absorbs rounding near the target, and the cap of 1000 frames turns a width
  // that never arrives into a failed check instead of an endless loop.
  while (w.game->lava_border > 2.4f + 1e-4f && frames < 1000) {
    w.step(kDt);
    w.game->control_lava();
    ++frames;
  }
  // The wait of 2 seconds plus 6 - 2.4 = 3.6 units at one per second gives 5.6. Two frames of
  // slack cover the frames on which the wait ends and the target is met.
  EXPECT_NEAR(frames * kDt, 5.6f, 2 * kDt);
}

TEST(LavaWalls, StandOutsideTheCorridorAndTheLavaKeepsUpWithTheBike) {
  World w;
  gw::GameObject* lava = add_lava(w);
  auto* moto = w.add_bike();
  reset_lava(*w.game);
  EXPECT_EQ(w.game->lava_border, 4.2f);
  EXPECT_EQ(w.game->Set_lava_border, 4.2f);
  // Walls stand 2 beyond the corridor's edge, 4.2 + 2 = 6.2, and the layers 1.85 beyond it, 4.2 +
  // 1.85 = 6.05, mirrored on the other side.
  EXPECT_FLOAT_EQ(local_z(lava, "lava2"), 6.2f);
  EXPECT_FLOAT_EQ(local_z(lava, "lava1"), -6.2f);
  EXPECT_FLOAT_EQ(local_z(lava, "lava2_add"), 6.05f);
  EXPECT_FLOAT_EQ(local_z(lava, "lava1_add"), -6.05f);

  // A jump in width moves the walls at once and the layers with a lag.
  w.game->lava_border = 6;
  // The target is moved along with the width, so the width itself stays at 6 and only the walls
  // and layers have to catch up.
  w.game->Set_lava_border = 6;
  moto->transform().set_position({25, 0, 0});
  w.step(kDt);
  w.game->control_lava();
  EXPECT_FLOAT_EQ(local_z(lava, "lava2"), 8);
  EXPECT_FLOAT_EQ(local_z(lava, "lava1"), -8);
  // The layer's new place is 6 + 1.85 = 7.85, which is 1.8 away. It covers that distance times the
  // frame time, so it slows as it gets closer.
  EXPECT_NEAR(local_z(lava, "lava2_add"), 6.05f + 1.8f * kDt, 1e-4f);
  EXPECT_EQ(lava->transform().position().x, 10);  // one step of 10 per frame
  w.step(kDt);
  w.game->control_lava();
  w.step(kDt);
  w.game->control_lava();
  EXPECT_EQ(lava->transform().position().x, 30);
  w.step(kDt);
  w.game->control_lava();
  // The lava went 10, 20, 30 while it was behind the bike at 25. At 30 it has passed the bike, so
  // a further frame leaves it there.
  EXPECT_EQ(lava->transform().position().x, 30);
}

// The drawn line where the lava starts to kill lies exactly on the corridor's border on both
// sides, at every width and in the frame the width changes, so that a player can judge it.
TEST(LavaWalls, TheKillEdgeIsDrawnOnTheBorderAtEveryWidth) {
  World w;
  gw::GameObject* lava = content::build_lava(w.scene());
  w.game->gr_lava = lava;
  auto* moto = w.add_bike();
  reset_lava(*w.game);
  for (float border : {4.2f, 2.0f, 6.3f, 8.5f}) {
    SCOPED_TRACE(border);
    w.game->lava_border = w.game->Set_lava_border = border;
    moto->transform().set_position({lava->transform().position().x, 0, 0});
    w.step(kDt);
    w.game->control_lava();
    for (const char* wall : {"lava1", "lava2"}) {
      gw::GameObject* edge = lava->find_child(wall)->find_child("kill_edge");
      ASSERT_NE(edge, nullptr) << wall;
      // The rim's vertex nearest the lava is the kill line; the rest lie inside the corridor.
      float outer = 0;
      for (const auto& v : edge->get_component<gw::MeshRenderer>()->mesh->vertices) {
        float z = std::fabs(edge->transform().transform_point(v.position).z);
        EXPECT_LE(z, border + 1e-3f) << wall;
        outer = std::max(outer, z);
      }
      EXPECT_NEAR(outer, border, 1e-3f) << wall;
    }
  }
}

// A camera rig with its three signs and a riding bike, wired to the controller by hand. Tests set
// the yaws or timers they need and then run one late_step.
struct Rig {
  World w;
  gw::GameObject* cam;
  gw::GameObject *left, *right, *alarm;
  game::motobike* moto;
  Rig() {
    cam = w.scene().create("rig");
    left = w.scene().create("sign_left");
    right = w.scene().create("sign_right");
    alarm = w.scene().create("sign_alarm");
    w.game->cam = cam;
    w.game->sign_left = left;
    w.game->sign_right = right;
    w.game->sign_alarm = alarm;
    for (auto* s : {left, right, alarm}) s->set_active(false);  // as the controller starts
    moto = w.add_bike();
  }
  // The world steps before control_camera runs, so the rig sees this frame's time.
  void late_step(float dt = kDt) {
    w.step(dt);
    w.game->control_camera();
  }
};

// All three yaws must shift by the same 360. With 450 and 365 the gap is 85, and 90 and 5 keep it;
// wrapping the target alone would leave 365 facing 90, a turn of 275 the other way.
TEST(CameraYaw, WrapsTheThreeYawsTogetherAndTurnsTheShortWay) {
  struct Case {
    float target, current, eased;
    float want_target, want_current;
  };
  // The turn runs at 100 degrees per second.
  const float step = 100 * kDt;
  const Case cases[] = {
      {450, 365, 365, 90, 5 + step},    {-90, -5, -5, 270, 355 - step},
      {360, 355, 355, 360, 355 + step},  // 360 itself is kept
      {90, 89.5f, 89.5f, 90, 90},        // within one degree it snaps
      {180, 270, 270, 180, 270 - step},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    Rig r;
    r.w.game->cam2ang = c.target;
    r.w.game->cam_ang = c.current;
    r.w.game->cam_ang_go = c.eased;
    r.late_step();
    EXPECT_NEAR(r.w.game->cam2ang, c.want_target, 1e-3f);
    EXPECT_NEAR(r.w.game->cam_ang, c.want_current, 1e-3f);
    // The eased yaw wrapped with the others: it stays next to the current yaw.
    EXPECT_NEAR(r.w.game->cam_ang_go, c.want_current, 5);
  }
}

// The yaw rests at its initial 90 although the target is 180, because with 4 seconds left on the
// timer the signs are still announcing the turn.
TEST(CameraYaw, HoldsStillUntilTheTurnStarts) {
  Rig r;
  r.w.game->cam2ang = 180;
  r.w.game->turn_timer = 4;
  r.late_step();
  EXPECT_EQ(r.w.game->cam_ang, 90);
}

TEST(CameraSigns, PhasesOfATurn) {
  struct Case {
    float timer;
    bool arrow, alarm;
  };
  // The arrow blinks on and off three times as the timer falls, then the alarm sign takes over.
  // The samples lie inside the phases, away from the moments of change.
  const Case cases[] = {
      {5.9f, true, false}, {5.2f, false, false}, {4.7f, true, false}, {4.2f, false, false},
      {3.7f, true, false}, {3.2f, false, false}, {2.5f, false, true}, {0.8f, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.timer);
    Rig r;
    r.w.game->cam2ang = 0;  // a turn to the left: cam_ang (90) is above the target
    r.w.game->cam_ang = 90;
    r.w.game->turn_timer = c.timer;
    r.late_step();
    EXPECT_EQ(r.left->active_self(), c.arrow);
    EXPECT_FALSE(r.right->active_self() && c.arrow);
    EXPECT_EQ(r.alarm->active_self(), c.alarm);
    EXPECT_NEAR(r.w.game->turn_timer, c.timer - kDt, 1e-5f);
  }
}

TEST(CameraSigns, TheTimerIsHeldAfterTheTurnAndFreezesWhileCrashed) {
  Rig r;
  r.w.game->turn_timer = 0.51f;
  r.late_step();
  // Instead of running on to zero, the timer is put back to 1, which lies in the alarm phase, so
  // that sign stays lit.
  EXPECT_EQ(r.w.game->turn_timer, 1);
  EXPECT_TRUE(r.alarm->active_self());

  r.moto->rides = false;
  // While riding, 4.7 would show an arrow, and the alarm is still lit from the step before. All
  // three signs being off therefore comes from the crash.
  r.w.game->turn_timer = 4.7f;
  r.late_step();
  EXPECT_EQ(r.w.game->turn_timer, 4.7f);
  EXPECT_FALSE(r.left->active_self());
  EXPECT_FALSE(r.right->active_self());
  EXPECT_FALSE(r.alarm->active_self());
}

TEST(CameraRig, LeadsTheBikeMoreWhileTurnedDiagonally) {
  struct Case {
    float yaw;
    float lead;
  };
  // At 45 degrees the lead grows by the square root of two, from 2.25 to about 3.18, so with the
  // bike at 7 the rig stands at about x = 10.18.
  for (const Case& c : {Case{90, 2.25f}, Case{45, 2.25f * std::sqrt(2.0f)}, Case{180, 2.25f}}) {
    SCOPED_TRACE(c.yaw);
    Rig r;
    r.moto->transform().set_position({7, 0, 2});
    // With all three yaws equal there is no turn to make, so the lead is measured at exactly this
    // angle.
    r.w.game->cam2ang = r.w.game->cam_ang = r.w.game->cam_ang_go = c.yaw;
    r.late_step();
    gw::Vec3 p = r.cam->transform().position();
    EXPECT_NEAR(p.x, 7 + c.lead, 1e-3f);
    // The bike is at z = 2, yet the rig stays at 0: it follows the bike along x only.
    EXPECT_EQ(p.z, 0);
    EXPECT_NEAR(r.cam->transform().euler_angles().y, c.yaw, 1e-3f);
  }
}

TEST(CameraRig, AimingArrowShowsAfterTheBombIsHeldOneSecond) {
  Rig r;
  gw::GameObject* arrow = r.w.scene().create("arrow");
  // The arrow needs a material of its own here, since its texture offset is what shows how long
  // the bomb has been held.
  arrow->add_component<gw::MeshRenderer>()->shared_material = std::make_shared<gw::Material>();
  r.w.game->bomb_arrow = arrow;
  r.late_step();
  EXPECT_FALSE(arrow->active_self());
  r.moto->bomb = r.w.scene().create("bomb");
  r.w.game->player_take_bomb = 0.5f;
  r.late_step();
  EXPECT_FALSE(arrow->active_self());
  r.w.game->player_take_bomb = 4;
  r.late_step();
  EXPECT_TRUE(arrow->active_self());
  // The offset counts from the end of the first second: (4 - 1) / 6.9, about 0.435.
  EXPECT_NEAR(arrow->get_component<gw::MeshRenderer>()->material().texture_offset.x, 3 / 6.9f,
              1e-5f);
  EXPECT_NEAR(arrow->transform().position().y, 0.02f, 1e-5f);
}

}  // namespace
