// The title menu and the menu's frame: which form the menu takes in each state of the run, the
// title buttons in their order under the one-action latch, and a kill under the title menu that
// moves on to the game-over screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "title_fixture.h"

namespace {

using game::GAME;
using game_test::kBottomY;
using game_test::kFreeX;
using game_test::kFreeY;
using game_test::Title;

// --------------------------------------------------------------------------- visibility

TEST(MenuForm, FollowsTheStateOfTheRun) {
  struct Case {
    const char* state;
    bool rides, stay;
    int hearts;
    bool video_ready;
    int score;
    float adv_hold;
    bool shown;
  };
  const Case cases[] = {
      {"waiting at the start line", true, true, 0, false, 0, 0, true},
      {"riding", true, false, 0, false, 0, 0, false},
      {"riding with a spare life", true, false, 1, false, 0, 0, false},
      {"crashed with a spare life", false, false, 1, false, 0, 0, false},
      {"crashed without one", false, false, 0, false, 0, 0, true},
      {"crashed, an extra life on offer", false, false, 0, true, 60, 0, false},
      {"crashed, a score too small for the offer", false, false, 0, true, 10, 0, true},
      {"crashed, the advert holding the screen", false, false, 0, false, 0, 5, false},
      {"waiting, the advert holding the screen", true, true, 0, false, 0, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    Title t;
    GAME& g = t.game();
    g.sign_left->set_active(true);
    t.s.services().video.set_ready(c.video_ready);
    g.stat_max_score = 100;
    g.stat_cur_score = c.score;
    t.s.bike().rides = c.rides;
    t.s.bike().stay = c.stay;
    for (int i = 0; i < c.hearts; ++i) g.player_hearts.push_back(t.s.scene().create("heart"));
    g.adv_hold = c.adv_hold;
    EXPECT_EQ(g.menu_hidden(), !c.shown);
    t.s.frame();
    EXPECT_EQ(t.menu->active_self(), c.shown);
    EXPECT_EQ(t.display->active_self(), !c.shown);
    if (c.shown) {
      EXPECT_FALSE(g.sign_left->active_self());
      // The game-over panels only show when the bike does not ride; the title panel only when
      // it does.
      EXPECT_EQ(t.menu1->active_self(), !c.rides);
      EXPECT_EQ(t.menu2->active_self(), !c.rides);
      EXPECT_EQ(t.menu3->active_self(), c.rides);
    } else {
      EXPECT_FALSE(t.menu1->active_self() || t.menu2->active_self() || t.menu3->active_self());
    }
  }
}

TEST(MenuForm, ThePauseKeepsTheRideDisplayHidden) {
  Title t;
  t.s.bike().stay = false;
  t.game().pause = true;
  t.s.frame();
  EXPECT_FALSE(t.menu->active_self());
  EXPECT_FALSE(t.display->active_self());
}

// --------------------------------------------------------------------------- buttons

TEST(TitleButtons, EachActsOnceAndNeverStartsTheRide) {
  struct Case {
    const char* button;
    std::function<bool(Title&)> acted;
  };
  const std::vector<Case> cases = {
      {"site", [](Title& t) { return t.opened() == std::vector<std::string>{GW_LINK_MAKER_SITE}; }},
      {"sequel", [](Title& t) { return t.opened() == std::vector<std::string>{GW_LINK_SEQUEL}; }},
      {"help", [](Title& t) { return t.game().menu3_offs == -20; }},
      {"rating", [](Title& t) { return t.leaderboard_screens() == 1; }},
      {"shop", [](Title& t) { return t.game().menu3_offs == 20; }},
      {"sound", [](Title& t) { return !t.game().sound_on; }},
      {"music", [](Title& t) { return !t.game().music_on; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Title t;
    const float heading = t.s.bike().move_to_angle;
    t.tap(c.button);
    EXPECT_TRUE(c.acted(t));
    EXPECT_FALSE(t.ride_started());
    EXPECT_EQ(t.s.bike().move_to_angle, heading) << "the tap steered the bike";
    EXPECT_EQ(t.last_voice().clip, t.game().snd.s_menubtn);
  }
}

TEST(TitleButtons, WithoutTheGameServiceTheLeaderboardButtonOnlyClicks) {
  Title t;
  t.game().GC_on = false;
  t.tap("rating");
  EXPECT_EQ(t.leaderboard_screens(), 0);
  EXPECT_EQ(t.last_voice().clip, t.game().snd.s_menubtn);
  EXPECT_FALSE(t.ride_started());
}

TEST(TitleButtons, ATapOnNoButtonStartsTheRide) {
  Title t;
  t.s.tap(kFreeX, kFreeY);
  EXPECT_TRUE(t.ride_started());
  EXPECT_TRUE(t.opened().empty());
  EXPECT_EQ(t.game().menu3_offs, 0);
}

TEST(TitleButtons, OfTwoOverlappingButtonsTheFirstInOrderActs) {
  Title t;
  t.put(*t.buttons["help"], 0.75f, 0.9f);  // onto the sequel link, which comes first
  t.tap("sequel");
  EXPECT_EQ(t.opened(), std::vector<std::string>{GW_LINK_SEQUEL});
  EXPECT_EQ(t.game().menu3_offs, 0);
}

// With a side panel open every tap after the site link and the reset belongs to the panel: the
// left strip scrolls the shop, the bottom strip closes the panel, anywhere else turns the shop.
TEST(TitleButtons, AnOpenSidePanelTakesEveryTapAfterTheFirstTwoRows) {
  struct Case {
    const char* what;
    float offs;
    float x, y;
    bool closes, scrolls, turns;
  };
  const Case cases[] = {
      {"shop, left strip", 20, 0.2f, 0.5f, false, true, false},
      {"shop, bottom strip", 20, 0.75f, kBottomY, true, false, false},
      {"shop, on the help button", 20, 0.9f, 0.9f, false, false, true},
      {"help, left strip", -20, 0.2f, 0.5f, false, false, true},
      {"help, bottom strip", -20, 0.75f, kBottomY, true, false, false},
      {"help, on the sequel link", -20, 0.75f, 0.9f, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Title t;
    GAME& g = t.game();
    g.menu3_offs = c.offs;
    g.gr_number->set_active(false);  // as the shop leaves it
    t.s.frame(true, c.x, c.y);
    EXPECT_EQ(g.menu3_offs == 0, c.closes);
    EXPECT_EQ(g.shop.start_offset, c.scrolls);
    EXPECT_EQ(g.shop.start_twist, c.turns);
    EXPECT_EQ(g.gr_number->active_self(), c.closes && c.offs > 0)
        << "the shop gives the label back";
    EXPECT_TRUE(t.opened().empty());
    EXPECT_FALSE(t.ride_started());
  }
}

// The tap a side panel takes is the one action of its frame: no later row acts on it, not even
// the button that opened the panel and now stands under the pointer.
TEST(TitleButtons, ASidePanelsTapLeavesTheLaterButtonsAlone) {
  struct Case {
    const char* what;
    float offs;
    const char* button;
    float y;
    bool closes;
  };
  const Case cases[] = {
      {"help closed on the help button", -20, "help", kBottomY, true},
      {"shop closed on the shop button", 20, "shop", kBottomY, true},
      {"shop turned on the sequel link", 20, "sequel", kFreeY, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Title t;
    GAME& g = t.game();
    g.menu3_offs = c.offs;
    gw::GameObject& b = *t.buttons[c.button];
    b.set_parent(t.camera);  // where the panel's slide does not take it
    t.put(b, kFreeX, c.y);
    t.s.frame(true, kFreeX, c.y);
    ASSERT_TRUE(g.hit(&b)) << "the tap was on the button";
    EXPECT_EQ(g.menu3_offs, c.closes ? 0 : c.offs);
    EXPECT_EQ(g.shop.start_twist, !c.closes);
    EXPECT_TRUE(t.opened().empty());
    EXPECT_FALSE(t.ride_started());
  }
}

TEST(TitleButtons, TheSiteLinkStillActsWithASidePanelOpen) {
  Title t;
  t.buttons["site"]->set_parent(t.camera);  // where the panel's slide does not take it
  t.game().menu3_offs = -20;
  t.tap("site");
  EXPECT_EQ(t.opened(), std::vector<std::string>{GW_LINK_MAKER_SITE});
  EXPECT_FALSE(t.game().shop.start_twist) << "the latch was taken";
}

// --------------------------------------------------------------------------- game over

// A bike killed while the title menu still shows moves into the game-over screen without the
// menu ever hiding: the screen still sets itself up for this run, once.
TEST(MenuForm, AKillUnderTheTitleMenuSetsTheGameOverScreenUpOnce) {
  struct Case {
    const char* when;
    bool starting_tap;
  };
  const Case cases[] = {{"at the start line", false}, {"in the frame the ride starts", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    Title t;
    GAME& g = t.game();
    auto stats = [&] { return g.stat_go_stat->get_component<gw::TextMesh>()->text; };
    ASSERT_EQ(g.menu_size, 1);
    if (c.starting_tap) {
      t.s.tap(kFreeX, kFreeY);
      ASSERT_TRUE(t.ride_started());
    }
    g.stat_cur_zones = 2;
    t.s.bike().kill({0, 0, 0});
    t.s.frame();
    EXPECT_TRUE(t.menu->active_self()) << "the menu never hid";
    EXPECT_EQ(g.menu_size, 5) << "the screen zooms in as a new showing does";
    EXPECT_NE(stats().find("ZONE 2"), std::string::npos) << stats();
    EXPECT_FALSE(t.menu3->active_self()) << "the title panel left with the title menu";
    // Once: the zoom eases out and the texts stay this run's.
    g.stat_cur_zones = 9;
    t.s.frames(60);
    EXPECT_EQ(g.menu_size, 1);
    EXPECT_NE(stats().find("ZONE 2"), std::string::npos) << stats();
  }
}

}  // namespace
