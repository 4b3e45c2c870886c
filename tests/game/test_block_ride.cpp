// The free ride among the blocks: the bike's taps, the laying of the blocks ahead of it and on
// the grid, the crash and the respawn with their tap rules, the haze that hides every block
// being laid, and the ways into the ride (the title's button) and out of it (its back button,
// the Back key).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bike/biker.h"
#include "content/content.h"
#include "frontend/scene_button.h"
#include "frontend/scene_exit.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "tests/game/e2e_fixture.h"

namespace {

using game::biker;
constexpr float kDt = 1.0f / 60.0f;

float ground_distance(gw::Vec3 a, gw::Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// A bike with its body on an engine without physics or drawing, and blocks placed by the test.
class Field {
 public:
  Field() {
    gw::EngineConfig cfg;
    cfg.seed = 5;
    engine_ = std::make_unique<gw::Engine>(cfg);
    engine_->log().set_quiet(true);
    gw::GameObject* obj = engine_->scene().create("biker");
    body = obj->add_component<gw::RigidBody>();
    body->is_kinematic = true;
    bike = obj->add_component<biker>();
  }
  gw::GameObject* add_block(gw::Vec3 at) {
    gw::GameObject* b = engine_->scene().create("block");
    b->set_tag("block");
    b->transform().set_position(at);
    return b;
  }
  // One frame, with a tap in it or not.
  void step(bool tap = false) {
    engine_->input().begin_frame();
    if (tap) engine_->input().press(0);
    engine_->step(kDt);
    if (tap) engine_->input().release(0);
  }
  gw::Vec3 bike_at() const { return bike->transform().position(); }
  // Crashes the bike in the next frame on a block laid where it stands; the block then goes.
  void crash() {
    gw::GameObject* block = add_block(bike_at());
    step();
    ASSERT_EQ(bike->bang, biker::kCrashFrames);
    engine_->scene().destroy(block);
  }

  biker* bike = nullptr;
  gw::RigidBody* body = nullptr;

 private:
  std::unique_ptr<gw::Engine> engine_;
};

// Two taps bring the target back to 0; the heading follows each target within [0, 90].
TEST(BlockRide, TapsSwingTheTargetTo90AndFoldItBackTo0) {
  EXPECT_EQ(biker::tapped_target(0), 90);
  EXPECT_EQ(biker::tapped_target(90), 0);
  Field f;
  f.step(true);
  EXPECT_EQ(f.bike->move_to_angle, 90);
  for (int i = 0; i < 50; ++i) f.step();
  EXPECT_EQ(f.bike->move_angle, 90) << "turned at 150 degrees a second and held at the clamp";
  f.step(true);
  EXPECT_EQ(f.bike->move_to_angle, 0);
  // Long enough for the eased yaw to come within a hair of 0, where the engine may report it
  // just below 360: the bike must not turn the long way round from there.
  for (int i = 0; i < 400; ++i) {
    f.step();
    const float yaw = f.bike->transform().euler_angles().y;
    if (i < 60) continue;  // still easing back from 90
    ASSERT_TRUE(yaw < 0.5f || yaw > 359.5f) << "frame " << i << ": " << yaw;
  }
  EXPECT_EQ(f.bike->move_angle, 0);
  EXPECT_GT(f.bike_at().x, 0);
  EXPECT_GT(f.bike_at().z, 0);
}

// The draws' ends: the spot is 10 to 30 from the bike along the ground before the grid, at the
// drawn height, in the half-plane ahead of the diagonal between the two headings.
TEST(BlockRide, ABlockIsLaid10To30FromTheBikeBeforeTheGrid) {
  const gw::Vec3 bike{3.3f, 0, -7.1f};
  const struct {
    float r, k, y;
  } cases[] = {{-45, 10, -0.5f}, {-45, 30, 0.5f}, {45, 10, 0}, {135, 30, -0.2f}, {90, 17.5f, 0.3f}};
  const gw::Vec3 diagonal = gw::Vec3{1, 0, 1}.normalized();
  for (const auto& c : cases) {
    const gw::Vec3 p = biker::lay_spot(bike, c.r, c.k, c.y);
    EXPECT_NEAR(ground_distance(p, bike), c.k, 1e-4f) << c.r << " " << c.k;
    EXPECT_EQ(p.y, c.y);
    EXPECT_GE(gw::dot(p - bike, diagonal), -1e-4f) << c.r;
  }
}

// Each coordinate is cut toward zero: negative ones move up, positive ones down.
TEST(BlockRide, TheGridCutsEveryCoordinateTowardZero) {
  const struct {
    float in, out;
  } cases[] = {{-2.37f, -2.3f}, {2.37f, 2.3f}, {-0.05f, 0}, {-9.99f, -9.9f}, {31.06f, 31.0f}};
  for (const auto& c : cases) {
    const gw::Vec3 g = biker::on_grid({c.in, c.in, c.in});
    EXPECT_NEAR(g.x, c.out, 1e-4f) << c.in;
    EXPECT_NEAR(g.y, c.out, 1e-4f) << c.in;
    EXPECT_NEAR(g.z, c.out, 1e-4f) << c.in;
  }
}

// Within 25 a block stays where it is; past 25 it is laid again, on the grid, 10 to 30 ahead
// (a little nearer or farther after the cut, never more than a grid step on each axis).
TEST(BlockRide, BlocksWithin25StayAndFartherOnesAreLaidAgainAhead) {
  Field f;
  gw::GameObject* kept = f.add_block({0, 0, -24.9f});
  std::vector<gw::GameObject*> far;
  for (int i = 0; i < 200; ++i) far.push_back(f.add_block({-30.0f - i, 0.2f, -25}));
  f.step();
  EXPECT_EQ(kept->transform().position().z, -24.9f);
  const gw::Vec3 bike = f.bike_at();
  const float slack = 0.1f * std::sqrt(2.0f);
  for (gw::GameObject* b : far) {
    const gw::Vec3 p = b->transform().position();
    const float d = ground_distance(p, bike);
    EXPECT_GE(d, 10 - slack);
    EXPECT_LE(d, 30 + slack);
    EXPECT_GE(p.y, -0.5f);
    EXPECT_LE(p.y, 0.5f);
    EXPECT_NEAR(p.x * 10, std::round(p.x * 10), 1e-3f) << "on the grid";
    EXPECT_GE(p.x + p.z - bike.x - bike.z, -2 * slack) << "ahead of the bike's diagonal";
  }
}

// A crash throws the bike; taps in the 31 frames after it do nothing; from the 32nd on a tap
// brings the bike back at the origin at once, and unless tapped it comes back in the 90th.
TEST(BlockRide, TapsCountOnlyFromThe32ndFrameAfterACrash) {
  const struct {
    int tap_frame;  // after the crash frame; 0: no tap
    int back_in;    // the frame the bike is back in
  } cases[] = {{1, 90}, {31, 90}, {32, 32}, {60, 60}, {0, 90}};
  for (const auto& c : cases) {
    Field f;
    for (int i = 0; i < 30; ++i) f.step();
    f.crash();
    EXPECT_FALSE(f.body->is_kinematic);
    EXPECT_GT(f.body->velocity.z, 0) << "thrown the way it rode";
    int back = 0;
    for (int frame = 1; frame <= 95 && !back; ++frame) {
      f.step(frame == c.tap_frame);
      if (f.bike->bang == 0) back = frame;
    }
    EXPECT_EQ(back, c.back_in) << "tap in frame " << c.tap_frame;
    EXPECT_TRUE(f.body->is_kinematic);
  }
}

// The tap that ends a crash is also a steering tap: the bike comes back on its old target and
// starts turning toward the new one in the same frame.
TEST(BlockRide, TheRespawningTapAlsoTurnsTheBike) {
  Field f;
  for (int i = 0; i < 30; ++i) f.step();
  f.crash();
  for (int frame = 1; frame < 32; ++frame) f.step();
  f.step(true);
  EXPECT_EQ(f.bike->bang, 0);
  EXPECT_EQ(f.bike->move_to_angle, 90);
  EXPECT_GT(f.bike->move_angle, 0) << "turning already";
  EXPECT_LT(f.bike->move_angle, 5);
  EXPECT_LT(ground_distance(f.bike_at(), {}), 0.01f) << "back at the origin, one step out";
  EXPECT_GT(f.bike->speed, 0);
  EXPECT_LT(f.bike->speed, 0.6f) << "from standstill";
}

// The built ride: wherever the bike goes, every block the bike lays again stands in full haze
// before and after (every corner farther from the camera than the haze's end), so no block is
// ever seen to jump. The camera's cut back to the origin at a respawn is not such a jump.
TEST(BlockRide, NoBlockIsSeenToJump) {
  gw::EngineConfig cfg;
  cfg.seed = 3;
  gw::Engine engine(cfg);
  engine.log().set_quiet(true);
  engine.set_physics_backend(gw::create_bullet_physics());
  ASSERT_TRUE(content::build_scene(engine, "blocks"));
  const float haze_end = engine.render_settings().fog_end;
  auto nearest_corner = [](const gw::GameObject& block, gw::Vec3 eye) {
    const auto* col = block.get_component<gw::BoxCollider>();
    const gw::Vec3 h = col->size * 0.5f;
    float nearest = 1e9f;
    for (float sx : {-1.0f, 1.0f})
      for (float sy : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f}) {
          gw::Vec3 c = block.transform().transform_point(col->center +
                                                         gw::Vec3{sx * h.x, sy * h.y, sz * h.z});
          nearest = std::min(nearest, gw::distance(c, eye));
        }
    return nearest;
  };
  gw::Camera* camera = gw::main_camera(engine.scene());
  ASSERT_NE(camera, nullptr);
  auto blocks = engine.scene().find_all_with_tag("block");
  ASSERT_FALSE(blocks.empty());
  std::vector<gw::Vec3> before(blocks.size());
  std::vector<float> seen_from(blocks.size());
  gw::Vec3 eye;
  int laid = 0, crashes = 0;
  auto* bike = engine.scene().find("biker")->get_component<biker>();
  for (int frame = 1; frame <= 3600; ++frame) {
    engine.input().begin_frame();
    if (frame % 47 == 0 || frame % 113 == 0) engine.input().press(0);
    engine.step(kDt);
    engine.input().release(0);
    if (bike->bang == biker::kCrashFrames) ++crashes;
    const gw::Vec3 now_eye = camera->transform().position();
    const bool cut = frame > 1 && gw::distance(now_eye, eye) > 1;
    for (size_t i = 0; i < blocks.size(); ++i) {
      const gw::Vec3 p = blocks[i]->transform().position();
      if (frame > 1 && gw::distance(p, before[i]) > 0.5f) {
        ++laid;
        EXPECT_GE(nearest_corner(*blocks[i], now_eye), haze_end) << "frame " << frame;
        if (!cut) {
          EXPECT_GE(seen_from[i], haze_end) << "frame " << frame;
        }
      }
      before[i] = p;
      seen_from[i] = nearest_corner(*blocks[i], now_eye);
    }
    eye = now_eye;
  }
  EXPECT_GT(laid, 100) << "the ride went on long enough to lay blocks again; crashes: " << crashes;
}

// The title's button asks for the block ride without starting the lava ride.
TEST(BlockRide, TheTitleButtonAsksForTheBlockScene) {
  game_test::E2eGame run;
  run.run_to(60);
  auto* door = run.game().object().get_component<game::SceneButton>();
  ASSERT_NE(door, nullptr);
  EXPECT_TRUE(run.engine().app().requested_scene().empty());
  run.play(run.tap_on(door->button, 61), 62);
  EXPECT_EQ(run.engine().app().requested_scene(), "blocks");
  EXPECT_TRUE(run.bike().stay) << "the ride has not started";
}

// In the block ride the back button and the Back key ask for the lava ride; other taps steer.
TEST(BlockRide, TheBackButtonAndTheBackKeyAskForTheGame) {
  enum class Way { Button, Key, Elsewhere };
  for (Way way : {Way::Button, Way::Key, Way::Elsewhere}) {
    gw::Engine engine(gw::EngineConfig{});
    engine.log().set_quiet(true);
    engine.set_physics_backend(gw::create_bullet_physics());
    ASSERT_TRUE(content::build_scene(engine, "blocks"));
    for (int i = 0; i < 3; ++i) engine.step(kDt);
    gw::GameObject* exit = engine.scene().find("exit");
    ASSERT_NE(exit, nullptr);
    auto* door = exit->get_component<game::scene_exit>();
    gw::Camera* camera = gw::main_camera(engine.scene());
    const gw::Vec3 on_button = camera->world_to_screen_point(door->button->transform().position());
    gw::Input& in = engine.input();
    in.begin_frame();
    if (way == Way::Key) {
      in.key_press(gw::keys::kEscape);
    } else {
      in.move_pointer(way == Way::Button
                          ? gw::Vec2{on_button.x, on_button.y}
                          : gw::Vec2{in.screen_width() * 0.5f, in.screen_height() * 0.5f});
      in.press(0);
    }
    engine.step(kDt);
    const char* expected = way == Way::Elsewhere ? "" : "game";
    EXPECT_EQ(engine.app().requested_scene(), expected) << static_cast<int>(way);
  }
}

}  // namespace
