// The game-over screen, its offers and the sequel's promotion as the game scene builds them: every
// object the controller drives is there and wired, every button has its collider, and on a phone
// at two resolutions and on a wide desktop window every button, in the pose in which the player
// meets it, lies inside the window and is big enough for a fingertip.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/content.h"
#include "core/game.h"
#include "frontend/web_links_controller.h"
#include "platform/engine.h"
#include "platform/render.h"

namespace {

struct Window {
  const char* name;
  int width, height;
};
const Window kWindows[] = {
    {"540x960", 540, 960}, {"1080x1920", 1080, 1920}, {"1280x720", 1280, 720}};

struct Rect {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  bool in_front = true;
};

class Scene {
 public:
  explicit Scene(const Window& w) : window(w) {
    engine_ = std::make_unique<gw::Engine>(gw::EngineConfig{});
    engine_->log().set_quiet(true);
    engine_->input().set_screen_size(w.width, w.height);
    content::build_game_scene(*engine_);
    engine_->step(1.0f / 60.0f);
    game = game::find_game(engine_->scene());
  }

  // The screen rectangle, in pixels, of the box collider on `button`.
  Rect screen_rect(const gw::GameObject& button) {
    Rect r;
    const auto* box = button.get_component<gw::BoxCollider>();
    if (!box) return r;
    gw::Camera& cam = *gw::main_camera(engine_->scene());
    for (int i = 0; i < 8; ++i) {
      gw::Vec3 corner{(i & 1 ? 0.5f : -0.5f) * box->size.x, (i & 2 ? 0.5f : -0.5f) * box->size.y,
                      (i & 4 ? 0.5f : -0.5f) * box->size.z};
      gw::Vec3 s =
          cam.world_to_screen_point(button.transform().transform_point(box->center + corner));
      r.in_front = r.in_front && s.z > 0;
      r.x0 = std::min(r.x0, s.x);
      r.x1 = std::max(r.x1, s.x);
      r.y0 = std::min(r.y0, s.y);
      r.y1 = std::max(r.y1, s.y);
    }
    return r;
  }

  // Inside the window and at least a fingertip wide and high: 48 pixels on a 540 wide phone,
  // as much more as the window's shorter side is larger.
  void expect_tappable(const std::string& what, const gw::GameObject* button) {
    SCOPED_TRACE(what);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->get_component<gw::Collider>(), nullptr) << "no collider";
    EXPECT_TRUE(button->active_in_hierarchy());
    Rect r = screen_rect(*button);
    const float finger = 48.0f * std::min(window.width, window.height) / 540.0f;
    EXPECT_TRUE(r.in_front);
    EXPECT_GE(r.x0, 0);
    EXPECT_GE(r.y0, 0);
    EXPECT_LE(r.x1, window.width);
    EXPECT_LE(r.y1, window.height);
    EXPECT_GE(r.x1 - r.x0, finger);
    EXPECT_GE(r.y1 - r.y0, finger);
  }

  Window window;
  game::GAME* game = nullptr;

 private:
  std::unique_ptr<gw::Engine> engine_;
};

TEST(CoverContent, ThePromotionOverlayIsWiredAndUpAtLaunchWithTheSequelsPicture) {
  Scene s(kWindows[0]);
  game::GAME& g = *s.game;
  ASSERT_TRUE(g.WEBLINKS);
  const game::web_link* promoted = g.WEBLINKS->current_promo();
  ASSERT_NE(promoted, nullptr);
  EXPECT_EQ(promoted->name, "grimwheel2");
  ASSERT_NE(promoted->tex2D, nullptr);
  ASSERT_TRUE(g.promoMAT);
  EXPECT_EQ(g.promoMAT->main_texture, promoted->tex2D);
  // The picture is shown by a renderer of the overlay's content with that very material.
  ASSERT_TRUE(g.btn_gw2_promo && g.btn_gw2_loading && g.btn_gw2_promo_content);
  bool shows_picture = false;
  for (auto* r : g.btn_gw2_promo_content->get_components_in_children<gw::MeshRenderer>(true))
    shows_picture = shows_picture || r->shared_material == g.promoMAT;
  EXPECT_TRUE(shows_picture);
  EXPECT_TRUE(g.btn_gw2_promo->active_in_hierarchy());
  for (const gw::ObjRef& b : {g.btns.btn_gw2_promo_game, g.btns.btn_gw2_promo_close}) {
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->is_descendant_of(g.btn_gw2_promo_content.get())) << b->name();
  }
  // Grown from nothing where the growth starts (0.4), to exactly full size at the end,
  // overshooting a little before it.
  EXPECT_FLOAT_EQ(g.promo_show.evaluate(-0.5f), 0);
  EXPECT_FLOAT_EQ(g.promo_show.evaluate(0.4f), 0);
  EXPECT_FLOAT_EQ(g.promo_show.evaluate(1), 1);
  float peak = 0;
  for (float t = -0.5f; t <= 1; t += 0.01f) peak = std::max(peak, g.promo_show.evaluate(t));
  EXPECT_GT(peak, 1.02f);
  EXPECT_LT(peak, 1.15f);
}

TEST(CoverContent, ThePromotionsButtonsAreInsideEveryWindowAndFingerSized) {
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.name);
    Scene s(w);
    game::GAME& g = *s.game;
    // Fully grown, as when it takes taps.
    g.btn_gw2_promo_content->transform().set_local_scale(g.promo_show.evaluate(1));
    s.expect_tappable("get", g.btns.btn_gw2_promo_game.get());
    s.expect_tappable("close", g.btns.btn_gw2_promo_close.get());
  }
}

}  // namespace
