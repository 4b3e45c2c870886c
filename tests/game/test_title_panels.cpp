// The menu's panels as they move: the title panel sliding to a side panel and back, the game-over
// panels sliding away under the fade, the tap-to-play label's text, the menu's zoom and the
// restart label's fading tint.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "title_fixture.h"

namespace {

using game::GAME;
using game_test::kBottomY;
using game_test::kFreeX;
using game_test::Title;

// --------------------------------------------------------------------------- panels and zoom

TEST(TitlePanel, SlidesToTheSidePanelAndTheRootFollowsOnlyTheShop) {
  struct Case {
    const char* panel;
    float offs;
    float root_x;
  };
  const Case cases[] = {{"help", -20, 0}, {"shop", 20, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    Title t;
    t.tap(c.panel);
    t.s.frame();
    // 100 units a second: a sixtieth of 100 per frame, stopping on the panel.
    EXPECT_NEAR(t.menu3->transform().local_position().x, (c.offs > 0 ? 1 : -1) * 100.0f / 60, 1e-3);
    t.s.frames(12);
    EXPECT_EQ(t.menu3->transform().local_position(), gw::Vec3(c.offs, 0, 2));
    EXPECT_EQ(t.menu->transform().local_position(), gw::Vec3(c.root_x, 0, 0));
    // The bottom strip closes it; the panel slides back.
    t.s.tap(kFreeX, kBottomY);
    EXPECT_EQ(t.game().menu3_offs, 0);
    EXPECT_FALSE(t.ride_started());
    t.s.frames(13);
    EXPECT_EQ(t.menu3->transform().local_position(), gw::Vec3(0, 0, 2));
    EXPECT_EQ(t.menu->transform().local_position(), gw::Vec3(0, 0, 0));
  }
}

// While the fade rises after a game over, the game-over panels slide away and the offers are
// parked; the title panel waits for the bike.
TEST(TitlePanel, TheFadeAfterAGameOverSlidesThePanelsAway) {
  Title t;
  GAME& g = t.game();
  gw::Scene& sc = t.s.scene();
  g.btns.btn_checkpoint = sc.create("checkpoint", t.menu2);
  g.btns.btn_rateme = sc.create("rateme", t.menu2);
  auto* pop = g.btns.btn_rateme->add_component<gw::Animator>();
  pop->clips["none"] = {};
  pop->clips["Take 001"] = {};
  pop->play("Take 001");
  t.s.bike().rides = false;  // game over, panels in place
  t.s.frames(30);
  t.menu1->transform().set_local_position({0, 0, 2});
  t.menu2->transform().set_local_position({0, 0, 2});
  t.menu3->set_active(false);
  t.s.fade().transform().set_local_position({0, -20, 1.5f});
  t.s.frame();
  EXPECT_NEAR(t.menu1->transform().local_position().y, 80.0f / 60, 1e-4);
  EXPECT_NEAR(t.menu2->transform().local_position().y, -80.0f / 60, 1e-4);
  EXPECT_EQ(g.btns.btn_checkpoint->transform().local_position(), gw::Vec3(60, 0.9f, 0.46f));
  EXPECT_EQ(pop->current(), "none");
  EXPECT_FALSE(t.menu3->active_self());
  for (int i = 0; i < 60; ++i) {
    t.s.fade().transform().set_local_position({0, -20, 1.5f});  // held below the middle
    t.s.frame();
  }
  EXPECT_EQ(t.menu1->transform().local_position(), gw::Vec3(0, 55, 2));
  EXPECT_EQ(t.menu2->transform().local_position(), gw::Vec3(0, -60, 2));
  EXPECT_FALSE(t.menu3->active_self());
}

TEST(TitlePanel, TheTapToPlayLabelNamesWhereTheRideStarts) {
  const std::pair<int, const char*> cases[] = {
      {0, "<size=30>TAP TO PLAY</size><size=35>\n<b>FIRST ZONE</b></size>"},
      {1, "<size=30>TAP TO PLAY</size>\n<b>ZONE 1</b>"},
      {27, "<size=30>TAP TO PLAY</size>\n<b>ZONE 27</b>"},
  };
  Title t;
  for (const auto& [zone, text] : cases) {
    t.game().checkpoint_zone = zone;
    t.s.frame();
    EXPECT_EQ(t.label->get_component<gw::TextMesh>()->text, text);
  }
}

TEST(MenuZoom, EasesToOneButWaitsOutTheFirstFramesAfterACrash) {
  Title t;
  GAME& g = t.game();
  g.menu_size = 5;
  t.s.frame();
  EXPECT_EQ(t.menu->transform().local_scale(), gw::Vec3(5, 5, 1));
  EXPECT_NEAR(g.menu_size, 5 - 8.0f / 60, 1e-4);
  t.s.frames(40);
  EXPECT_EQ(g.menu_size, 1) << "never below 1";
  // Just after a crash without a spare life (the game-over screen set up): the crash timer is
  // still below 0.
  t.s.bike().rides = false;
  t.s.frame();
  g.restart = -0.1f;
  g.menu_size = 3;
  t.s.frame();
  EXPECT_EQ(g.menu_size, 3);
  t.s.frames(10);  // the crash timer has passed 0
  EXPECT_LT(g.menu_size, 3);
}

TEST(RestartLabel, ItsTintFallsWithTheTimeLeftAndItGoesAtZero) {
  Title t;
  GAME& g = t.game();
  g.rfst = 0.25f;
  t.s.frame();
  auto tint = [&] {
    return g.restart_from_start->get_component<gw::Renderer>()->material().tint_color();
  };
  EXPECT_TRUE(g.restart_from_start->active_self());
  gw::Color c = tint();
  EXPECT_NEAR(c.r, 0.275f, 1e-5);
  EXPECT_NEAR(c.g, 0.3125f, 1e-5);
  EXPECT_NEAR(c.b, 0.25f, 1e-5);
  EXPECT_EQ(c.a, 1);
  EXPECT_NEAR(g.rfst, 0.25f - 1.0f / 60, 1e-6);
  t.s.frame();
  c = tint();
  EXPECT_NEAR(c.b, 0.25f - 1.0f / 60, 1e-5);
  EXPECT_NEAR(c.r, 1.1f * c.b, 1e-5);
  EXPECT_NEAR(c.g, 1.25f * c.b, 1e-5);
  t.s.frames(14);  // 0.25 s: the time has run out in this frame
  EXPECT_EQ(g.rfst, 0);
  t.s.frame();
  EXPECT_FALSE(g.restart_from_start->active_self());
}

}  // namespace
