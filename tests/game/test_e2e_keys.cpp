// Keys alone through the menus of the real game scene, from an input script: the sequel's
// promotion closed, the help panel opened and closed again through its bottom strip, then the
// ride started from the tap-to-play label, and after the crash into the lava the game-over
// screen's ride-again line taken to the next run, without a single pointer event. And the shop,
// whose list of seven riders runs on past its window: opened, scrolled through and left on keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/menu_shop.h"
#include "frontend/menu_focus.h"
#include "frontend/scene_button.h"
#include "layout/menu_fit.h"
#include "tests/game/e2e_fixture.h"

namespace {

TEST(E2eKeys, PromotionHelpRideAndGameOverWithKeysOnly) {
  game_test::E2eSetup first_launch;
  first_launch.promotion_seen = false;
  game_test::E2eGame run(first_launch);
  run.load(
      "200 key tab    # the promotion's first button: close\n"
      "210 key enter\n"
      "298 key tab    # the title's options gear, the free ride, its tap-to-play label, the row's\n"
      "299 key tab    # sequel, then help\n"
      "300 key tab\n"
      "305 key tab\n"
      "310 key tab\n"
      "320 key enter\n"
      "400 key down   # the help panel's bottom strip\n"
      "410 key enter\n"
      "500 key up     # the tap-to-play label above the middle\n"
      "501 key enter\n"
      "800 key tab    # the game over's first: the card of the crash's photo\n"
      "801 key tab    # then its ride-again line\n"
      "802 key enter\n");
  gw::Engine& engine = run.engine();
  game::GAME* g = nullptr;
  auto focused = [&] {
    auto* f = g->object().get_component<game::MenuFocus>();
    return f ? f->focused.get() : nullptr;
  };
  for (uint64_t frame = 1; frame <= 900; ++frame) {
    run.run_to(frame);
    g = game::find_game(engine.scene());
    ASSERT_NE(g, nullptr);
    switch (frame) {
      case 199:
        ASSERT_TRUE(g->btn_gw2_promo && g->btn_gw2_promo->active_self()) << "a first launch";
        break;
      case 200:
        EXPECT_EQ(focused(), g->btns.btn_gw2_promo_close.get());
        break;
      case 215:
        EXPECT_FALSE(g->btn_gw2_promo->active_self());
        EXPECT_TRUE(engine.app().opened_urls().empty()) << "closed, not followed";
        break;
      case 310:
        EXPECT_EQ(focused(), g->btns.btn_help.get());
        break;
      case 330:
        EXPECT_EQ(g->menu3_offs, -20) << "help is open";
        EXPECT_EQ(focused(), nullptr) << "its button has slid away";
        EXPECT_TRUE(g->_moto->stay);
        break;
      case 420:
        EXPECT_EQ(g->menu3_offs, 0) << "closed by the bottom strip";
        EXPECT_TRUE(g->_moto->stay) << "the strip's tap started no ride";
        break;
      case 299:
        EXPECT_EQ(focused(), g->object().get_component<game::SceneButton>()->button.get());
        break;
      case 300:
        EXPECT_EQ(focused(), g->btns.btn_play_checkpoint.get());
        break;
      case 500:
        EXPECT_EQ(focused(), g->btns.btn_play_checkpoint.get());
        EXPECT_TRUE(g->_moto->stay);
        break;
      case 505:
        EXPECT_TRUE(g->_moto->rides && !g->_moto->stay) << "the ride is on";
        break;
      case 799:
        ASSERT_FALSE(g->_moto->rides) << "the one-tap ride ends in the lava";
        break;
      case 800:
        ASSERT_NE(focused(), nullptr);
        EXPECT_EQ(focused(), g->FB_shot.get()) << "the rider was still inside when the bike left";
        break;
      case 801:
        ASSERT_NE(focused(), nullptr);
        EXPECT_EQ(focused()->name(), "tap_on");
        break;
      case 900:
        EXPECT_TRUE(g->_moto->rides && g->_moto->stay) << "rebuilt, waiting at the start line";
        break;
      default:
        break;
    }
  }
}

// Every row the highlight lands on scrolls whole into the list's window, between the header and
// the back strip, before the player presses it; a press in the very frame the highlight reaches a
// hidden row takes that row, not what covers it. The earn button is reached from the list, and
// Back leaves the shop as the back strip does (a second Back asks to quit, as on the title).
TEST(E2eKeys, ShopScrollsToEveryRowTheHighlightReachesAndBackLeavesIt) {
  game_test::E2eGame run;
  run.load(
      "1 ad ready 1\n"
      "58 key tab     # the options gear, the free ride, the tap-to-play label, the sequel, help,\n"
      "59 key tab     # then the shop\n"
      "60 key tab\n"
      "62 key tab\n"
      "64 key tab\n"
      "66 key tab\n"
      "70 key enter\n"
      "110 key tab    # the list's top row: the mega bomb, then down the specials and riders\n"
      "120 key down\n"
      "130 key down\n"
      "140 key down\n"
      "150 key down\n"
      "160 key down\n"
      "170 key down\n"
      "180 key down   # onto a rider under the back strip, pressed in the same frame\n"
      "180 key enter\n"
      "190 key down\n"
      "200 key enter  # the first rider, which a video earns\n"
      "210 key right  # its earn button\n"
      "220 key enter\n"
      "230 key back\n"
      "240 key back\n");
  gw::Engine& engine = run.engine();
  game::GAME* g = nullptr;
  auto focused = [&] {
    auto* f = g->object().get_component<game::MenuFocus>();
    return f ? f->focused.get() : nullptr;
  };
  const gw::Input& in = engine.input();
  const float h = static_cast<float>(in.screen_height());
  const float strip_top = h * 0.175f;
  const content::MenuView view = content::menu_view(float(in.screen_width()) / h);
  const float header_bottom = h * (1 - content::kShopHeaderHeight / (2 * view.half_height));
  // The face of a list row (a unit high in its own frame) between the header and the back strip.
  auto in_window = [&](const gw::GameObject* row) {
    const gw::Camera& camera = *gw::main_camera(engine.scene());
    for (float edge : {-0.5f, 0.5f}) {
      const float y =
          camera.world_to_screen_point(row->transform().transform_point({0, edge, 0})).y;
      if (y <= strip_top || y >= header_bottom) return false;
    }
    return true;
  };
  for (uint64_t frame = 1; frame <= 250; ++frame) {
    run.run_to(frame);
    g = game::find_game(engine.scene());
    ASSERT_NE(g, nullptr);
    const auto& shop = g->shop;
    // The row the highlight should stand on from each step of the script, in list order.
    std::vector<gw::GameObject*> rows = {shop.spec_buttons[1].get(), shop.spec_buttons[0].get()};
    for (int k = 6; k >= 0; --k) rows.push_back(shop.buttons[k].get());
    if (frame >= 119 && frame <= 199 && frame % 10 == 9) {
      SCOPED_TRACE("frame " + std::to_string(frame));
      gw::GameObject* row = rows[(frame - 119) / 10];
      ASSERT_EQ(focused(), row);
      EXPECT_TRUE(in_window(row));
    }
    switch (frame) {
      case 109:
        ASSERT_EQ(g->menu3_offs, 20) << "the shop is open";
        ASSERT_TRUE(shop.player_model);
        ASSERT_EQ(rows.size(), 9u);
        EXPECT_FLOAT_EQ(shop.shop_offset, shop.shop_offset_min);
        for (size_t i = 0; i < rows.size(); ++i)
          EXPECT_EQ(in_window(rows[i]), i < 7) << i << ": the last riders start out of view";
        break;
      case 180: {
        SCOPED_TRACE("the press on a hidden row");
        EXPECT_EQ(focused(), shop.buttons[1].get());
        const float y = in.pointer_position().y;
        EXPECT_GT(y, strip_top) << "the press lands on the row, not on the back strip";
        EXPECT_LT(y, header_bottom);
        break;
      }
      case 185:
        EXPECT_EQ(shop.cur_shop_player, 1) << "the press took the row it was made on";
        EXPECT_TRUE(game_test::E2eGame::shown(shop.no_zone)) << "its zone is still ahead";
        break;
      case 199:
        EXPECT_FLOAT_EQ(shop.shop_offset, shop.shop_offset_max) << "scrolled to the bottom";
        break;
      case 205:
        EXPECT_EQ(shop.cur_shop_player, 0);
        EXPECT_TRUE(game_test::E2eGame::shown(shop.get_new_hero));
        break;
      case 219:
        EXPECT_EQ(focused(), shop.get_new_hero.get());
        break;
      case 225:
        EXPECT_EQ(run.services().video.shows.size(), 1u) << "the earn button asked for a video";
        ASSERT_TRUE(g->ADS);
        EXPECT_EQ(g->ADS->waiting_reward(), "skin");
        break;
      case 239:
        EXPECT_EQ(g->menu3_offs, 0) << "Back left the shop";
        EXPECT_FALSE(g->isExiting);
        EXPECT_FALSE(shop.player_model);
        EXPECT_TRUE(game_test::E2eGame::shown(g->player));
        EXPECT_TRUE(g->_moto->stay) << "leaving the shop starts no ride";
        break;
      case 249:
        EXPECT_TRUE(g->isExiting) << "on the title, Back asks to quit as before";
        break;
      default:
        break;
    }
  }
}

}  // namespace
