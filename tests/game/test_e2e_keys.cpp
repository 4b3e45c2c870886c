// Keys alone through the menus of the real game scene, from an input script: the sequel's
// promotion closed, the help panel opened and closed again through its bottom strip, then the
// ride started from the tap-to-play label, and after the crash into the lava the game-over
// screen's ride-again line taken to the next run, without a single pointer event.
#include <gtest/gtest.h>

#include "frontend/menu_focus.h"
#include "tests/game/e2e_fixture.h"

namespace {

TEST(E2eKeys, PromotionHelpRideAndGameOverWithKeysOnly) {
  game_test::E2eSetup first_launch;
  first_launch.promotion_seen = false;
  game_test::E2eGame run(first_launch);
  run.load(
      "200 key tab    # the promotion's first button: close\n"
      "210 key enter\n"
      "300 key tab    # the title's tap-to-play label, the bottom row's sequel, then help\n"
      "305 key tab\n"
      "310 key tab\n"
      "320 key enter\n"
      "400 key down   # the help panel's bottom strip\n"
      "410 key enter\n"
      "500 key up     # the tap-to-play label above the middle\n"
      "501 key enter\n"
      "800 key tab    # the game over's first: its ride-again line\n"
      "801 key enter\n");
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

}  // namespace
