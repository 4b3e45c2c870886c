// The title menu and the menu's frame: which form the menu takes in each state of the run, the
// title buttons in their order under the one-action latch, the switches and the score reset with
// their stored keys, the side panels, the zoom and the restart label.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/stored_settings.h"
#include "game_fixture.h"
#include "platform/headless/scripted_services.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/settings.h"

namespace {

using game::GAME;

constexpr float kButtonDepth = 5;               // in front of the camera
constexpr float kFreeX = 0.75f, kFreeY = 0.5f;  // a point no button covers
constexpr float kBottomY = 0.1f;                // inside the bottom strip

// Where each title button stands on the screen (fractions, y from the bottom). The two faces of
// each switch share a place, as they do in the game.
struct Place {
  gw::ObjRef GAME::Menu_btns::*button;
  const char* name;
  float x, y;
};
const Place kPlaces[] = {
    {&GAME::Menu_btns::btn_tolvex_site_link, "site", 0.45f, 0.9f},
    {&GAME::Menu_btns::btn_reset_score, "reset", 0.6f, 0.9f},
    {&GAME::Menu_btns::btn_grimwheel2_link, "sequel", 0.75f, 0.9f},
    {&GAME::Menu_btns::btn_help, "help", 0.9f, 0.9f},
    {&GAME::Menu_btns::btn_rating, "rating", 0.45f, 0.75f},
    {&GAME::Menu_btns::btn_awards, "shop", 0.6f, 0.75f},
    {&GAME::Menu_btns::btn_sound, "sound", 0.75f, 0.75f},
    {&GAME::Menu_btns::btn_nosound, "nosound", 0.75f, 0.75f},
    {&GAME::Menu_btns::btn_noadv, "music", 0.9f, 0.75f},
    {&GAME::Menu_btns::btn_story, "nomusic", 0.9f, 0.75f},
};

// The game scene with real physics and a title menu laid out for taps: the menu root on the
// main camera, the title panel with every title button a small box at its place, the game-over
// panels, the tap-to-play label, the restart label, the ride display and the music player.
class Title {
 public:
  explicit Title(bool launch_now = true) : s(3, "", true) {
    if (launch_now) launch();
  }

  void launch() {
    s.launch([this](GAME& g) {
      gw::Scene& sc = s.scene();
      camera = &gw::main_camera(sc)->object();
      menu = sc.create("menu", camera);
      menu->set_active(false);
      menu1 = sc.create("menu1", menu);
      menu2 = sc.create("menu2", menu);
      menu3 = sc.create("menu3", menu);
      menu3->transform().set_local_position({0, 0, 2});
      g.menu = menu;
      g.menu1 = menu1;
      g.menu2 = menu2;
      g.menu3 = menu3;
      for (const Place& p : kPlaces) {
        gw::GameObject* b = sc.create(p.name, menu3);
        b->add_component<gw::BoxCollider>()->size = {0.2f, 0.2f, 0.2f};
        put(*b, p.x, p.y);
        g.btns.*p.button = b;
        buttons[p.name] = b;
      }
      label = sc.create("tap_to_play", menu3);
      label->add_component<gw::TextMesh>();
      g.btns.btn_play_checkpoint = label;
      display = sc.create("ride_display", camera);
      g.skelet_counter = sc.create("skelet_counter", display);
      g.restart_from_start = sc.create("restart_from_start", camera);
      g.restart_from_start->add_component<gw::MeshRenderer>();
      g.stat_go_stat = sc.create("stats", menu1);
      g.stat_go_stat->add_component<gw::TextMesh>();
      auto best = sc.create("best", menu1);
      best->add_component<gw::TextMesh>();
      g.stat_go_max_score = best;
      auto best2 = sc.create("best2", menu2);
      best2->add_component<gw::TextMesh>();
      g.stat_go_max_score2 = best2;
      g.object().add_component<gw::AudioSource>();  // the music player
      g.GC_on = false;                              // keeps the reset button shown; set again below
    });
    game().GC_on = true;
    game().WEBLINKS = content::build_web_links(s.engine());  // the links and their addresses
    content::build_service_objects(s.engine(), game());      // the rewarded videos
    s.frames(40);  // the zoom of the first showing is over
  }

  // Moves a button to a point of the screen, at the button depth.
  void put(gw::GameObject& b, float x, float y) {
    gw::Camera& cam = *gw::main_camera(s.scene());
    gw::Input& in = s.engine().input();
    b.transform().set_position(
        cam.screen_to_world_point({in.screen_width() * x, in.screen_height() * y, kButtonDepth}));
  }
  void tap(const std::string& name) {
    for (const Place& p : kPlaces)
      if (name == p.name) return s.tap(p.x, p.y);
    ADD_FAILURE() << "no button " << name;
  }

  GAME& game() { return s.game(); }
  // The voice of the last effect played.
  gw::AudioSource& last_voice() { return *game().audio_src[game().cur_audio_src].get(); }
  bool ride_started() { return !s.bike().stay; }
  std::vector<std::string>& opened() { return s.engine().scripted_services()->links.opened; }
  int leaderboard_screens() { return s.engine().scripted_services()->game.leaderboard_screens; }

  game_test::GameScene s;
  gw::GameObject *camera = nullptr, *menu = nullptr, *menu1 = nullptr, *menu2 = nullptr,
                 *menu3 = nullptr, *label = nullptr, *display = nullptr;
  std::map<std::string, gw::GameObject*> buttons;
};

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
    t.s.engine().scripted_services()->video.set_ready(c.video_ready);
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

TEST(TitleButtons, TheSiteLinkStillActsWithASidePanelOpen) {
  Title t;
  t.buttons["site"]->set_parent(t.camera);  // where the panel's slide does not take it
  t.game().menu3_offs = -20;
  t.tap("site");
  EXPECT_EQ(t.opened(), std::vector<std::string>{GW_LINK_MAKER_SITE});
  EXPECT_FALSE(t.game().shop.start_twist) << "the latch was taken";
}

// --------------------------------------------------------------------------- switches

TEST(TitleSwitches, StoreTheirStateShowTheirFaceAndClickAtTheNewVolume) {
  struct Case {
    const char* button;
    const char* key;
    const char* stored;
    bool sound_on, music_on;
    bool click_heard;
  };
  const Case cases[] = {
      {"sound", game::stored::kSound, "off", false, true, false},
      {"nosound", game::stored::kSound, "on", true, true, true},
      {"music", game::stored::kMusic, "off", true, false, true},
      {"nomusic", game::stored::kMusic, "on", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Title t;
    GAME& g = t.game();
    // The switch starts in the state its face shows.
    if (std::string(c.button) == "nosound") g.sound_on = false;
    if (std::string(c.button) == "nomusic") g.music_on = false;
    t.s.frame();
    t.tap(c.button);
    EXPECT_EQ(g.sound_on, c.sound_on);
    EXPECT_EQ(g.music_on, c.music_on);
    EXPECT_EQ(t.s.store().get_string(c.key), c.stored);
    EXPECT_EQ(t.last_voice().clip, g.snd.s_menubtn);
    EXPECT_EQ(t.last_voice().volume > 0, c.click_heard);
    EXPECT_FALSE(t.ride_started());
    EXPECT_EQ(t.buttons["sound"]->active_self(), c.sound_on);
    EXPECT_EQ(t.buttons["nosound"]->active_self(), !c.sound_on);
    EXPECT_EQ(t.buttons["music"]->active_self(), c.music_on);
    EXPECT_EQ(t.buttons["nomusic"]->active_self(), !c.music_on);
    EXPECT_EQ(g.get_component<gw::AudioSource>()->volume, c.music_on ? 1.0f : 0.0f);
  }
}

// --------------------------------------------------------------------------- score reset

TEST(ScoreReset, ClearsWhatItListsAndLeavesTheTapToStartTheRide) {
  Title t(false);
  gw::SettingsStore& st = t.s.store();
  st.set_int(game::stored::kMaxScore, 900);
  st.set_int(game::stored::kCheckpointZone, 7);
  st.set_int(game::stored::kCheckpointType, 1);
  st.set_int(game::stored::player_on_key(0), 1);
  st.set_int(game::stored::kSpeLifes, 3);
  st.set_int(game::stored::kSpeMegabomb, 1);
  st.set_int(game::stored::kGameRated, 1);
  st.set_int(game::stored::kCurPlayer, 0);
  t.launch();
  GAME& g = t.game();
  ASSERT_EQ(g.stat_max_score, 900);
  ASSERT_EQ(g.checkpoint_zone, 7);
  g.stat_go_max_score->get_component<gw::TextMesh>()->font_size = 110;
  t.tap("reset");
  EXPECT_EQ(g.stat_max_score, 0);
  EXPECT_EQ(g.checkpoint_zone, 0);
  EXPECT_EQ(g.checkpoint_type, 3);
  EXPECT_EQ(g.Spe.lifes, 1);
  EXPECT_FALSE(g.Spe.megabomb);
  EXPECT_EQ(g.stat_go_max_score->get_component<gw::TextMesh>()->text, "0");
  EXPECT_EQ(g.stat_go_max_score->get_component<gw::TextMesh>()->font_size, 150);
  EXPECT_EQ(g.stat_go_max_score2->get_component<gw::TextMesh>()->text, "0");
  EXPECT_EQ(st.get_int(game::stored::kMaxScore), 0);
  EXPECT_EQ(st.get_int(game::stored::kCheckpointZone), 0);
  EXPECT_EQ(st.get_int(game::stored::kCheckpointType), 3);
  EXPECT_EQ(st.get_int(game::stored::player_on_key(0)), 0);
  EXPECT_EQ(st.get_int(game::stored::kSpeLifes), 1);
  EXPECT_EQ(st.get_int(game::stored::kSpeMegabomb), 0);
  // Not the reset's: the rating, the selected skin and the skin flags in memory.
  EXPECT_EQ(st.get_int(game::stored::kGameRated), 1);
  EXPECT_TRUE(g.game_rated4);
  EXPECT_TRUE(g.shop.skin[0].enable);
  // The same tap starts the ride, silently as far as the menu goes.
  EXPECT_TRUE(t.ride_started());
  EXPECT_NE(t.last_voice().clip, g.snd.s_menubtn);
}

TEST(ScoreReset, OnAnotherButtonBothAct) {
  struct Case {
    const char* under;  // the button the reset is moved onto
    float offs;
    std::function<bool(Title&)> other_acted;
  };
  const std::vector<Case> cases = {
      {"help", 0, [](Title& t) { return t.game().menu3_offs == -20; }},
      {"site", 0,
       [](Title& t) { return t.opened() == std::vector<std::string>{GW_LINK_MAKER_SITE}; }},
      {"help", 20, [](Title& t) { return t.game().shop.start_twist && t.game().menu3_offs == 20; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.under) + (c.offs ? " with the shop open" : ""));
    Title t;
    GAME& g = t.game();
    g.stat_max_score = 300;
    g.menu3_offs = c.offs;
    for (const Place& p : kPlaces)
      if (std::string(p.name) == c.under) t.put(*t.buttons["reset"], p.x, p.y);
    t.buttons["reset"]->set_parent(t.camera);  // where the panel's slide does not take it
    t.tap(c.under);
    EXPECT_EQ(g.stat_max_score, 0);
    EXPECT_TRUE(c.other_acted(t));
    EXPECT_FALSE(t.ride_started()) << "the other button took the tap";
  }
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
