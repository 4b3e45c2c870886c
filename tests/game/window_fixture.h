// The game scene as the program builds it, in a window of a given size, and what a button's
// collider covers on that window: for the tests that hold the menus against a phone held upright
// at two resolutions and a wide desktop window.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "content/content.h"
#include "controller/game.h"
#include "core/stored_settings.h"
#include "platform/bullet/bullet_physics.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scripted/scripted_services.h"

namespace game_test {

struct Window {
  const char* name;
  int width, height;
};
inline constexpr Window kWindows[] = {
    {"540x960", 540, 960}, {"1080x1920", 1080, 1920}, {"1280x720", 1280, 720}};

// A fingertip: 48 pixels on a 540 wide phone, as much more as the window's shorter side is larger.
inline float finger_size(const Window& w) { return 48.0f * std::min(w.width, w.height) / 540.0f; }

// A rectangle of the screen, in pixels.
struct ScreenRect {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  bool in_front = true;  // every corner it was taken from lies before the camera
  float width() const { return x1 - x0; }
  float height() const { return y1 - y0; }
  gw::Vec2 middle() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
  bool overlaps(const ScreenRect& o) const {
    return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
  }
};

class WindowedGame {
 public:
  // The scene is built; no frame has run yet. The tap test needs `real_physics`; with
  // `promotion_seen` the player has closed the sequel's promotion on this version and the title
  // menu shows at once.
  WindowedGame(const Window& w, bool real_physics, bool promotion_seen) : window(w) {
    engine_ = std::make_unique<gw::Engine>(gw::scripted_config());
    engine_->log().set_quiet(true);
    if (real_physics) engine_->set_physics_backend(gw::create_bullet_physics());
    engine_->input().set_screen_size(w.width, w.height);
    if (promotion_seen)
      engine_->settings().set_int(game::stored::promo_key(engine_->app().version()), 0);
    content::build_game_scene(*engine_);
  }

  gw::Engine& engine() { return *engine_; }
  gw::Scene& scene() { return engine_->scene(); }
  gw::Camera& camera() { return *gw::main_camera(scene()); }

  // The screen rectangle that the box collider on `button` covers; empty without one.
  ScreenRect rect_of(const gw::GameObject& button) {
    ScreenRect r;
    const auto* box = button.get_component<gw::BoxCollider>();
    if (!box) return r;
    const gw::Vec3 half = box->size * 0.5f;
    for (int corner = 0; corner < 8; ++corner) {
      gw::Vec3 local =
          box->center + gw::Vec3{corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                                 corner & 4 ? half.z : -half.z};
      gw::Vec3 s = camera().world_to_screen_point(button.transform().transform_point(local));
      r.in_front = r.in_front && s.z > 0;
      r.x0 = std::min(r.x0, s.x);
      r.x1 = std::max(r.x1, s.x);
      r.y0 = std::min(r.y0, s.y);
      r.y1 = std::max(r.y1, s.y);
    }
    return r;
  }
  // Inside the window and at least a fingertip wide and high.
  void expect_in_window_and_finger_sized(const ScreenRect& r) const {
    const float finger = finger_size(window);
    EXPECT_GE(r.x0, 0);
    EXPECT_GE(r.y0, 0);
    EXPECT_LE(r.x1, window.width);
    EXPECT_LE(r.y1, window.height);
    EXPECT_GE(r.width(), finger);
    EXPECT_GE(r.height(), finger);
  }

  Window window;
  game::GAME* game = nullptr;

 protected:
  std::unique_ptr<gw::Engine> engine_;
};

}  // namespace game_test
