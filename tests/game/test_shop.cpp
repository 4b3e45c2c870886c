// The shop at work: the badge on the title's shop button, the earn buttons against the no-video
// notice, the notice of a rider whose zone is still ahead, the specials and the preview, choosing
// a rider, and a damaged stored choice.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bike/motobike.h"
#include "platform/render.h"
#include "shop_fixture.h"

namespace {

using game::GAME;
using game_test::GameScene;
using game_test::Shop;

struct Stored {
  int lifes = 0, megabomb = 0, checkpoint = 0;
  std::vector<int> owned;
  int cur_player = -1;  // none stored
};
std::function<void(GameScene&)> store(const Stored& st) {
  return [st](GameScene& s) {
    auto& db = s.store();
    if (st.lifes) db.set_int("Spe_lifes", st.lifes);
    if (st.megabomb) db.set_int("Spe_megabomb", 1);
    if (st.checkpoint) db.set_int("checkpoint_zone", st.checkpoint);
    for (int k : st.owned) db.set_int("shop.player_on" + std::to_string(k), 1);
    if (st.cur_player >= 0) db.set_int("shop.cur_player", st.cur_player);
  };
}

// The preview's turn about its upright, degrees (+z turned toward +x is positive).
float yaw(const GAME& g) {
  gw::Vec3 f = g.shop.player_model->transform().local_rotation() * gw::Vec3::forward();
  return std::atan2(f.x, f.z) / gw::kDeg2Rad;
}

// The count of what can still be earned: heart slots up to three, the mega bomb, and every
// locked rider whose zone is reached (skins of zones 0, 10 and 20 here).
TEST(ShopBadge, CountsWhatCanBeEarned) {
  struct Case {
    const char* what;
    Stored st;
    int count;  // 0: hidden
  };
  const Case cases[] = {
      {"a fresh install: two slots, the bomb, the first rider", {}, 4},
      {"the first rider owned", {0, 0, 0, {0}}, 3},
      {"a checkpoint at zone 10", {0, 0, 10, {0}}, 4},
      {"two slots and the bomb owned", {2, 1, 0, {0}}, 1},
      {"slots full, no bomb", {3, 0, 0, {0}}, 1},
      {"nothing left to earn", {3, 1, 0, {0}}, 0},
      {"nothing left but a rider reached", {3, 1, 20, {0, 1}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Shop t(3, {}, store(c.st));
    EXPECT_EQ(t.badge()->active_self(), c.count > 0);
    if (c.count > 0) {
      EXPECT_EQ(t.text_of(t.game().btns.btn_awards, 1), std::to_string(c.count));
    }
  }
}

// Without a video to watch the shop says so where the earn button would stand; with one, the
// earn button of what is selected comes in. An owned rider offers nothing.
TEST(ShopVideo, TheNoVideoNoticeStandsInForTheEarnButtons) {
  struct Case {
    const char* what;
    int tap_skin;  // -1: a special
    bool ready;
    bool no_ad, upgrade, hero;
  };
  const Case cases[] = {
      {"a special, no video", -1, false, true, false, false},
      {"a special, a video", -1, true, false, true, false},
      {"a rider reached, no video", 3, false, true, false, false},
      {"a rider reached, a video", 3, true, false, false, true},
      {"an owned rider, a video", 2, true, false, false, false},
      {"an owned rider, no video", 2, false, false, false, false},
      {"the first rider, in use but not yet earned, no video", 0, false, true, false, false},
      {"the first rider, in use but not yet earned, a video", 0, true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Shop t(4, {}, store({0, 0, 0, {2}}));  // zones 0, 10, 20, 0; the third rider owned
    t.video_ready(c.ready);
    t.open();
    if (c.tap_skin > 0) t.tap_on(t.skin_button(c.tap_skin));
    if (c.tap_skin < 0) t.tap_on(t.special_button(0));
    t.s.frames(3);
    const auto& shop = t.game().shop;
    EXPECT_EQ(shop.no_ad->active_self(), c.no_ad);
    EXPECT_EQ(shop.get_new_upgrade->active_self(), c.upgrade);
    EXPECT_EQ(shop.get_new_hero->active_self(), c.hero);
    EXPECT_EQ(shop.special->active_self(), shop.cur_shop_player == shop.cur_player)
        << "the specials show with the rider in use";
  }
}

// A locked rider whose zone is still ahead shows its zone and how far the player got, offers no
// video, and its button says so in its own colour.
TEST(ShopZone, ARiderWhoseZoneIsAheadShowsItsZoneAndTheCheckpoint) {
  Shop t(3, {}, store({0, 0, 3, {0}}));
  t.video_ready(true);
  t.open();
  GAME& g = t.game();
  t.tap_on(t.skin_button(1));
  t.s.frames(3);
  ASSERT_EQ(g.shop.cur_shop_player, 1);
  EXPECT_TRUE(g.shop.no_zone->active_self());
  EXPECT_EQ(t.text_of(g.shop.no_zone, 0), "<b>ZONE 10</b>");
  EXPECT_EQ(t.text_of(g.shop.no_zone, 1), "achive\n\n<size=32>(current 3)</size>\n<b>+ADS</b>");
  EXPECT_FALSE(g.shop.get_new_hero->active_self());
  EXPECT_FALSE(g.shop.no_ad->active_self());
  EXPECT_EQ(g.shop.cur_player, 0) << "a locked rider is only looked at";

  // Its button: the zone on a second line in the locked colour, on the locked tint; the text
  // mesh's markup gives the name plain and the zone smaller, bold and coloured.
  gw::GameObject* b = t.skin_button(1);
  const std::string label = b->child(0)->get_component<gw::TextMesh>()->text;
  EXPECT_EQ(label, "skin1\n<color=#52ffffff><size=30><b>ZONE 10</b></size></color>");
  EXPECT_EQ(b->get_component<gw::Renderer>()->material().tint_color(),
            game::shop_layout::kLockedTint);
  auto runs = gw::parse_rich_text(label, gw::Color::white(), 48);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "skin1\n");
  EXPECT_FLOAT_EQ(runs[1].size, 30.0f / 48);
  EXPECT_TRUE(runs[1].bold);
  EXPECT_NEAR(runs[1].color.r, 0x52 / 255.0f, 1e-6);
  EXPECT_EQ(runs[1].text, "ZONE 10");
  // Reached, the zone line takes the plain colour and the button the dark tint.
  EXPECT_EQ(game::shop_layout::skin_label(g.shop.skin[1], 10),
            "skin1\n<size=30><b>ZONE 10</b></size>");
  EXPECT_EQ(t.skin_button(0)->child(0)->get_component<gw::TextMesh>()->text, "test")
      << "a rider without a zone shows its name alone";
}

// The specials belong to the rider in use: choosing one while another rider is looked at brings
// the preview back to the rider in use, and the card shows what the choice would give.
TEST(ShopSpecials, ASpecialTappedWhileAnotherRiderIsLookedAtBringsTheRiderInUseBack) {
  Shop t(3, {}, store({0, 0, 0, {0}}));
  t.video_ready(true);
  t.open();
  GAME& g = t.game();
  t.tap_on(t.skin_button(2));
  ASSERT_EQ(g.shop.cur_shop_player, 2);
  EXPECT_FALSE(g.shop.special->active_self());
  const uint64_t looked_at = g.shop.player_model->id();
  t.tap_on(t.special_button(0));
  EXPECT_EQ(g.shop.cur_spe, 0);
  EXPECT_EQ(g.shop.cur_shop_player, 0);
  EXPECT_NE(g.shop.player_model->id(), looked_at) << "the rider in use is shown again";
  EXPECT_TRUE(g.shop.special->active_self());
  EXPECT_FALSE(g.shop.get_new_hero->active_self());
  EXPECT_TRUE(g.shop.get_new_upgrade->active_self());
  EXPECT_EQ(t.text_of(g.shop.spec_buttons[0], 0), "2 extra lives");
  EXPECT_EQ(t.text_of(g.shop.spec_buttons[1], 0), "Mega Bomb");
  EXPECT_EQ(g.Spelifes, 2);
  EXPECT_FALSE(g.tbool);
  EXPECT_EQ(t.text_of(g.shop.special, 0), "2");
  auto* bomb = g.shop.special->child(2)->get_component<game::shop_bomb>();
  EXPECT_FALSE(bomb->extra);
  t.tap_on(t.special_button(1));
  EXPECT_EQ(g.Spelifes, 1);
  EXPECT_TRUE(g.tbool);
  EXPECT_TRUE(bomb->extra) << "the mega bomb selected glows";
  // The earn button starts the upgrade's video.
  t.tap_on(g.shop.get_new_upgrade.get());
  EXPECT_EQ(t.s.services().video.shows.size(), 1u);
}

TEST(ShopChoose, AnOwnedRiderIsPutInUseAtOnceAndTheChoiceSaved) {
  Shop t(3, {}, store({0, 0, 0, {0, 1}}));
  t.open();
  GAME& g = t.game();
  const gw::GameObject* before = g.player.get();
  t.tap_on(t.skin_button(1));
  EXPECT_EQ(g.shop.cur_player, 1);
  EXPECT_EQ(t.s.store().get_int("shop.cur_player"), 1);
  EXPECT_FALSE(t.s.store().dirty()) << "saved at once";
  ASSERT_TRUE(g.player);
  EXPECT_NE(g.player.get(), before) << "the bike of the new rider";
  EXPECT_FALSE(g.player->active_self()) << "the preview stands in for it";
  EXPECT_EQ(t.last_voice().clip->name, "click");
  EXPECT_TRUE(t.skin_button(1)->child(2)->get_component<gw::Renderer>()->enabled());
  EXPECT_FALSE(t.skin_button(0)->child(2)->get_component<gw::Renderer>()->enabled());
  // Closing the shop brings the new bike out; the preview goes.
  t.s.tap(0.75f, game_test::kBottomY);
  t.s.frame();
  EXPECT_TRUE(g.player->active_self());
  EXPECT_FALSE(g.shop.player_model);
  EXPECT_FALSE(g.shop.button_place->active_self());
  // And rides off on the next tap.
  t.s.frames(5);
  t.s.tap(game_test::kFreeX, game_test::kFreeY);
  t.s.frames(5);
  EXPECT_FALSE(t.s.bike().stay);
  EXPECT_TRUE(t.s.bike().rides);
  EXPECT_EQ(&t.s.bike().object(), g.player.get());
}

// A stored choice past the end of the list (a damaged store, or fewer riders after an update)
// falls back to the first rider for the launch; the stored key is left for the player's next
// choice to replace.
TEST(ShopChoose, AStoredRiderPastTheListFallsBackToTheFirstAndKeepsItsKey) {
  for (int stored : {3, 99, -1000}) {
    SCOPED_TRACE(stored);
    Shop t(3, {}, [stored](GameScene& s) { s.store().set_int("shop.cur_player", stored); });
    GAME& g = t.game();
    EXPECT_EQ(g.shop.cur_player, 0);
    ASSERT_TRUE(g.player);
    t.open();
    EXPECT_EQ(g.shop.cur_shop_player, 0);
    ASSERT_TRUE(g.shop.player_model);
    EXPECT_TRUE(t.skin_button(0)->child(2)->get_component<gw::Renderer>()->enabled());
    EXPECT_EQ(t.s.store().get_int("shop.cur_player"), stored);
  }
}

// The preview is the rider's own bike, held still; it arrives spinning and comes to rest, and an
// owned rider turns under a sideways drag while a locked one does not.
TEST(ShopPreview, ArrivesSpinningAndTurnsUnderADragWhenOwned) {
  for (bool owned : {true, false}) {
    SCOPED_TRACE(owned ? "owned" : "locked");
    Shop t(3, {}, store({0, 0, 0, owned ? std::vector<int>{0} : std::vector<int>{}}));
    GAME& g = t.game();
    t.tap("shop");
    ASSERT_TRUE(g.shop.player_model);
    gw::GameObject& model = *g.shop.player_model;
    EXPECT_EQ(model.parent(), t.place);
    EXPECT_FALSE(model.get_component<game::motobike>()->enabled()) << "it must not ride";
    EXPECT_FALSE(g.player->active_self());
    EXPECT_FLOAT_EQ(g.shop.twist, -12);
    t.s.frame();  // the release: the first turn, by twist x frame time x 50 degrees
    EXPECT_NEAR(yaw(g), -10, 1e-3);
    EXPECT_NEAR(g.shop.twist, -10, 1e-4);
    t.s.frames(120);  // the spin dies away, five times the twist it began with
    EXPECT_NEAR(yaw(g), -60, 0.5);
    const float rest = yaw(g);
    // A drag across an eighth of the screen from the middle, where a press turns the preview.
    for (int i = 0; i <= 4; ++i) t.pointer_frame(0.6f + 0.03f * i, 0.5f, i == 0 ? 1 : 0);
    t.pointer_frame(0.72f, 0.5f, -1);
    t.s.frames(120);
    if (owned)
      EXPECT_LT(yaw(g) - rest, -30) << "a drag to the right turns it the way it arrived";
    else
      EXPECT_NEAR(yaw(g), rest, 0.5);
  }
}

}  // namespace
