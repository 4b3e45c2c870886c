// End-to-end rides of the real game scene, headless with real physics: what a player does with
// one tap, what a run rebuilt after a game over looks like, and a long ride of the built-in
// player through the command line.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>

#include "app/autoplay.h"
#include "tests/game/e2e_fixture.h"

namespace {

using game_test::TempDir;

// The game scene in an engine, driven frame by frame at 60 frames per second, its settings stored
// in `data_dir`.
class Ride : public game_test::E2eGame {
 public:
  explicit Ride(const std::string& data_dir, uint64_t seed = 7) : E2eGame({seed, data_dir}) {}

  void frame(bool press = false) {
    auto& in = engine().input();
    in.begin_frame();
    if (released_pending_) {
      in.release(0);
      released_pending_ = false;
    }
    if (press) {
      in.move_pointer({in.screen_width() * 0.75f, in.screen_height() * 0.5f});
      in.press(0);
      released_pending_ = true;
    }
    engine().step(1.0f / 60.0f);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  void tap() { frame(true); }
  // One frame with the built-in player's taps.
  void frame(app::Autoplay& player) {
    engine().input().begin_frame();
    player.feed(engine());
    engine().step(1.0f / 60.0f);
  }
  // Steps until the predicate holds or the frame budget is spent; true when it held.
  template <class P>
  bool run_until(P pred, int budget) {
    for (int i = 0; i < budget; ++i) {
      if (pred()) return true;
      frame();
    }
    return pred();
  }

  // Objects in the scene besides what is laid on the ground planes, which differs from plane to
  // plane by chance.
  size_t objects_off_the_planes() {
    size_t n = 0;
    for (gw::GameObject* o : engine().scene().all_objects()) {
      bool laid = false;
      for (gw::GameObject* up = o->parent(); up && !laid; up = up->parent())
        laid = up->compare_tag("plate");
      if (!laid) ++n;
    }
    return n;
  }

 private:
  bool released_pending_ = false;
};

TEST(E2eRide, OneTapRidesIntoTheLavaAndATapAfterASecondRebuildsTheRun) {
  TempDir dir;
  Ride ride(dir.path.string());
  ride.frames(60);  // the opening fade rises away
  const size_t objects_at_start = ride.objects_off_the_planes();
  ASSERT_TRUE(ride.bike().rides);
  ASSERT_TRUE(ride.bike().stay);
  EXPECT_EQ(ride.game()._cur_zone, 3);

  ride.tap();
  ride.frames(2);
  EXPECT_FALSE(ride.bike().stay);
  EXPECT_EQ(ride.bike().move_to_angle, 135.0f);  // the first tap also swings the heading

  // No further taps: the bike drifts toward -z until it meets the lava.
  ASSERT_TRUE(ride.run_until([&] { return !ride.bike().rides; }, 10 * 60));
  float z = ride.bike().object().transform().position().z;
  EXPECT_LT(z, -ride.game().lava_border + 0.5f) << "the crash is at the -z lava wall";
  EXPECT_GT(ride.bike().object().transform().position().x, 2.0f);

  // A tap in the first second after the crash does nothing.
  ride.frames(20);
  ride.tap();
  ride.frames(10);
  EXPECT_FALSE(ride.game().fon->active_in_hierarchy());
  EXPECT_FALSE(ride.bike().rides);

  // After a second the tap starts the fade, which rebuilds the run behind it.
  ride.frames(60);
  ride.tap();
  ride.frames(2);
  EXPECT_TRUE(ride.game().fon->active_in_hierarchy());
  ASSERT_TRUE(ride.run_until([&] { return !ride.game().fon->active_in_hierarchy(); }, 4 * 60));
  auto& g = ride.game();
  EXPECT_EQ(g.stat_cur_zones, 0);
  EXPECT_EQ(g._cur_zone, 3);
  EXPECT_EQ(g.stat_cur_score, 0);
  EXPECT_FLOAT_EQ(g.lava_border, 4.2f);
  EXPECT_TRUE(ride.bike().rides);
  EXPECT_TRUE(ride.bike().stay);
  gw::Vec3 p = ride.bike().object().transform().position();
  EXPECT_LT(std::abs(p.z), g.lava_border - 0.5f) << "the bike is back inside the corridor";
  EXPECT_LT(std::abs(p.y), 0.01f) << "and on its wheels";

  // The trail left behind at the crash has faded and gone; the bike carries a new one.
  ride.frames(4 * 60);
  EXPECT_EQ(ride.objects_off_the_planes(), objects_at_start);
  ASSERT_TRUE(ride.bike().trails);
  EXPECT_NE(ride.bike().trails->find_child("trail1"), nullptr);

  // And the next tap sets off again.
  ride.tap();
  ride.frames(30);
  EXPECT_TRUE(ride.bike().rides);
  EXPECT_FALSE(ride.bike().stay);
}

TEST(E2eRide, AutoplayTapsThroughACrashToTheNextRun) {
  TempDir dir;
  Ride ride(dir.path.string(), 5);
  app::Autoplay player(5);
  for (int f = 0; f < 300; ++f) ride.frame(player);
  ASSERT_FALSE(ride.bike().stay);
  ride.bike().kill({0, 0, 0});  // something knocks the bike over
  ASSERT_FALSE(ride.bike().rides);
  // It waits out the second in which taps do nothing, starts the fade, lets the run be rebuilt
  // and sets off again.
  bool rebuilt = false, riding_again = false;
  for (int f = 0; f < 8 * 60 && !riding_again; ++f) {
    ride.frame(player);
    if (ride.bike().rides && ride.bike().stay) rebuilt = true;
    if (rebuilt && !ride.bike().stay) riding_again = true;
  }
  EXPECT_TRUE(rebuilt);
  EXPECT_TRUE(riding_again);
  EXPECT_EQ(player.crashes_seen(), 1);
  EXPECT_EQ(ride.game().stat_cur_zones, 0);
}

TEST(E2eRide, TheBuiltInPlayersForecastIsWhereTheBikeGoes) {
  // The player plans with its own copy of the bike's steering, drift and speed: if the bike's
  // driving changes and the copy does not, the forecast drifts away from the ride.
  TempDir dir;
  Ride ride(dir.path.string(), 9);
  app::Autoplay player(9);
  for (bool tap : {false, true}) {
    SCOPED_TRACE(tap ? "tapping now" : "no tap");
    // A plain moment of the ride: near the centre, heading on a diagonal, no skid, no guide.
    auto plain = [&] {
      auto& b = ride.bike();
      float z = b.object().transform().position().z;
      return b.rides && !b.stay && !b.guided() && b.oil_twist == 0 && ride.game().turn_timer == 0 &&
             std::abs(z) < 1.0f && std::abs(b.move_angle - 90) == 45;
    };
    int budget = 3000;
    while (!plain() && budget-- > 0) ride.frame(player);
    ASSERT_TRUE(plain());
    const float seconds = 0.5f;
    app::BikeForecast f = app::forecast_bike(ride.bike(), seconds, 1.0f / 60.0f, tap);
    ride.frame(tap);
    ride.frames(static_cast<int>(seconds * 60) - 1);
    ASSERT_TRUE(ride.bike().rides);
    gw::Vec3 p = ride.bike().object().transform().position();
    EXPECT_NEAR(p.x, f.x, 0.05f);
    EXPECT_NEAR(p.z, f.z, 0.05f);
    ride.frames(2);  // let the tap go before the player takes over again
  }
}

// The zone count of the controller in the last line of a state dump, or -1, and its score.
int last_zone_count(const std::string& dump_path, int* lines, bool* always_riding,
                    int* score = nullptr) {
  std::ifstream in(dump_path);
  std::string line, last;
  *lines = 0;
  *always_riding = true;
  const std::regex rides("\"rides\":(true|false)");
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    ++*lines;
    last = line;
    std::smatch m;
    if (std::regex_search(line, m, rides) && m[1] == "false") *always_riding = false;
  }
  std::smatch m;
  if (score && std::regex_search(last, m, std::regex("\"stat_cur_score\":(-?[0-9]+)")))
    *score = std::stoi(m[1]);
  if (!std::regex_search(last, m, std::regex("\"stat_cur_zones\":(-?[0-9]+)"))) return -1;
  return std::stoi(m[1]);
}

TEST(E2eRide, TenMinutesOfAutoplayNeverCrashAndReachZoneTwentyFive) {
  TempDir dir;
  std::string dump = (dir.path / "dump.jsonl").string();
  std::string cmd = std::string(GW_BINARY) +
                    " --headless --autoplay --set GAME.boss_dist=1000 --frames 36000"
                    " --dump-every 3000 --dump " +
                    dump + " --data-dir " + dir.path.string() + " > /dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  int lines = 0;
  bool always_riding = false;
  int score = 0;
  int zones = last_zone_count(dump, &lines, &always_riding, &score);
  EXPECT_GE(lines, 12);
  EXPECT_GE(zones, 25);
  EXPECT_GT(score, 200) << "skeletons run over and combos";
  EXPECT_TRUE(always_riding) << "a dump caught the bike crashed";
}

class AutoplayCorridor : public ::testing::TestWithParam<uint64_t> {};

TEST_P(AutoplayCorridor, KeepsTheBikeInsideTheCorridorFrameByFrame) {
  // The same ten minutes in-process, checked in every frame rather than every few thousand, on
  // tracks of several seeds: narrow stretches with decor on both sides, stones rolling across
  // the way and gates astride the line each come up in some of them.
  TempDir dir;
  Ride ride(dir.path.string(), GetParam());
  ride.game().boss_dist = 1000;  // boss zones cannot end yet: keep them out of the ride
  app::Autoplay player(GetParam());
  int frames_riding = 0;
  for (int f = 0; f < 36000; ++f) {
    ride.frame(player);
    auto& bike = ride.bike();
    if (!bike.stay) {
      ASSERT_TRUE(bike.rides) << "crashed at frame " << f;
      float z = bike.object().transform().position().z;
      ASSERT_LT(std::abs(z), ride.game().lava_border) << "frame " << f;
      ++frames_riding;
    }
  }
  EXPECT_GT(frames_riding, 35000);
  EXPECT_GE(ride.game().stat_cur_zones, 25);
  EXPECT_GT(ride.game().stat_cur_score, 200);
  EXPECT_EQ(player.crashes_seen(), 0);
  // It taps like a person: only to turn the bike round, not every few frames.
  EXPECT_GE(player.median_tap_gap(), 30);
  EXPECT_LT(player.taps(), 36000 / 30);
  std::printf("autoplay: %d taps in 10 minutes, median gap on open track %d frames (%llu gaps)\n",
              player.taps(), player.median_tap_gap(),
              static_cast<unsigned long long>(player.open_track_taps()));
}

INSTANTIATE_TEST_SUITE_P(E2eRide, AutoplayCorridor, ::testing::Values(1, 2, 3, 4, 5, 6));

}  // namespace
