// What a player feels of blasts and crashes: the view's jolt stays small enough that the widest
// corridor keeps both lava borders on screen, dies out exactly when it should and gives the camera
// back to its fit; the "reduce screen shake" choice leaves a quarter of the jolt and the flash;
// the player's own crash jolts and flashes the view, the boss's does not; a blast flashes the
// view near the player and leaves it alone far away.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bike_fixture.h"
#include "core/screen_flash.h"
#include "core/screen_shake.h"
#include "core/stored_settings.h"
#include "fight_fixture.h"
#include "layout/view_fit.h"
#include "platform/render.h"
#include "platform/settings.h"

namespace {

constexpr float kWidestCorridor = 6;  // the half-width of a wide or boss zone
constexpr float kBikeReach = 0.9f;    // the bike's length from its centre, either way

struct Screen {
  const char* name;
  int width, height;
};

struct Rig {
  explicit Rig(bike_test::World& w) : w(w) {
    parts = content::build_camera_rig(w.scene());
    w.game->cam = parts.rig;
    camera = parts.camera->get_component<gw::Camera>();
    shake = parts.camera->get_component<game::screen_shake>();
    flash = game::find_screen_flash(w.scene());
  }
  bike_test::World& w;
  content::CameraParts parts;
  gw::Camera* camera = nullptr;
  game::screen_shake* shake = nullptr;
  game::screen_flash* flash = nullptr;
};

// How far inside the window the point is, in fractions of the window: negative when outside.
float inside(const gw::Camera& camera, gw::Vec3 p, const Screen& s) {
  gw::Vec3 q = camera.world_to_screen_point(p);
  if (q.z <= 0) return -1;
  float fx = q.x / s.width, fy = q.y / s.height;
  return std::min(std::min(fx, 1 - fx), std::min(fy, 1 - fy));
}

// Every frame of the strongest jolt stays within the bound on each side of the picture, and with
// the camera pushed to any corner of that bound, at any yaw of the view, both lava borders of the
// widest corridor stay on screen. Then the jolt is over within its time and the camera stands
// exactly where its fit puts it.
TEST(ScreenShake, StaysSmallDiesOutAndKeepsTheCorridorInView) {
  const Screen screens[] = {{"540x960", 540, 960}, {"1280x720", 1280, 720}};
  for (const Screen& s : screens) {
    SCOPED_TRACE(s.name);
    bike_test::World w;
    w.engine().input().set_screen_size(s.width, s.height);
    Rig rig(w);
    ASSERT_NE(rig.shake, nullptr);
    game::motobike* moto = w.add_bike();
    auto* fit = rig.parts.camera->get_component<content::view_fit>();
    const float bound = rig.shake->max_offset;

    // The bound itself: the camera at each corner of it.
    gw::Transform& cam = rig.parts.camera->transform();
    for (float yaw = 0; yaw < 360; yaw += 45) {
      moto->transform().set_position({40, 0, 0});
      w.game->cam2ang = w.game->cam_ang = w.game->cam_ang_go = yaw;
      w.game->control_camera();
      const gw::Vec3 fitted = fit->local_position(rig.camera->aspect());
      for (gw::Vec3 corner : {gw::Vec3{1, 1, 0}, {1, -1, 0}, {-1, 1, 0}, {-1, -1, 0}}) {
        cam.set_local_position(fitted + cam.local_rotation() * (corner * bound));
        for (float side : {-1.0f, 1.0f})
          for (float dx : {-kBikeReach, 0.0f, kBikeReach})
            EXPECT_GT(inside(*rig.camera, {40 + dx, 0, side * kWidestCorridor}, s), 0)
                << "yaw " << yaw << ", lava border " << side << " at " << dx;
      }
      cam.set_local_position(fitted);
    }

    // The jolt frame by frame.
    rig.shake->kick(1, rig.shake->longest);
    float largest = 0;
    const int frames = static_cast<int>(std::ceil(rig.shake->longest / bike_test::kDt)) + 1;
    for (int i = 0; i < frames; ++i) {
      w.step();
      gw::Vec3 o = rig.shake->offset();
      EXPECT_LE(std::fabs(o.x), bound);
      EXPECT_LE(std::fabs(o.y), bound);
      EXPECT_EQ(o.z, 0);
      largest = std::max(largest, o.length());
    }
    EXPECT_GT(largest, 0.3f * bound) << "a jolt one can feel";
    EXPECT_FALSE(rig.shake->shaking());
    EXPECT_EQ(rig.shake->offset(), gw::Vec3{});
    EXPECT_EQ(cam.local_position(), fit->local_position(rig.camera->aspect()));
    w.step();
    EXPECT_EQ(cam.local_position(), fit->local_position(rig.camera->aspect()));
  }
}

// The stored choice: full strength unless "off", which leaves a quarter of both.
TEST(ScreenShake, TheReduceChoiceLeavesAQuarter) {
  struct Case {
    const char* stored;  // nullptr: never chosen
    float share;
  };
  const Case cases[] = {{nullptr, 1}, {"on", 1}, {"off", 0.25f}, {"garbled", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "never chosen");
    bike_test::World w;
    Rig rig(w);
    if (c.stored) w.engine().settings().set_string(game::stored::kScreenShake, c.stored);
    rig.shake->kick(0.8f, 0.3f);
    rig.flash->flash(gw::Color::white(), 0.8f, 0.2f);
    EXPECT_FLOAT_EQ(rig.shake->strength, 0.8f * c.share);
    EXPECT_FLOAT_EQ(rig.flash->opacity(), rig.flash->peak * 0.8f * c.share);
  }
}

// Only the player's own crash is felt; the flash shows and is gone within its time.
TEST(ScreenShake, ThePlayersCrashIsFeltTheBosssIsNot) {
  bike_test::World w;
  Rig rig(w);
  game::motobike* player = w.add_bike();
  game::motobike* boss = w.add_bike("boss", false);
  w.game->boss = &boss->object();
  ASSERT_TRUE(player->rides && boss->rides);

  boss->kill({});
  EXPECT_FALSE(boss->rides);
  EXPECT_FALSE(rig.shake->shaking());
  EXPECT_EQ(rig.flash->opacity(), 0);

  player->kill({});
  EXPECT_TRUE(rig.shake->shaking());
  EXPECT_FLOAT_EQ(rig.shake->strength, rig.shake->crash_strength);
  EXPECT_EQ(rig.flash->color, rig.flash->crash_color);
  auto* quad = rig.flash->get_component<gw::MeshRenderer>();
  w.step();
  EXPECT_TRUE(quad->enabled());
  EXPECT_GT(quad->material().tint_color().a, 0);
  w.run(std::max(rig.flash->longest, rig.shake->longest) + bike_test::kDt);
  EXPECT_FALSE(quad->enabled());
  EXPECT_FALSE(rig.shake->shaking());
}

// A bomb going off beside the player jolts and flashes the view, the nearer the stronger; one far
// down the track does neither.
TEST(ScreenShake, ABlastNearThePlayerFlashesTheView) {
  struct Case {
    const char* what;
    float distance;  // from the player's bike
    bool felt;
  };
  const Case cases[] = {{"beside", 2, true}, {"a few lengths off", 5, true}, {"far", 20, false}};
  float nearer_shake = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fight_test::FightWorld f;
    Rig rig(f.w);
    f.player->god = true;  // the blast alone, without the crash it would cause
    game::bomb* b = f.lay_bomb({c.distance, 0, 0}, &f.player->object());
    f.w.step();
    b->transform().set_position({c.distance, 0, 0});
    b->_bang();
    EXPECT_EQ(rig.flash->opacity() > 0, c.felt);
    EXPECT_EQ(rig.shake->shaking(), c.felt);
    if (c.felt) {
      EXPECT_LT(rig.shake->strength, nearer_shake);
      nearer_shake = rig.shake->strength;
    }
  }
}

}  // namespace
