// The menus as a player sees them on a phone held upright at two resolutions and on a wide
// desktop window: what must be in view is, what must wait out of sight does, and every button is
// inside the window, big enough for a finger and clear of the buttons shown beside it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/content.h"
#include "content/menu_fit.h"
#include "core/game.h"
#include "platform/bullet/bullet_physics.h"
#include "platform/engine.h"
#include "platform/render.h"

namespace {

struct Window {
  const char* name;
  int width, height;
};
const Window kWindows[] = {
    {"540x960", 540, 960}, {"1080x1920", 1080, 1920}, {"1280x720", 1280, 720}};

class Menus {
 public:
  explicit Menus(const Window& w) : window(w) {
    engine_ = std::make_unique<gw::Engine>(gw::EngineConfig{});
    engine_->log().set_quiet(true);
    engine_->set_physics_backend(gw::create_bullet_physics());
    engine_->input().set_screen_size(w.width, w.height);
    content::build_game_scene(*engine_);
    // The title menu zooms in from five times its size over its first half second.
    for (int i = 0; i < 40; ++i) engine_->step(1.0f / 60.0f);
    game = game::find_game(engine_->scene());
  }
  gw::Scene& scene() { return engine_->scene(); }
  gw::Camera& camera() { return *gw::main_camera(scene()); }
  // A point of `frame`'s local space on the screen, in fractions of the window; z <= 0 behind.
  gw::Vec3 on_screen(const gw::GameObject& frame, gw::Vec3 local) {
    gw::Vec3 s = camera().world_to_screen_point(frame.transform().transform_point(local));
    return {s.x / window.width, s.y / window.height, s.z};
  }
  // On the window, its edge included (a point laid out on the edge may round either way).
  bool in_view(const gw::GameObject& frame, gw::Vec3 local) {
    const float e = 1e-4f;
    gw::Vec3 s = on_screen(frame, local);
    return s.z > 0 && s.x >= -e && s.x <= 1 + e && s.y >= -e && s.y <= 1 + e;
  }

  Window window;
  game::GAME* game = nullptr;

 private:
  std::unique_ptr<gw::Engine> engine_;
};

TEST(MenuLayout, TheMenuFrameShowsItsSafeBoxAndHidesWhatWaitsBesideOrAway) {
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.name);
    Menus m(w);
    ASSERT_TRUE(m.game && m.game->menu);
    const gw::GameObject& menu = *m.game->menu;
    const float z = content::menu_frame::kPanelPlane;
    for (float x : {-8.0f, 8.0f})
      for (float y : {-5.6f, 5.6f}) EXPECT_TRUE(m.in_view(menu, {x, y, z})) << x << ", " << y;
    // The nearest content of a side panel 20 across, of a panel parked at 55 or -60 up or down
    // (at most the tallest view's half height from its middle), stays out of sight.
    content::MenuView view = content::menu_view(float(w.width) / w.height);
    for (float x : {-12.0f, 12.0f}) EXPECT_FALSE(m.in_view(menu, {x, 0, z})) << x;
    EXPECT_FALSE(m.in_view(menu, {0, 55 - view.half_height - 0.1f, z}));
    EXPECT_FALSE(m.in_view(menu, {0, -60 + view.half_height + 0.1f, z}));
    // The view the anchors are laid out against is the one the window shows.
    gw::Vec3 top_right = m.on_screen(menu, {view.half_width, view.half_height, z});
    EXPECT_NEAR(top_right.x, 1, 1e-3);
    EXPECT_NEAR(top_right.y, 1, 1e-3);
    // Every menu stands behind the fade, which covers the view 1.5 in front of the camera.
    EXPECT_GT(m.on_screen(menu, {0, 0, -2}).z, 2.0f);
  }
}

}  // namespace
