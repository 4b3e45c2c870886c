// The shop as the game builds it, on a phone held upright at two resolutions and a wide window:
// opened by a tap on the title's shop button, its list's window lies between the panel's header
// and its back strip whatever the list's length, its buttons are finger-sized and apart, and the
// preview and the earn buttons stand clear of the list. Then, end to end through an input
// script, a rider whose zone is ahead is looked at and the shop closed again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/menu_shop.h"
#include "layout/menu_fit.h"
#include "shop/shop_layout.h"
#include "tests/game/e2e_fixture.h"
#include "tests/game/window_fixture.h"

namespace {

using game_test::kWindows;
using game_test::ScreenRect;
using game_test::Window;

class ShopWindow : public game_test::WindowedGame {
 public:
  explicit ShopWindow(const Window& w) : WindowedGame(w, true, true) {
    frames(40);  // the title menu has zoomed in
    game = game::find_game(scene());
  }
  void frames(int n, bool tap = false, gw::Vec2 at = {}) {
    for (int i = 0; i < n; ++i) {
      auto& in = engine_->input();
      in.begin_frame();
      in.release(0);
      if (tap && i == 0) {
        in.move_pointer(at);
        in.press(0);
      }
      engine_->step(1.0f / 60.0f);
    }
  }
  // Screen y, in pixels from the bottom, of a point of `frame`.
  gw::Vec3 screen(const gw::GameObject& frame, gw::Vec3 local) {
    return camera().world_to_screen_point(frame.transform().transform_point(local));
  }
};

TEST(ShopLayout, TheListsWindowLiesBetweenTheHeaderAndTheBackStrip) {
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.name);
    ShopWindow m(w);
    ASSERT_TRUE(m.game && m.game->btns.btn_awards);
    m.frames(30, true, m.rect_of(*m.game->btns.btn_awards).middle());
    const auto& shop = m.game->shop;
    ASSERT_TRUE(shop.player_model) << "the tap opened the shop";
    ASSERT_TRUE(shop.button_place && shop.button_place->active_in_hierarchy());
    // At its lower limit the topmost button reaches 4 above the holder's parent's middle, at the
    // upper one skin 0 reaches 4 below it, whatever the count of skins and specials.
    const gw::GameObject& frame = *shop.button_place->parent();
    const float strip_top = w.height * 0.175f;
    const content::MenuView view = content::menu_view(float(w.width) / w.height);
    const float header_bottom =
        w.height * (1 - content::kShopHeaderHeight / (2 * view.half_height));
    for (float x : {game::shop_layout::kRestX - 1.4f, game::shop_layout::kPickedX + 1.4f}) {
      gw::Vec3 top = m.screen(frame, {x, 4.0f, 0}), bottom = m.screen(frame, {x, -4.0f, 0});
      EXPECT_LE(top.y, header_bottom);
      EXPECT_GE(bottom.y, strip_top);
      EXPECT_GE(top.x, 0);
      EXPECT_LE(top.x, w.width);
    }
    // The buttons shown in the list's window (a longer list runs on under the back strip, to be
    // scrolled up): in the window, big enough for a finger, apart; the list in the left strip,
    // the preview and the earn buttons to its right.
    std::vector<ScreenRect> rects;
    auto add_if_shown = [&](const gw::ObjRef& b) {
      if (!b || !b->active_in_hierarchy()) return;
      ScreenRect r = m.rect_of(*b);
      if (r.middle().y > strip_top && r.middle().y < header_bottom) rects.push_back(r);
    };
    for (const auto& b : shop.buttons) add_if_shown(b);
    for (const auto& b : shop.spec_buttons) add_if_shown(b);
    EXPECT_GE(rects.size(), 3u) << "the list's window shows a few rows at once";
    float list_right = 0;
    for (size_t i = 0; i < rects.size(); ++i) {
      m.expect_in_window_and_finger_sized(rects[i]);
      // Where the title's rule for presses on the left strip scrolls the list.
      EXPECT_LT(rects[i].middle().x, w.width * 0.35f);
      list_right = std::max(list_right, rects[i].x1);
      for (size_t j = i + 1; j < rects.size(); ++j)
        EXPECT_FALSE(rects[i].overlaps(rects[j])) << i << " and " << j;
    }
    gw::Vec3 model = m.camera().world_to_screen_point(shop.player_model->transform().position());
    EXPECT_GT(model.x, list_right);
    EXPECT_LT(model.x, w.width);
    for (const gw::ObjRef& earn : {shop.get_new_hero, shop.get_new_upgrade}) {
      earn->set_active(true);
      m.frames(30);  // slid back to its place
      ScreenRect r = m.rect_of(*earn);
      m.expect_in_window_and_finger_sized(r);
      EXPECT_GT(r.x0, list_right);
      earn->set_active(false);
    }
  }
}

TEST(ShopEndToEnd, LookAtARiderWhoseZoneIsAheadAndLeave) {
  game_test::E2eGame run;
  run.run_to(60);
  game::GAME& g = run.game();
  ASSERT_TRUE(g.btns.btn_awards && g.btns.btn_awards->child_count() >= 2);
  gw::GameObject* badge = g.btns.btn_awards->child(1);
  EXPECT_TRUE(badge->active_in_hierarchy()) << "a fresh install has things to earn";
  run.load(run.tap_on(g.btns.btn_awards, 70));
  run.run_to(100);
  ASSERT_TRUE(g.shop.player_model) << "open";
  EXPECT_EQ(g.shop.player_model->name().rfind(g.shop.skin[0].go->name(), 0), 0u);
  EXPECT_FALSE(game_test::E2eGame::shown(g.player)) << "the preview stands in for the bike";
  EXPECT_FALSE(game_test::E2eGame::shown(g.gr_number));
  // The last rider stands at the top of the opened list, in view, its zone far ahead.
  ASSERT_GE(g.shop.buttons.size(), 2u);
  const int last = static_cast<int>(g.shop.buttons.size()) - 1;
  run.load(run.tap_on(g.shop.buttons[last], 110) + "150 tap 0.5 0.05\n");
  run.run_to(120);
  EXPECT_EQ(g.shop.cur_shop_player, last);
  EXPECT_TRUE(game_test::E2eGame::shown(g.shop.no_zone));
  EXPECT_EQ(g.shop.no_zone->child(0)->get_component<gw::TextMesh>()->text,
            "<b>ZONE " + std::to_string(g.shop.skin[last].zone_offset) + "</b>");
  EXPECT_EQ(g.shop.cur_player, 0);
  run.run_to(180);
  EXPECT_EQ(g.menu3_offs, 0) << "closed by the back strip";
  EXPECT_FALSE(g.shop.player_model);
  EXPECT_TRUE(game_test::E2eGame::shown(g.player));
  EXPECT_TRUE(run.bike().stay) << "leaving the shop does not start the ride";
}

}  // namespace
