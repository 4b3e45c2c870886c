// What the player sees: the camera rig the game scene builds, placed by the controller's camera
// step, keeps the corridor's whole width and the bike at any place a rider may reach inside the
// window, on tall and wide screens, at every yaw of the view including halfway through a turn.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bike_fixture.h"
#include "layout/guide_layout.h"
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

// The ground plane 17 behind the bike moves ahead: the part of it still in view must already be
// in its front colour, which the plane ahead also shows beneath it (its rear skirt, in that
// plane's rear colour), so no corner of the screen changes colour at once.
TEST(Framing, ARecycledPlaneLeavesNoColourChangeInView) {
  const Screen screens[] = {{"9:16", 540, 960}, {"16:9", 960, 540}};
  const float kRecycledAt = 17;  // behind the bike
  float farthest_behind = 0;
  for (const Screen& s : screens) {
    View v;
    v.w.engine().input().set_screen_size(s.width, s.height);
    v.w.step();
    for (float yaw = 0; yaw < 360; yaw += 15) {
      v.place(yaw, 40);
      for (int i = 0; i <= 8; ++i)
        for (int j = 0; j <= 8; ++j) {
          gw::Ray r = v.camera->screen_point_to_ray({s.width * i / 8.0f, s.height * j / 8.0f});
          if (r.direction.y >= 0) continue;
          float x = r.origin.x - r.direction.x * r.origin.y / r.direction.y;
          farthest_behind = std::max(farthest_behind, 40 - x);
        }
    }
  }
  ASSERT_GT(farthest_behind, kRecycledAt);  // the recycled plane is in view at all
  World w;
  content::TrackParts track = content::build_track(w.scene());
  const gw::Mesh& ground = *track.planes[0]->get_component<gw::MeshRenderer>()->mesh;
  const float half = 10;  // the plane's own sheet runs from -10 to 10, the skirts beyond
  const float seen_from = kRecycledAt - farthest_behind;  // nearest place on the plane in view
  int checked = 0;
  for (const gw::Vertex& v : ground.vertices) {
    if (v.position.x < seen_from || v.position.x > half) continue;
    EXPECT_GE(v.uv.x, 1.0f) << "at " << v.position.x << " along the plane";
    ++checked;
  }
  EXPECT_GT(checked, 0);
  // The rear skirt, seen once the plane behind it has gone, shows the rear colour throughout.
  for (const gw::Vertex& v : ground.vertices) {
    if (v.position.x < -half) {
      EXPECT_LE(v.uv.x, 0.0f);
    }
  }
}

// The start guide after a restart has turned it with the camera: its ring stays where the run
// starts and its arrows still point along the bike's two headings; at the first start it is laid
// as built. It carries no words (the title menu above it has them) and shows only while the bike
// waits at the start.
TEST(StartGuide, TrueToTheGroundAtEveryCameraAngle) {
  World w;
  content::TrackParts track = content::build_track(w.scene());
  game::motobike* moto = w.add_bike();
  gw::GameObject* guide = track.start_guide;
  ASSERT_NE(guide->get_component<content::guide_layout>(), nullptr);
  EXPECT_TRUE(guide->get_components_in_children<gw::TextMesh>(true).empty());
  auto child = [&](const char* name) { return guide->find_child(name); };
  const char* parts[] = {"ring", "arrow_up", "arrow_right"};
  const gw::Vec3 ring_world = child("ring")->transform().position();
  std::vector<gw::Vec3> built;
  for (const char* p : parts) built.push_back(child(p)->transform().local_position());

  for (float cam_ang : {90.0f, 180.0f, 270.0f, 360.0f}) {
    SCOPED_TRACE(cam_ang);
    guide->transform().set_euler_angles({90, cam_ang - 45, 0});  // as a restart turns it
    w.step();
    if (cam_ang == 90) {
      for (size_t i = 0; i < built.size(); ++i)
        EXPECT_LT((child(parts[i])->transform().local_position() - built[i]).length(), 1e-4f)
            << parts[i];
    }
    // Each arrow's tip direction is its own +x.
    struct Arrow {
      const char* name;
      float heading;
    };
    for (Arrow a : {Arrow{"arrow_up", 45}, Arrow{"arrow_right", 135}}) {
      gw::Vec3 dir = child(a.name)->transform().transform_direction({1, 0, 0});
      float h = a.heading * gw::kDeg2Rad;
      EXPECT_GT(dir.x * std::sin(h) + dir.z * std::cos(h), 0.999f) << a.name;
    }
    gw::Vec3 ring = child("ring")->transform().position();
    EXPECT_LT((ring - ring_world).length(), 1e-3f) << "the ring stays where the run starts";
  }

  auto* ring = child("ring")->get_component<gw::MeshRenderer>();
  EXPECT_TRUE(ring->enabled());
  moto->stay = false;  // the ride has begun: a rider thrown now never lands on the guide
  w.step();
  EXPECT_FALSE(ring->enabled());
  EXPECT_FALSE(child("arrow_up")->get_component<gw::MeshRenderer>()->enabled());
  moto->stay = true;
  w.step();
  EXPECT_TRUE(ring->enabled());
}

}  // namespace
