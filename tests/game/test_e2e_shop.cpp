// The shop end to end through input scripts, on the real game scene and a real data folder: a
// player whose checkpoint has reached the second rider's zone opens the shop from the title,
// scrolls the list to that rider, earns it with a video watched to its end and rides it; a video
// asked for a special and skipped gives nothing; the next launch finds the rider still owned and
// in use.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/game/e2e_fixture.h"

namespace {

using game_test::E2eGame;

constexpr int kRider = 1;                       // the second rider of the list
constexpr const char* kOpenSpot = "0.75 0.5";   // no button of the title menu here
constexpr const char* kBackStrip = "0.5 0.05";  // the bottom strip, which closes a side panel
constexpr float kStripTop = 0.175f;             // the top of the bottom strip, in screen heights

bool shown(const gw::ObjRef& o) { return E2eGame::shown(o); }

// Whether `bike` is a copy of `skin`'s bike template (copies are named after their template).
bool is_copy_of(const gw::ObjRef& bike, const game::ShopState::_skin& skin) {
  return bike && skin.go && bike->name().rfind(skin.go->name(), 0) == 0;
}

// The screen height, in fractions, of the middle of `button`'s collider.
float screen_y(E2eGame& run, const gw::ObjRef& button) {
  const std::string spot = run.spot_of(button);
  return std::stof(spot.substr(spot.find(' ') + 1));
}

// A finger pressed at (x, y0), dragged to y1 over `frames` frames and let go there, from `first`.
std::string drag(uint64_t first, float x, float y0, float y1, int frames) {
  auto at = [x](float y) { return std::to_string(x) + " " + std::to_string(y); };
  std::string s = E2eGame::at_frame(first, "press " + at(y0));
  for (int i = 1; i <= frames; ++i)
    s += E2eGame::at_frame(first + i, "move " + at(y0 + (y1 - y0) * i / frames));
  return s + E2eGame::at_frame(first + frames + 1, "release " + at(y1));
}

// The player's data as it stands in the data folder, read as the game reads it at launch.
struct StoredPlayer {
  bool owned = false;
  int cur_player = -1;
  int lifes = 0;
  bool megabomb = false;
  int checkpoint_zone = 0;
  bool operator==(const StoredPlayer& o) const {
    return owned == o.owned && cur_player == o.cur_player && lifes == o.lifes &&
           megabomb == o.megabomb && checkpoint_zone == o.checkpoint_zone;
  }
};

StoredPlayer on_disk(const std::string& dir) {
  gw::Log log;
  log.set_quiet(true);
  std::unique_ptr<gw::SettingsStore> s = gw::open_sqlite_settings(dir, log);
  StoredPlayer p;
  p.owned = game::stored::skin_owned(*s, kRider);
  p.cur_player = game::stored::cur_player(*s, -1);
  p.lifes = game::stored::spe_lifes(*s);
  p.megabomb = game::stored::spe_megabomb(*s);
  p.checkpoint_zone = game::stored::read_checkpoint(*s, &log).zone;
  return p;
}

// Taps the title's shop button and waits until the panel has slid over to the shop.
void open_shop(E2eGame& run) {
  game::GAME& g = run.game();
  run.play(run.tap_on(g.btns.btn_awards, run.frame_number() + 1), run.frame_number() + 1);
  ASSERT_TRUE(run.play_until([&] { return g.menu3->transform().local_position().x >= 20; }, 120));
  run.play("", run.frame_number() + 20);  // the list has eased to its offset
}

// Taps `button` and lets the shop answer it.
void tap(E2eGame& run, const gw::ObjRef& button) {
  run.play(run.tap_on(button, run.frame_number() + 1), run.frame_number() + 40);
}

TEST(E2eShop, ARiderEarnedByVideoRidesAndStaysASkippedVideoGivesNothing) {
  game_test::TempDir dir;
  const std::string data = dir.path.string();
  {
    // A player who has saved a checkpoint at the second rider's zone on an earlier day.
    game_test::E2eGame probe;
    const int zone = probe.game().shop.skin.at(kRider).zone_offset;
    ASSERT_GT(zone, 0) << "the second rider is earned by reaching a zone";
    gw::Log log;
    log.set_quiet(true);
    game::stored::save_checkpoint(*gw::open_sqlite_settings(data, log), zone, 2);
  }
  const StoredPlayer before = on_disk(data);
  ASSERT_FALSE(before.owned);

  {
    E2eGame run({7, data});
    run.run_to(60);  // the title menu has zoomed in
    game::GAME& g = run.game();
    const game::ShopState::_skin& rider = g.shop.skin.at(kRider);
    ASSERT_FALSE(rider.enable);
    ASSERT_NE(g.shop.cur_player, kRider);
    ASSERT_GE(g.checkpoint_zone, rider.zone_offset);
    gw::ScriptedRewardedVideo& video = run.services().video;
    run.play(E2eGame::at_frame(61, "ad ready 1"), 61);

    // The shop opens with the specials at the top and the rider's button under the back strip,
    // out of the list's window: a drag up in the list's strip brings it into the window.
    ASSERT_NO_FATAL_FAILURE(open_shop(run));
    ASSERT_TRUE(g.shop.player_model) << "open";
    const gw::ObjRef button = g.shop.buttons.at(kRider);
    EXPECT_LT(screen_y(run, button), kStripTop);
    run.play(drag(run.frame_number() + 1, 0.15f, 0.3f, 0.7f, 40), run.frame_number() + 60);
    EXPECT_EQ(g.menu3_offs, 20) << "the drag left the shop open";
    EXPECT_EQ(g.shop.cur_shop_player, g.shop.cur_player) << "a drag taps nothing";
    ASSERT_GT(screen_y(run, button), kStripTop + 0.05f) << "scrolled into the window";

    // The rider's button previews it and, a video being ready, offers it for one.
    tap(run, button);
    ASSERT_EQ(g.shop.cur_shop_player, kRider);
    EXPECT_TRUE(is_copy_of(g.shop.player_model, rider));
    EXPECT_FALSE(shown(g.shop.no_zone)) << "its zone is reached";
    ASSERT_TRUE(shown(g.shop.get_new_hero));
    EXPECT_EQ(g.shop.cur_player, 0) << "not in use before it is earned";

    // The earn button asks for a video; it pays when the video has been watched to its end.
    tap(run, g.shop.get_new_hero);
    ASSERT_EQ(video.shows.size(), 1u);
    EXPECT_FALSE(rider.enable) << "nothing before the answer";
    run.play(E2eGame::at_frame(run.frame_number() + 1, "ad result finished"),
             run.frame_number() + 5);
    EXPECT_TRUE(rider.enable);
    EXPECT_EQ(g.shop.cur_player, kRider);
    EXPECT_FALSE(shown(g.shop.get_new_hero)) << "nothing more to earn for it";
    const StoredPlayer earned = on_disk(data);
    EXPECT_TRUE(earned.owned);
    EXPECT_EQ(earned.cur_player, kRider);

    // Closed by the back strip, the shop gives the title the new rider's bike, which rides off
    // on the next tap.
    run.play(E2eGame::at_frame(run.frame_number() + 1, "ad ready 0") +
                 E2eGame::at_frame(run.frame_number() + 1, std::string("tap ") + kBackStrip),
             run.frame_number() + 60);
    EXPECT_EQ(g.menu3_offs, 0);
    EXPECT_FALSE(g.shop.player_model);
    ASSERT_TRUE(shown(g.player));
    EXPECT_TRUE(is_copy_of(g.player, rider));
    EXPECT_TRUE(run.bike().stay) << "leaving the shop does not start the ride";
    const gw::Vec3 start = g.player->transform().position();
    run.play(E2eGame::at_frame(run.frame_number() + 1, std::string("tap ") + kOpenSpot),
             run.frame_number() + 60);
    EXPECT_FALSE(run.bike().stay);
    EXPECT_TRUE(run.bike().rides);
    EXPECT_EQ(&run.bike().object(), g.player.get());
    EXPECT_GT((g.player->transform().position() - start).length(), 1.0f) << "on its way";

    // Without taps it crashes; a tap on the game-over screen brings the title back, with the
    // same rider at the start line.
    ASSERT_TRUE(run.play_until([&] { return !run.bike().rides; }, 20 * 60));
    ASSERT_TRUE(run.play_until([&] { return shown(g.menu1); }, 5 * 60));
    run.play("", run.frame_number() + 120);
    run.play(E2eGame::at_frame(run.frame_number() + 1, "tap 0.5 0.5"), run.frame_number() + 1);
    ASSERT_TRUE(run.play_until([&] { return shown(g.menu3) && run.bike().stay; }, 10 * 60));
    run.play("", run.frame_number() + 60);
    EXPECT_TRUE(is_copy_of(g.player, rider));

    // A video asked for a special and skipped grants nothing, in play or in the store.
    const StoredPlayer kept = on_disk(data);
    const game::PlayerState::Specials specials = g.Spe;
    run.play(E2eGame::at_frame(run.frame_number() + 1, "ad ready 1"), run.frame_number() + 1);
    ASSERT_NO_FATAL_FAILURE(open_shop(run));
    ASSERT_TRUE(shown(g.shop.spec_buttons.at(0)));
    tap(run, g.shop.spec_buttons[0]);
    ASSERT_EQ(g.shop.cur_spe, 0);
    ASSERT_TRUE(shown(g.shop.get_new_upgrade));
    tap(run, g.shop.get_new_upgrade);
    ASSERT_EQ(video.shows.size(), 2u);
    run.play(E2eGame::at_frame(run.frame_number() + 1, "ad result skipped"),
             run.frame_number() + 30);
    EXPECT_EQ(video.shows_waiting(), 0u) << "the video has answered";
    EXPECT_EQ(g.Spe.lifes, specials.lifes);
    EXPECT_EQ(g.Spe.megabomb, specials.megabomb);
    EXPECT_TRUE(on_disk(data) == kept) << "the stored keys are as they were";
    EXPECT_TRUE(rider.enable);
    EXPECT_EQ(g.shop.cur_player, kRider);
  }

  // The next launch on the same data folder: the rider is owned, in use, and at the start line.
  E2eGame again({7, data});
  again.run_to(60);
  game::GAME& g = again.game();
  EXPECT_TRUE(g.shop.skin.at(kRider).enable);
  EXPECT_EQ(g.shop.cur_player, kRider);
  EXPECT_TRUE(is_copy_of(g.player, g.shop.skin[kRider]));
  EXPECT_EQ(g.Spe.lifes, before.lifes) << "the skipped special stayed unearned";
  again.play(E2eGame::at_frame(61, std::string("tap ") + kOpenSpot), 120);
  EXPECT_TRUE(again.bike().rides);
  EXPECT_FALSE(again.bike().stay);
  EXPECT_EQ(&again.bike().object(), g.player.get());
}

}  // namespace
