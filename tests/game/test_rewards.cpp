// The rewarded videos' grants: what each one gives for a video watched to the end and which keys
// it leaves on disk (read back from the database, no further save made), and that an answer
// coming after its offer has left the screen gives nothing, whichever grant it was asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/skins.h"
#include "game_over_fixture.h"
#include "platform/sqlite/sqlite_settings.h"
#include "tests/game/e2e_fixture.h"

namespace {

using gw::ShowResult;

struct DataFolder {
  game_test::TempDir dir;
};

// The game-over scene (game_over_fixture.h) keeping its settings in a scratch folder's database,
// with a second, locked skin and the two objects of the shop a grant touches: the list of its
// buttons (the shop is open while it shows) and the earn-special button.
class RewardScene : private DataFolder, public game_test::GameOverScene {
 public:
  RewardScene() : GameOverScene(dir.path.string()) {
    engine().log().set_sink([this](gw::LogLevel level, const std::string& line) {
      if (level != gw::LogLevel::Info || line == "REWARD!" || line.rfind("REWARD_skin", 0) == 0)
        log.push_back(line);
    });
    launch();
    game::GAME& g = game();
    game::GAME::_skin second;
    second.name = "second";
    second.go = content::build_bike_template(scene(), content::skin_looks()[1], nullptr);
    g.shop.skin.push_back(second);
    g.shop.button_place = scene().create("button_place");
    g.shop.button_place->set_active(false);
    g.shop.get_new_upgrade = scene().create("get_new_upgrade");
    g.snd.take_bomb = game_test::silent_clip("take bomb");
    video().set_ready(true);
  }

  // The shop opens on `skin` in its preview, with the special `special` selected (-1: none).
  void open_shop(int skin, int special = -1) {
    game().shop.button_place->set_active(true);
    game().shop.cur_shop_player = skin;
    game().shop.cur_spe = special;
  }
  // The crash's offer of an extra life, taken: its video is asked for.
  void take_life_offer() {
    game().stat_cur_score = 60;
    tap();  // the ride starts
    bike().kill({});
    while (game().restart < 1.1f) frame();
    tap_on(game().life4late_GO->child(0));
  }
  // A game-over screen of a run that reached zone 4, and its checkpoint offer taken.
  void take_checkpoint_offer() {
    game().stat_cur_zones = 4;
    game()._cur_zone = 2;
    crash_to_game_over();
    ASSERT_TRUE(game().btns.btn_checkpoint->active_self());
    tap_on(game().btns.btn_checkpoint.get());
  }
  // The video asked for ends as `r`; its answer comes between this frame and the next.
  void answer(ShowResult r) {
    video().answer(r);
    frames(2);
  }
  std::unique_ptr<gw::SettingsStore> on_disk() {
    return gw::open_sqlite_settings(dir.path.string(), disk_log_);
  }
  bool took_bomb() { return playing(game().snd.take_bomb); }
  float take_bomb_pitch() {
    for (auto& s : game().audio_src)
      if (s && s->clip == game().snd.take_bomb && s->is_playing()) return s->pitch;
    return 0;
  }

  std::vector<std::string> log;  // warnings, errors and the reward lines

 private:
  gw::Log disk_log_;
};

TEST(Rewards, EachGrantGivesItsRewardWithItsKeysOnDiskAtOnce) {
  struct Case {
    const char* what;
    std::function<void(RewardScene&)> ask;
    std::function<void(RewardScene&, gw::SettingsStore& disk)> check;
  };
  const Case cases[] = {
      {"the extra life revives the crashed bike on the spot, once",
       [](RewardScene& s) { s.take_life_offer(); },
       [](RewardScene& s, gw::SettingsStore&) {
         game::GAME& g = s.game();
         EXPECT_TRUE(g._moto->rides);
         EXPECT_EQ(g.life4late_ad, 1);
         EXPECT_EQ(g.adv_hold, 0);
         EXPECT_FALSE(g.life4late_GO->active_self());
         EXPECT_TRUE(s.playing(g.snd.s_use_heart));
       }},
      {"the checkpoint saves the zone reached", [](RewardScene& s) { s.take_checkpoint_offer(); },
       [](RewardScene& s, gw::SettingsStore& disk) {
         EXPECT_EQ(s.game().checkpoint_zone, 4);
         EXPECT_EQ(s.game().checkpoint_type, 2);
         EXPECT_EQ(disk.get_int("checkpoint_zone"), 4);
         EXPECT_EQ(disk.get_int("checkpoint_type"), 2);
         EXPECT_EQ(s.take_bomb_pitch(), 1.25f);
       }},
      {"the extra heart slot adds one and leaves the mega bomb",
       [](RewardScene& s) {
         s.open_shop(0, 0);
         s.game().tbool = false;
         s.game().Spelifes = 2;
         s.game().ADS->Show_megabomb();
       },
       [](RewardScene& s, gw::SettingsStore& disk) {
         game::GAME& g = s.game();
         EXPECT_EQ(g.Spe.lifes, 2);
         EXPECT_FALSE(g.Spe.megabomb);
         EXPECT_EQ(g.shop.cur_spe, -1);
         EXPECT_FALSE(g.shop.get_new_upgrade->active_self());
         EXPECT_EQ(disk.get_int("Spe_lifes"), 2);
         EXPECT_FALSE(disk.has("Spe_megabomb")) << "never written as 0";
         EXPECT_EQ(s.take_bomb_pitch(), 1.25f);
       }},
      {"the mega bomb is owned and the heart slots stay",
       [](RewardScene& s) {
         s.open_shop(0, 1);
         s.game().tbool = true;
         s.game().Spelifes = 1;
         s.game().ADS->Show_megabomb();
       },
       [](RewardScene& s, gw::SettingsStore& disk) {
         EXPECT_TRUE(s.game().Spe.megabomb);
         EXPECT_EQ(s.game().Spe.lifes, 1);
         EXPECT_EQ(disk.get_int("Spe_megabomb"), 1);
         EXPECT_EQ(disk.get_int("Spe_lifes"), 1);
       }},
      {"the skin is owned and in use at once, its bike hidden behind the preview",
       [](RewardScene& s) {
         s.open_shop(1);
         s.game().ADS->Show_skin();
       },
       [](RewardScene& s, gw::SettingsStore& disk) {
         game::GAME& g = s.game();
         EXPECT_TRUE(g.shop.skin[1].enable);
         EXPECT_EQ(g.shop.cur_player, 1);
         EXPECT_EQ(disk.get_int("shop.player_on1"), 1);
         EXPECT_EQ(disk.get_int("shop.cur_player"), 1);
         ASSERT_TRUE(g.player);
         EXPECT_EQ(g.player->name(), g.shop.skin[1].go->name() + "(Clone)");
         EXPECT_FALSE(g.player->active_self());
         EXPECT_NE(std::find(s.log.begin(), s.log.end(), "REWARD_skin second"), s.log.end());
         EXPECT_EQ(s.take_bomb_pitch(), 1.25f);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RewardScene s;
    c.ask(s);
    ASSERT_EQ(s.video().shows.size(), 1u);
    s.answer(ShowResult::Finished);
    EXPECT_EQ(s.log.back(), "REWARD!");
    auto disk = s.on_disk();
    c.check(s, *disk);
  }
}

// However its offer ended before the answer, a video pays nothing: nothing given, no key written.
TEST(Rewards, AnAnswerThatComesAfterItsOfferEndedGivesNothing) {
  struct Case {
    const char* what;
    std::function<void(RewardScene&)> ask_then_end;
    std::function<void(RewardScene&)> check;
  };
  auto no_specials = [](RewardScene& s) {
    EXPECT_EQ(s.game().Spe.lifes, 1);
    EXPECT_FALSE(s.game().Spe.megabomb);
    EXPECT_FALSE(s.on_disk()->has("Spe_lifes"));
  };
  auto skin_locked = [](RewardScene& s) {
    EXPECT_FALSE(s.game().shop.skin[1].enable);
    EXPECT_EQ(s.game().shop.cur_player, 0);
    EXPECT_FALSE(s.on_disk()->has("shop.player_on1"));
  };
  const Case cases[] = {
      {"the extra life's hold ran out: the game-over screen stays",
       [](RewardScene& s) {
         s.take_life_offer();
         s.frames(21 * 60);
         ASSERT_EQ(s.game().life4late_ad, -1);
         ASSERT_TRUE(s.game().menu->active_self());
       },
       [](RewardScene& s) {
         EXPECT_FALSE(s.game()._moto->rides);
         EXPECT_EQ(s.game().life4late_ad, -1);
         EXPECT_TRUE(s.game().menu->active_self());
       }},
      {"the extra life of the run before: the next run's offer is not spent",
       [](RewardScene& s) {
         s.take_life_offer();
         s.frames(21 * 60);
         s.tap(0.05f, 0.95f);  // on to the next run
         s.frames(240);
         ASSERT_TRUE(s.bike().stay);
         s.take_life_offer();  // the next run's crash, its offer taken: a second request
         ASSERT_EQ(s.video().shows.size(), 2u);
       },
       [](RewardScene& s) {
         EXPECT_FALSE(s.game()._moto->rides) << "the old answer brings nothing back";
         EXPECT_EQ(s.game().life4late_ad, 0);
         EXPECT_GT(s.game().adv_hold, 0) << "the new request still waits";
         s.answer(ShowResult::Finished);  // the new request's own answer
         EXPECT_TRUE(s.game()._moto->rides);
         EXPECT_EQ(s.game().life4late_ad, 1);
       }},
      {"the checkpoint's screen gave way to the next run",
       [](RewardScene& s) {
         s.take_checkpoint_offer();
         s.tap(0.05f, 0.95f);
         ASSERT_TRUE(s.fade_started());
       },
       [](RewardScene& s) {
         EXPECT_EQ(s.game().checkpoint_zone, 0);
         EXPECT_NE(s.on_disk()->get_int("checkpoint_zone"), 4);
       }},
      {"the shop closed on the special",
       [](RewardScene& s) {
         s.open_shop(0, 0);
         s.game().Spelifes = 2;
         s.game().ADS->Show_megabomb();
         s.frame();
         s.game().shop.button_place->set_active(false);
       },
       no_specials},
      {"another special was selected",
       [](RewardScene& s) {
         s.open_shop(0, 0);
         s.game().Spelifes = 2;
         s.game().ADS->Show_megabomb();
         s.frame();
         s.game().shop.cur_spe = 1;
       },
       no_specials},
      {"the shop closed on the skin",
       [](RewardScene& s) {
         s.open_shop(1);
         s.game().ADS->Show_skin();
         s.frame();
         s.game().shop.button_place->set_active(false);
       },
       skin_locked},
      {"the preview went to another skin and came back",
       [](RewardScene& s) {
         s.open_shop(1);
         s.game().ADS->Show_skin();
         s.frame();
         s.game().shop.cur_shop_player = 0;
         s.frame();
         s.game().shop.cur_shop_player = 1;
       },
       skin_locked},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RewardScene s;
    c.ask_then_end(s);
    const size_t before = s.log.size();
    s.answer(ShowResult::Finished);  // the first request's answer, late
    ASSERT_EQ(s.log.size(), before + 1);
    EXPECT_EQ(s.log.back(), "The video's offer has ended - NO REWARD");
    EXPECT_FALSE(s.took_bomb());
    c.check(s);
  }
}

// A late answer that did not finish ends nothing either: the hold of the next run's offer stays.
TEST(Rewards, ALateUnfinishedAnswerLeavesTheNextOfferAlone) {
  RewardScene s;
  s.take_life_offer();
  s.frames(21 * 60);
  s.tap(0.05f, 0.95f);
  s.frames(240);
  s.take_life_offer();
  ASSERT_GT(s.game().adv_hold, 0);
  s.answer(ShowResult::Skipped);  // the run before's
  EXPECT_GT(s.game().adv_hold, 0);
  EXPECT_EQ(s.game().life4late_ad, 0);
  EXPECT_FALSE(s.game().menu->active_self()) << "still held for the new video";
}

}  // namespace
