// The game scene simulated headless with the built-in player: the cost of one frame (game logic
// and physics) against the 16.7 ms budget of 60 frames per second, and ten simulated minutes
// of riding with the number of live scene objects, which must stay bounded; and the cost of a
// frame while a boss fight is under way (the boss riding, its bombs on the track).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/autoplay.h"
#include "bike/motobike.h"
#include "content/content.h"
#include "controller/game.h"
#include "platform/bullet/bullet_physics.h"
#include "platform/engine.h"
#include "platform/scripted/scripted_services.h"

namespace {

struct Sim {
  std::unique_ptr<gw::Engine> engine;
  app::Autoplay player{11};
  game::GAME* game = nullptr;

  explicit Sim(bool bosses = false) {
    gw::EngineConfig cfg = gw::scripted_config();
    cfg.seed = 11;  // settings stay in memory: no data folder
    engine = std::make_unique<gw::Engine>(cfg);
    engine->log().set_quiet(true);
    engine->set_physics_backend(gw::create_bullet_physics());
    content::build_game_scene(*engine);
    game = game::find_game(engine->scene());
    if (!bosses) game->boss_dist = 1000;  // rides without boss zones
  }
  void frame() {
    engine->input().begin_frame();
    player.feed(*engine);
    engine->step(1.0f / 60.0f);
  }
};

}  // namespace

int main() {
  using clock = std::chrono::steady_clock;
  {
    Sim sim;
    for (int i = 0; i < 600; ++i) sim.frame();  // past the start line, the track laid out
    std::vector<double> us;
    const int kFrames = 6000;
    us.reserve(kFrames);
    for (int i = 0; i < kFrames; ++i) {
      auto t0 = clock::now();
      sim.frame();
      us.push_back(std::chrono::duration<double, std::micro>(clock::now() - t0).count());
    }
    std::sort(us.begin(), us.end());
    const double med = us[us.size() / 2];
    std::printf(
        "frame (game logic + physics), median of %d: %.1f us = %.2f%% of 16.7 ms"
        " (target <= 200 us)\n",
        kFrames, med, med / 16667.0 * 100.0);
    std::printf("  90th percentile %.1f us, 99th %.1f us\n", us[us.size() * 9 / 10],
                us[us.size() * 99 / 100]);
  }
  {
    Sim sim;
    size_t max_objects = 0, min_objects = SIZE_MAX;
    int crashes = 0;
    bool was_riding = true;
    auto t0 = clock::now();
    const int kFrames = 36000;  // ten minutes at 60 frames per second
    for (int i = 0; i < kFrames; ++i) {
      sim.frame();
      size_t n = sim.engine->scene().object_count();
      if (i > 600) min_objects = std::min(min_objects, n);
      max_objects = std::max(max_objects, n);
      bool riding = sim.game->_moto && sim.game->_moto->rides;
      if (was_riding && !riding) ++crashes;
      was_riding = riding;
    }
    double secs = std::chrono::duration<double>(clock::now() - t0).count();
    std::printf(
        "10 simulated minutes (%d frames) in %.2f s: zone %d reached, %d crash(es), "
        "%d taps\n",
        kFrames, secs, sim.game->stat_cur_zones, crashes, sim.player.taps());
    std::printf("  live scene objects: largest %zu, smallest after the start %zu\n", max_objects,
                min_objects);
  }
  {
    // The default spacing: every third zone a fight. Only frames with a boss in play count.
    Sim sim(true);
    std::vector<double> us;
    const int kSamples = 4000;
    for (int i = 0; i < 36000 && static_cast<int>(us.size()) < kSamples; ++i) {
      const bool fight = static_cast<bool>(sim.game->boss);
      auto t0 = clock::now();
      sim.frame();
      if (fight) us.push_back(std::chrono::duration<double, std::micro>(clock::now() - t0).count());
    }
    if (us.empty()) {
      std::printf("boss fight: no boss came\n");
      return 1;
    }
    std::sort(us.begin(), us.end());
    const double med = us[us.size() / 2];
    std::printf("frame with a boss fight under way, median of %zu: %.1f us (target <= 300 us)\n",
                us.size(), med);
    std::printf("  90th percentile %.1f us, 99th %.1f us; %d bosses beaten\n",
                us[us.size() * 9 / 10], us[us.size() * 99 / 100], sim.game->stat_cur_boss);
  }
  return 0;
}
