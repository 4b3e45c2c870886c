// A ride of the real game scene with the built-in player, headless with real physics: it runs
// over skeletons for points and combos, picks up a heart, spends it after a crash and rides on
// in the same run.
#include <gtest/gtest.h>

#include <memory>

#include "app/autoplay.h"
#include "bike/motobike.h"
#include "content/content.h"
#include "controller/game.h"
#include "platform/bullet/bullet_physics.h"
#include "platform/engine.h"
#include "platform/scripted/scripted_services.h"

namespace {

class AutoplayRide {
 public:
  explicit AutoplayRide(uint64_t seed) : player_(seed) {
    gw::EngineConfig cfg = gw::scripted_config();
    cfg.seed = seed;
    engine_ = std::make_unique<gw::Engine>(cfg);
    engine_->log().set_quiet(true);
    engine_->set_physics_backend(gw::create_bullet_physics());
    content::build_game_scene(*engine_);
    game().boss_dist = 1000;  // no boss zones: their end belongs to the boss fight
  }
  void frame() {
    engine_->input().begin_frame();
    player_.feed(*engine_);
    engine_->step(1.0f / 60.0f);
  }
  template <class P>
  bool run_until(P pred, int budget) {
    for (int i = 0; i < budget && !pred(); ++i) frame();
    return pred();
  }
  game::GAME& game() { return *game::find_game(engine_->scene()); }
  game::motobike& bike() { return *game::player_bike(game()); }

 private:
  std::unique_ptr<gw::Engine> engine_;
  app::Autoplay player_;
};

TEST(E2eScoring, AutoplayScoresCollectsAHeartSpendsItAfterACrashAndRidesOn) {
  AutoplayRide ride(2);
  auto& g = ride.game();
  ASSERT_TRUE(ride.run_until([&] { return g.stat_cur_combo > 0 && !g.player_hearts.empty(); },
                             10 * 60 * 60))
      << "score " << g.stat_cur_score << ", hearts " << g.player_hearts.size();
  EXPECT_EQ(g.stat_cur_score, g.stat_cur_skeletons + 5 * g.stat_cur_combo);
  EXPECT_GT(g.stat_cur_skeletons, 5);

  // Something knocks the bike over: the first heart is presented and the player's tap spends it.
  const int zones = g.stat_cur_zones, score = g.stat_cur_score;
  const size_t hearts = g.player_hearts.size();
  ASSERT_TRUE(ride.bike().rides);
  ride.bike().kill({0, 0, 0});
  ASSERT_TRUE(ride.run_until([&] { return ride.bike().rides; }, 5 * 60)) << "revived";
  EXPECT_EQ(g.player_hearts.size(), hearts - 1);
  EXPECT_EQ(g.stat_cur_zones, zones) << "the same run goes on";
  EXPECT_EQ(g.stat_cur_score, score);

  // And rides on, scoring.
  for (int f = 0; f < 60 * 60; ++f) ride.frame();
  EXPECT_TRUE(ride.bike().rides);
  EXPECT_GT(g.stat_cur_zones, zones);
  EXPECT_GT(g.stat_cur_score, score);
}

}  // namespace
