// The shop's list: where its buttons stand, how far it scrolls with 3, 7 and 10 skins and each
// count of specials offered, the scroll that shows a row, a short list that stands still instead of
// locking every tap out, and the line between a tap and a scroll.
#include <gtest/gtest.h>

#include <cmath>

#include "shop_fixture.h"

namespace {

using game::GAME;
using game_test::Shop;
namespace layout = game::shop_layout;

// A store with the specials owned that leave `offered` to earn: 2 on a fresh install, 1 with the
// heart slots full, 0 with the mega bomb too.
std::function<void(game_test::GameScene&)> own_specials(int offered) {
  return [offered](game_test::GameScene& s) {
    if (offered < 2) s.store().set_int("Spe_lifes", 3);
    if (offered < 1) s.store().set_int("Spe_megabomb", 1);
  };
}

TEST(ShopList, ScrollLimitsForEachListLength) {
  struct Case {
    int skins, specials;
    float max, min;
  };
  const Case cases[] = {
      // Seven skins fill the window: both specials add 2.5 of scroll, none leaves it still.
      {7, 2, 2.2f, -0.3f},
      {7, 1, 2.2f, 0.95f},
      {7, 0, 2.2f, 2.2f},
      // Each skin beyond seven adds 1.15 at both ends.
      {10, 2, 5.65f, -0.3f},
      {10, 0, 5.65f, 2.2f},
      // A list shorter than the window stands still at its upper limit, whatever is offered.
      {3, 2, -2.4f, -2.4f},
      {3, 1, -2.4f, -2.4f},
      {3, 0, -2.4f, -2.4f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.skins << " skins, " << c.specials << " specials");
    EXPECT_NEAR(layout::offset_max(c.skins), c.max, 1e-5);
    EXPECT_NEAR(layout::offset_min(c.max, c.specials, c.skins), c.min, 1e-5);
    // The open shop keeps its offset between the two, dragged or not.
    Shop t(c.skins, {}, own_specials(c.specials));
    t.open();
    const auto& shop = t.game().shop;
    EXPECT_NEAR(shop.shop_offset_max, c.max, 1e-5);
    EXPECT_NEAR(shop.shop_offset_min, c.min, 1e-5);
    EXPECT_NEAR(shop.shop_offset, c.min, 1e-5) << "it opens at its lower limit";
    EXPECT_NEAR(shop.button_place->transform().local_position().y, c.min, 1e-3);
  }
}

// The scroll that brings a row (by its y in the list's holder) whole into the window, for the
// keys' highlight: the least move either way, within the limits.
TEST(ShopList, TheScrollThatShowsARowMovesLeastAndKeepsToTheLimits) {
  struct Case {
    const char* name;
    float row_y, offset, min, max, expected;
  };
  const Case cases[] = {
      {"in view: stays", 1.2f, 2.2f, -0.3f, 2.2f, 2.2f},
      {"under the back strip: up to the bottom edge", -4.55f, -0.3f, -0.3f, 2.2f, 1.05f},
      {"the lowest rider: the upper limit", -5.7f, -0.3f, -0.3f, 2.2f, 2.2f},
      {"under the header: down to the top edge", 2.65f, 2.2f, -0.3f, 2.2f, 0.85f},
      {"the topmost special: the lower limit", 3.8f, 2.2f, -0.3f, 2.2f, -0.3f},
      {"past the top: held at the lower limit", 10, 0, -0.3f, 2.2f, -0.3f},
      {"past the bottom: held at the upper limit", -10, 0, -0.3f, 2.2f, 2.2f},
      {"a short list stands still", -5.7f, -2.4f, -2.4f, -2.4f, -2.4f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(layout::offset_showing(c.row_y, c.offset, c.min, c.max), c.expected, 1e-5)
        << c.name;
}

TEST(ShopList, ButtonsStandByTheTableAsBuiltAndEveryOpenFrame) {
  for (int skins : {3, 7, 10}) {
    SCOPED_TRACE(testing::Message() << skins << " skins");
    Shop t(skins);
    const auto& shop = t.game().shop;
    ASSERT_EQ(shop.buttons.size(), static_cast<size_t>(skins));
    // Built: 1.2 apart from 0.75 down, out of line; specials from 2.65 up, 1.15 apart.
    for (int k = 0; k < skins; ++k)
      EXPECT_EQ(t.skin_button(k)->transform().local_position(), gw::Vec3(-23, 0.75f - 1.2f * k, 0));
    EXPECT_FALSE(shop.button_place->active_self()) << "the list waits for the shop";
    t.open();
    EXPECT_TRUE(shop.button_place->active_self());
    // Open: 1.15 apart with the last skin right under the specials; the skin previewed (the one
    // in use) stands out of line.
    for (int k = 0; k < skins; ++k) {
      gw::Vec3 p = t.skin_button(k)->transform().local_position();
      EXPECT_FLOAT_EQ(p.x, k == 0 ? -23 : -23.5f);
      EXPECT_NEAR(p.y, 1.15f * k + 2.35f - 1.15f * skins, 1e-5);
    }
    EXPECT_EQ(t.special_button(0)->transform().local_position(), gw::Vec3(-23.5f, 2.65f, 0));
    EXPECT_NEAR(t.special_button(1)->transform().local_position().y, 3.8f, 1e-5);
    // Selected, a special stands out of line too.
    t.tap_on(t.special_button(1));
    EXPECT_EQ(shop.cur_spe, 1);
    EXPECT_FLOAT_EQ(t.special_button(1)->transform().local_position().x, -23);
    EXPECT_FLOAT_EQ(t.skin_button(0)->transform().local_position().x, -23);
  }
}

// With fewer skins than the window holds and every special owned, the two limits used to cross:
// each frame's clamps pushed the list from one to the other, every press counted as a scroll,
// and no skin could be chosen.
TEST(ShopList, AShortListWithEverySpecialOwnedStillTakesTaps) {
  Shop t(
      3, [](GAME& g) { g.shop.skin[2].enable = true; }, own_specials(0));
  t.open();
  ASSERT_EQ(t.game().Spe.lifes, 3);
  ASSERT_TRUE(t.game().Spe.megabomb);
  t.tap_on(t.skin_button(2));
  EXPECT_EQ(t.game().shop.cur_player, 2);
  EXPECT_FALSE(t.game().shop.shop_tresshold_scrool);
}

// A press on a button that moves the list by more than the threshold from where it began is a
// scroll, even when it comes back before it is let go over the button; so is one that pushes the
// list past a limit by more than a quarter of the threshold. Anything less is a tap.
// A row scrolled under the header or the back strip is hidden there: a tap on it reaches the
// strip's own rule, never the rider behind it. The opened list stands at its lower limit, where
// the first two riders are under the back strip.
TEST(ShopList, OnlyTheRowsInTheListsWindowTakeTaps) {
  struct Case {
    int skin;
    bool taps;
  };
  for (const Case& c : {Case{1, false}, Case{6, true}}) {
    SCOPED_TRACE(c.skin);
    Shop t(7);
    t.open();
    t.tap_on(t.skin_button(c.skin));
    EXPECT_EQ(t.game().shop.cur_shop_player == c.skin, c.taps);
  }
}

TEST(ShopList, APressThatScrolledIsNotATap) {
  struct Case {
    const char* what;
    float up;   // list units the first move takes the list up (past the lower limit if < 0)
    bool back;  // the next move brings it back
    bool taps;
  };
  const Case cases[] = {
      {"still", 0, false, true},
      {"a little there and back", 0.2f, true, true},
      {"past the threshold and back", 0.35f, true, false},
      {"past the threshold, held there", 0.35f, false, false},
      {"a little past the lower limit", -0.05f, false, true},
      {"well past the lower limit", -0.1f, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Shop t(7);
    t.open();
    GAME& g = t.game();
    gw::GameObject* b = t.skin_button(5);
    const gw::Vec2 at = t.spot(*b);
    const float dy = t.height_for_offset(c.up);
    t.pointer_frame(at.x, at.y, 1);
    EXPECT_TRUE(g.shop.start_offset);
    t.pointer_frame(at.x, at.y + dy);
    if (c.back) t.pointer_frame(at.x, at.y);
    t.s.frames(10);  // held: the list settles under the pointer
    const gw::Vec2 now = t.spot(*b);
    t.pointer_frame(now.x, now.y, -1);
    EXPECT_EQ(g.shop.cur_shop_player == 5, c.taps);
    EXPECT_FALSE(g.shop.start_offset) << "let go, the press is over";
    EXPECT_FALSE(g.shop.shop_tresshold_scrool);
    EXPECT_GE(g.shop.shop_offset, g.shop.shop_offset_min);
    EXPECT_LE(g.shop.shop_offset, g.shop.shop_offset_max);
  }
}

}  // namespace
