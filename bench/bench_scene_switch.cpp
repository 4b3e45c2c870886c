// The scene switch, from the intro to the game scene and back, ten times, as the program does it
// between two frames (app/switch_scene): the time each switch takes (unloading the old scene
// and building the new one), and the process's resident memory after each scene has run for two
// seconds, with its peak. In a hidden 540x960 window when one can be opened (every frame drawn,
// so the renderer's copies of meshes and textures count too), else (or with GW_BENCH_HEADLESS
// set) headless. The targets: at
// most 100 ms a switch, and the memory of the tenth visit to a scene where the first left it.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/run_stats.h"
#include "app/scene_switch.h"
#include "bench/gl_bench.h"
#include "content/content.h"
#include "platform/bullet/bullet_physics.h"
#include "platform/engine.h"
#include "platform/gl/gl_renderer.h"
#include "platform/scripted/scripted_services.h"

namespace {

// Resident memory now, in megabytes, from /proc/self/statm (0 when it cannot be read).
double resident_mb() {
  std::ifstream in("/proc/self/statm");
  unsigned long long size = 0, resident = 0;
  if (!(in >> size >> resident)) return 0;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

}  // namespace

int main() {
  gw::WindowOptions wo;
  wo.width = 540;
  wo.height = 960;
  std::string error;
  std::unique_ptr<gw::WindowBackend> window;
  if (!std::getenv("GW_BENCH_HEADLESS")) window = bench::open_hidden_window(wo, &error);
  std::printf("scene switch: %s\n",
              window ? "drawn in a hidden 540x960 window" : ("headless (" + error + ")").c_str());

  gw::EngineConfig cfg = gw::scripted_config();
  cfg.headless = !window;
  gw::Engine engine(cfg);
  engine.log().set_quiet(true);
  engine.set_physics_backend(gw::create_bullet_physics());
  std::string scene = "intro";
  engine.scene().hold_creation();
  content::build_scene(engine, scene);
  engine.scene().release_creation();

  auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      engine.input().begin_frame();
      engine.step(1.0f / 60);
      if (window) {
        window->renderer()->render(engine.scene());
        window->present(engine);
      }
    }
    if (window) gw::finish_gl_work();
  };
  run(120);
  std::printf("  intro first: %.1f MB resident, %zu objects\n", resident_mb(),
              engine.scene().object_count());

  std::vector<double> ms;
  double first_rss[2] = {0, 0}, last_rss[2] = {0, 0};
  for (int i = 0; i < 20; ++i) {
    const std::string next = scene == "intro" ? "game" : "intro";
    const auto t = bench::Clock::now();
    app::switch_scene(engine, next, &scene);
    ms.push_back(bench::ms_since(t));
    if (window) window->renderer()->release_unused();
    run(120);
    const double rss = resident_mb();
    const int k = scene == "game" ? 0 : 1;
    if (first_rss[k] == 0) first_rss[k] = rss;
    last_rss[k] = rss;
    std::printf("  switch %2d to %-5s %6.1f ms, then %.1f MB resident, %zu objects\n", i + 1,
                scene.c_str(), ms.back(), rss, engine.scene().object_count());
  }
  double worst = 0;
  for (double m : ms) worst = std::max(worst, m);
  std::printf("  per switch: median %.1f ms, worst %.1f ms (target at most 100 ms)\n",
              bench::at(ms, 0.5), worst);
  std::printf(
      "  resident after the game scene: first %.1f MB, tenth %.1f MB; after the intro: "
      "first %.1f MB, tenth %.1f MB\n",
      first_rss[0], last_rss[0], first_rss[1], last_rss[1]);
  std::printf("  peak memory %.1f MB\n", app::peak_memory_mb());
  return 0;
}
