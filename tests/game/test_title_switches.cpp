// The title menu's sound and music switches and its score reset, with the keys they store: what
// each tap turns, shows and writes, and which taps the score reset shares with other buttons.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/stored_settings.h"
#include "platform/settings.h"
#include "title_fixture.h"

namespace {

using game::GAME;
using game_test::kPlaces;
using game_test::Place;
using game_test::Title;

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

}  // namespace
