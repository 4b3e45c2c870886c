// What the player sees: the camera rig the game scene builds, placed by the controller's camera
// step, keeps the corridor's whole width and the bike at any place a rider may reach inside the
// window, on tall and wide screens, at every yaw of the view including halfway through a turn.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "bike_fixture.h"
#include "platform/render.h"

using bike_test::World;

namespace {

constexpr float kWidestCorridor = 6;  // the half-width of a wide or boss zone
constexpr float kBikeReach = 0.9f;    // the bike's length from its centre, either way
constexpr float kBikeTop = 1.6f;      // the rider's helmet above the ground

struct Screen {
  const char* name;
  int width, height;
};

struct View {
  World w;
  content::CameraParts parts;
  game::motobike* moto;
  gw::Camera* camera;
  View() {
    parts = content::build_camera_rig(w.scene());
    w.game->cam = parts.rig;
    moto = w.add_bike();
    camera = parts.camera->get_component<gw::Camera>();
  }
  // The rig as the camera step leaves it with the view held at `yaw` and the bike at `bike_x`.
  void place(float yaw, float bike_x) {
    moto->transform().set_position({bike_x, 0, 0});
    w.game->cam2ang = w.game->cam_ang = w.game->cam_ang_go = yaw;
    w.game->control_camera();
  }
  // How far inside the window the point is, in fractions of the window: negative when outside.
  float inside(gw::Vec3 p, const Screen& s) const {
    gw::Vec3 q = camera->world_to_screen_point(p);
    if (q.z <= 0) return -1;
    float fx = q.x / s.width, fy = q.y / s.height;
    return std::min(std::min(fx, 1 - fx), std::min(fy, 1 - fy));
  }
};

TEST(Framing, TheWholeCorridorAndTheBikeStayInTheWindow) {
  const Screen screens[] = {
      {"9:16", 540, 960}, {"9:20", 432, 960}, {"3:4", 720, 960}, {"16:9", 960, 540}};
  const float kMargin = 0.01f;  // a little room to spare at the window's edge
  for (const Screen& s : screens) {
    View v;
    v.w.engine().input().set_screen_size(s.width, s.height);
    v.w.step();
    // Every quarter turn and the yaws between them: a turn passes through all of them.
    for (float yaw = 0; yaw < 360; yaw += 15) {
      v.place(yaw, 40);
      const float x = 40;
      float worst = 1;
      std::string where;
      auto check = [&](gw::Vec3 p, const char* what) {
        float in = v.inside(p, s);
        if (in < worst) {
          worst = in;
          char buf[96];
          std::snprintf(buf, sizeof buf, "%s at (%.1f, %.1f, %.1f)", what, p.x - x, p.y, p.z);
          where = buf;
        }
      };
      for (float side : {-1.0f, 1.0f}) {
        // The lava's edge beside the bike, a little behind and a little ahead of it.
        for (float dx : {-kBikeReach, 0.0f, kBikeReach})
          check({x + dx, 0, side * kWidestCorridor}, "lava edge");
        // The bike at the edge of the corridor: its nose, tail and the rider's helmet.
        for (float dx : {-kBikeReach, kBikeReach})
          check({x + dx, 0.3f, side * kWidestCorridor}, "bike's end");
        check({x, kBikeTop, side * kWidestCorridor}, "rider's helmet");
      }
      check({x, kBikeTop, 0}, "rider on the centre line");
      EXPECT_GT(worst, kMargin) << s.name << " yaw " << yaw << ": " << where;
    }
  }
}

}  // namespace
