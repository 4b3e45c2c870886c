// The keys kept between launches: what a fresh install and odd stored values give at launch,
// what each writer leaves in the store, and which writes a save makes permanent.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/stored_settings.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/sqlite/sqlite_settings.h"
#include "tests/game/game_fixture.h"

namespace {

namespace fs = std::filesystem;
using game_test::GameScene;

TEST(GameSettings, AFreshInstall) {
  GameScene s;
  s.launch();
  auto& g = s.game();
  EXPECT_EQ(g.checkpoint_zone, 0);
  EXPECT_EQ(g.checkpoint_type, 3);
  EXPECT_TRUE(s.store().has("checkpoint_type")) << "written back at launch";
  EXPECT_EQ(s.store().get_int("checkpoint_type"), 3);
  EXPECT_EQ(g.Spe.lifes, 1);
  EXPECT_FALSE(g.Spe.megabomb);
  EXPECT_EQ(g.shop.cur_player, 0);
  EXPECT_TRUE(g.music_on);
  EXPECT_TRUE(g.sound_on);
  EXPECT_EQ(g.stat_max_score, 0);
  EXPECT_FALSE(g.game_rated4);
  EXPECT_EQ(g.promo_show_limit, 3);
  EXPECT_FALSE(g.shop.skin[0].enable);
  EXPECT_EQ(g.stat_cur_zones, 0);
  EXPECT_EQ(g._cur_zone, 0) << "the first run begins in the scene's own zone";
  EXPECT_TRUE(s.warnings.empty());
}

TEST(GameSettings, StoredValuesAtLaunch) {
  GameScene s;
  auto& st = s.store();
  st.set_int("Spe_lifes", 3);
  st.set_int("Spe_megabomb", 1);
  st.set_int("max_score", 42);
  st.set_int("game_rated4", 1);
  st.set_int("shop.player_on0", 1);
  st.set_string("music", "off");
  st.set_string("sound", "on");
  st.set_int("checkpoint_zone", 0);
  st.set_int("checkpoint_type", 1);  // rewritten: no checkpoint means colour index 3
  st.set_int("promo_show_limit_" + s.engine().app().version(), 1);
  st.set_int("promo_show_limit_0.9", 0);  // an older version's count does not matter
  s.launch();
  auto& g = s.game();
  EXPECT_EQ(g.Spe.lifes, 3);
  EXPECT_TRUE(g.Spe.megabomb);
  EXPECT_EQ(g.stat_max_score, 42);
  EXPECT_TRUE(g.game_rated4);
  EXPECT_TRUE(g.shop.skin[0].enable);
  EXPECT_FALSE(g.music_on);
  EXPECT_TRUE(g.sound_on);
  EXPECT_EQ(g.checkpoint_type, 3);
  EXPECT_EQ(st.get_int("checkpoint_type"), 3);
  EXPECT_EQ(g.promo_show_limit, 1);
}

TEST(GameSettings, OddStoredValuesReadSafely) {
  gw::MemorySettingsStore st;
  // Heart slots: 0 or less is one slot.
  for (auto [v, want] : {std::pair{-5, 1}, {0, 1}, {1, 1}, {2, 2}}) {
    st.set_int("Spe_lifes", v);
    EXPECT_EQ(game::stored::spe_lifes(st), want) << v;
  }
  // The mega bomb is owned for exactly 1.
  for (auto [v, want] : {std::pair{2, false}, {-1, false}, {0, false}, {1, true}}) {
    st.set_int("Spe_megabomb", v);
    EXPECT_EQ(game::stored::spe_megabomb(st), want) << v;
  }
  // A switch is on unless it reads exactly "off".
  for (auto [v, want] : {std::pair{"off", false}, {"on", true}, {"", true}, {"OFF", true}}) {
    st.set_string("music", v);
    EXPECT_EQ(game::stored::switch_on(st, "music"), want) << v;
  }
  EXPECT_TRUE(game::stored::switch_on(st, "sound")) << "absent";
  // A loudness is whole percents within 0..100, full while absent.
  EXPECT_EQ(game::stored::volume_percent(st, game::stored::kSoundVolume), 100);
  for (auto [v, want] : {std::pair{-5, 0}, {0, 0}, {45, 45}, {100, 100}, {250, 100}}) {
    st.set_int(game::stored::kSoundVolume, v);
    EXPECT_EQ(game::stored::volume_percent(st, game::stored::kSoundVolume), want) << v;
  }
  // The options' own switches are off unless they read exactly "on".
  for (auto [v, want] : {std::pair{"on", true}, {"off", false}, {"", false}, {"ON", false}}) {
    st.set_string(game::stored::kLargerText, v);
    EXPECT_EQ(game::stored::switch_set(st, game::stored::kLargerText), want) << v;
  }
}

// Odd checkpoints are mended in memory only: the stored keys stay as they are, except the type
// of a checkpoint zone of exactly 0, which is written back as 3 (unsaved) by design.
TEST(GameSettings, OddCheckpointsAreMendedInMemoryOnly) {
  const int kMax = game::stored::kMaxReachableZone;
  struct Case {
    int zone, type, want_zone, want_type, stored_type_after;
    bool warns;
  } cases[] = {
      {-3, 2, 0, 3, 2, true},       {-4, 9, 0, 3, 9, true},
      {6, 9, 6, 3, 9, true},        {6, -1, 6, 3, -1, true},
      {6, 4, 6, 4, 4, false},       {0, 1, 0, 3, 3, false},
      {kMax, 2, kMax, 2, 2, false}, {2147483647, 2, kMax, 2, 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.zone) + "/" + std::to_string(c.type));
    gw::MemorySettingsStore st;
    gw::Log log;
    int warnings = 0;
    log.set_quiet(true);
    log.set_sink(
        [&](gw::LogLevel l, const std::string&) { warnings += l == gw::LogLevel::Warning; });
    st.set_int("checkpoint_zone", c.zone);
    st.set_int("checkpoint_type", c.type);
    auto cp = game::stored::read_checkpoint(st, &log);
    EXPECT_EQ(cp.zone, c.want_zone);
    EXPECT_EQ(cp.type, c.want_type);
    EXPECT_EQ(warnings > 0, c.warns);
    EXPECT_EQ(st.get_int("checkpoint_zone"), c.zone);
    EXPECT_EQ(st.get_int("checkpoint_type"), c.stored_type_after);
  }
}

TEST(GameSettings, StoredValuesBeyondReachAreClampedWithAWarning) {
  namespace st = game::stored;
  gw::Log log;
  int warnings = 0;
  log.set_quiet(true);
  log.set_sink([&](gw::LogLevel l, const std::string&) { warnings += l == gw::LogLevel::Warning; });
  gw::MemorySettingsStore store;
  struct Case {
    const char* key;
    int stored, want;
    bool warns;
  } cases[] = {
      {"max_score", 2147483647, st::kMaxReachableScore, true},
      {"max_score", -7, 0, true},
      {"max_score", 950, 950, false},
      {"Spe_lifes", 2147483647, st::kMaxHeartSlots, true},
      {"Spe_lifes", -5, 1, false},
      {"promo_show_limit_1.0", 2147483647, st::kMaxPromoShowings, true},
      {"promo_show_limit_1.0", -2147483647 - 1, 0, true},
      {"promo_show_limit_1.0", 2, 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + std::to_string(c.stored));
    warnings = 0;
    store.set_int(c.key, c.stored);
    int got = 3;
    if (std::string(c.key) == "max_score") got = st::max_score(store, &log);
    if (std::string(c.key) == "Spe_lifes") got = st::spe_lifes(store, &log);
    if (std::string(c.key) == "promo_show_limit_1.0") st::read_promo_limit(store, "1.0", got, &log);
    EXPECT_EQ(got, c.want);
    EXPECT_EQ(warnings > 0, c.warns);
    EXPECT_EQ(store.get_int(c.key), c.stored) << "the store keeps what it holds";
  }
}

// The zone count built on a stored checkpoint must survive the next zone end.
TEST(GameSettings, AHugeStoredCheckpointDoesNotOverflowTheZoneCount) {
  GameScene s;
  s.store().set_int("checkpoint_zone", 2147483647);
  s.store().set_int("checkpoint_type", 1);
  s.launch();
  auto& g = s.game();
  EXPECT_EQ(g.stat_cur_zones, game::stored::kMaxReachableZone);
  EXPECT_EQ(s.warnings.size(), 1u);
  // The next plane that moves ahead ends the zone.
  g._cur_zone_part = g.zone_length - 1;
  g.to_boss = 5;
  g.player->transform().set_position({50, 0, 0});
  s.plane(0).transform().set_position({20, 0, 0});
  s.plane(1).transform().set_position({150, 0, 0});
  g.control_gr_planes();
  EXPECT_EQ(g.stat_cur_zones, game::stored::kMaxReachableZone + 1);
}

TEST(GameSettings, AnUnknownSelectedSkinFallsBackToTheFirst) {
  for (int stored : {5, -2}) {
    GameScene s;
    s.store().set_int("shop.cur_player", stored);
    s.launch();
    EXPECT_EQ(s.game().shop.cur_player, 0);
    ASSERT_TRUE(s.game().player);
    EXPECT_NE(s.game()._moto.get(), nullptr);
    EXPECT_EQ(s.warnings.size(), 1u);
  }
}

// A store on disk, to see which writes a save made permanent.
class SavedStore : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("gw_settings_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    log.set_quiet(true);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  std::unique_ptr<gw::SettingsStore> reopen() { return gw::open_sqlite_settings(dir, log); }
  fs::path dir;
  gw::Log log;
};

TEST_F(SavedStore, TheResetIsSavedWholeSpecialsIncluded) {
  auto store = reopen();
  gw::SettingsStore& st = *store;
  st.set_int("checkpoint_zone", 9);
  st.set_int("checkpoint_type", 2);
  st.set_int("shop.player_on0", 1);
  st.set_int("shop.player_on1", 1);
  st.set_int("max_score", 77);
  st.set_int("shop.cur_player", 1);
  st.set_int("game_rated4", 1);
  st.set_int("Spe_lifes", 3);
  st.set_int("Spe_megabomb", 1);
  st.save();
  game::stored::reset_scores(st, 2);
  // In memory, every reset value.
  EXPECT_EQ(st.get_int("checkpoint_zone"), 0);
  EXPECT_EQ(st.get_int("checkpoint_type"), 3);
  EXPECT_EQ(st.get_int("shop.player_on0"), 0);
  EXPECT_EQ(st.get_int("shop.player_on1"), 0);
  EXPECT_EQ(st.get_int("max_score"), 0);
  EXPECT_EQ(st.get_int("Spe_lifes"), 1);
  EXPECT_EQ(st.get_int("Spe_megabomb"), 0);
  // The selected skin and the rating are not part of a reset.
  EXPECT_EQ(st.get_int("shop.cur_player"), 1);
  EXPECT_EQ(st.get_int("game_rated4"), 1);
  // On disk without a later save (as after a crash): the whole reset, the specials too.
  auto disk = reopen();
  EXPECT_EQ(disk->get_int("checkpoint_zone"), 0);
  EXPECT_EQ(disk->get_int("max_score"), 0);
  EXPECT_EQ(disk->get_int("shop.player_on1"), 0);
  EXPECT_EQ(disk->get_int("Spe_lifes"), 1);
  EXPECT_EQ(disk->get_int("Spe_megabomb"), 0);
}

// The reset is one committed transaction: a game ended between two saves would keep half of it.
TEST(StoredReset, IsCommittedAsOneTransaction) {
  class CountingStore : public gw::SettingsStore {
   public:
    int commits = 0;
    size_t keys = 0;

   protected:
    bool commit(const std::vector<Change>& changes) override {
      ++commits;
      keys += changes.size();
      return true;
    }
  } store;
  game::stored::reset_scores(store, 3);
  EXPECT_EQ(store.commits, 1);
  EXPECT_EQ(store.keys, 3u + 3u + 2u) << "checkpoint zone and type, best, three skins, specials";
}

TEST_F(SavedStore, WritersAndTheirSaves) {
  auto store = reopen();
  gw::SettingsStore& st = *store;
  game::stored::save_checkpoint(st, 12, 4);
  game::stored::save_switch(st, "sound", false);
  game::stored::save_skin_reward(st, 2);
  game::stored::save_specials(st, 2, false);      // a mega bomb never written as 0
  game::stored::write_promo_limit(st, "1.0", 2);  // not saved
  EXPECT_FALSE(st.has("Spe_megabomb"));
  auto disk = reopen();
  EXPECT_EQ(disk->get_int("checkpoint_zone"), 12);
  EXPECT_EQ(disk->get_int("checkpoint_type"), 4);
  EXPECT_EQ(disk->get_string("sound"), "off");
  EXPECT_EQ(disk->get_int("shop.player_on2"), 1);
  EXPECT_EQ(disk->get_int("shop.cur_player"), 2);
  EXPECT_EQ(disk->get_int("Spe_lifes"), 2);
  EXPECT_FALSE(disk->has("Spe_megabomb"));
  EXPECT_FALSE(disk->has("promo_show_limit_1.0"));
  game::stored::save_max_score(st, 5);  // the next save takes the unsaved rows along
  disk = reopen();
  EXPECT_EQ(disk->get_int("promo_show_limit_1.0"), 2);
  EXPECT_EQ(disk->get_int("max_score"), 5);
}

}  // namespace

namespace {

// Start-up parks the front end: panels hidden until their step shows them, the score reset
// hidden while the game service is in use, and no promotion overlay without a picture.
TEST(GameStartup, TheFrontEndStartsParked) {
  game_test::GameScene s;
  std::vector<gw::GameObject*> hidden;
  gw::GameObject *content = nullptr, *menu3 = nullptr, *menu = nullptr;
  s.launch([&](game::GAME& g) {
    auto make = [&](gw::ObjRef& field, const char* name) {
      field = s.scene().create(name);
      hidden.push_back(field.get());
    };
    make(g.btn_gw2_promo, "btn_gw2_promo");
    make(g.btns.btn_reset_score, "btn_reset_score");
    make(g.Queting, "Queting");
    make(g._pause, "_pause");
    menu = s.scene().create("menu");
    g.menu = menu;
    make(g.FB_share, "FB_share");
    make(g.FB_shot, "FB_shot");
    make(g.life4late_GO, "life4late_GO");
    make(g.shop.special, "special");
    make(g.shop.no_zone, "no_zone");
    content = s.scene().create("btn_gw2_promo_content");
    g.btn_gw2_promo_content = content;
    menu3 = s.scene().create("menu3");
    g.menu3 = menu3;
  });
  for (auto* o : hidden) EXPECT_FALSE(o->active_self()) << o->name();
  // The start-up leaves the menu off; the same frame's menu step shows it as the title menu.
  EXPECT_TRUE(menu->active_self());
  EXPECT_EQ(content->transform().local_scale(), gw::Vec3(0, 0, 0));
  EXPECT_EQ(menu3->transform().local_position(), gw::Vec3(0, 0, 2));
  EXPECT_EQ(s.game().GetAudioSource(), s.game().audio_src[1].get()) << "no effect played yet";
  EXPECT_EQ(s.game().cam_hearts->get_component<gw::ParticleEmitter>()->emission_rate, 0.0f);
  int parked = 0;
  for (auto& p : s.game().paths) {
    ASSERT_TRUE(p);
    EXPECT_EQ(p->parent(), &s.game().object());
    parked += p->transform().position().x == -100.0f;
  }
  EXPECT_EQ(parked, 20) << "the other 20 were laid on the plane recycled in the first frame";
}

}  // namespace
