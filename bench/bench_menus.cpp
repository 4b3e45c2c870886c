// What the menus cost, at 540x960 in a hidden window:
// - launch to the first drawn frame of the title menu (a returning player, the sequel's promotion
//   already seen out): the window, the scene built, the first frames stepped and drawn until the
//   menu shows, with the menu's zoom-in over as a second figure;
// - the render of a frame with the title menu shown against the bare ride, in the same run and
//   the same frames: each frame at the start line is drawn twice, once as it is and once with
//   every renderer of the menus switched off (the two take turns at going first). A minute of
//   riding in the same run is drawn for comparison.
// - the shop, opened from the title by a tap on its button, five times over: the frame of the tap
//   (where the list is refreshed and the preview built) stepped and drawn, and the worst frame of
//   the panel's slide that follows, which first draws the preview; then the open shop drawn as it
//   is, without the preview of the rider, and without the menus (the shop's opaque backdrop
//   hides the track, so the menus can cost less than the track they cover).
// Medians and 99th percentiles, and the draws per frame (the figure a noisy machine leaves
// alone); the targets are the title at most 0.5 s after launch, the menus at most 1 ms of the
// frame, and the shop open within one frame of 16 ms.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/autoplay.h"
#include "bench/gl_bench.h"
#include "bike/motobike.h"
#include "content/content.h"
#include "controller/game.h"
#include "core/stored_settings.h"
#include "platform/bullet/bullet_physics.h"
#include "platform/engine.h"
#include "platform/gl/gl_renderer.h"
#include "platform/scripted/scripted_services.h"
#include "platform/sdl/sdl_window.h"

namespace {

using bench::at;
using bench::Clock;
using bench::ms_since;

struct Frames {
  std::vector<double> ms;
  uint64_t draws = 0;
  void draw(gw::WindowBackend& window, gw::Engine& engine) {
    Clock::time_point t = Clock::now();
    window.renderer()->render(engine.scene());
    window.present(engine);
    gw::finish_gl_work();
    ms.push_back(ms_since(t));
    draws += window.renderer()->last_frame_stats().draw_calls;
  }
  double draws_per_frame() const { return ms.empty() ? 0.0 : double(draws) / ms.size(); }
  void print(const char* what) const {
    std::printf("  %-34s median %6.2f ms, 99th percentile %6.2f ms, %.0f draws per frame\n", what,
                at(ms, 0.5), at(ms, 0.99), draws_per_frame());
  }
};

// Every renderer of the menus: under the menu holder (title, side panels, game over, promotion)
// and the keyboard highlight. The ride display and the fade belong to the ride.
std::vector<gw::Renderer*> menu_renderers(gw::Scene& scene) {
  std::vector<gw::Renderer*> out;
  for (const char* name : {"menu_holder", "menu_focus"})
    if (gw::GameObject* root = scene.find(name))
      for (gw::Renderer* r : root->get_components_in_children<gw::Renderer>())
        if (r->enabled()) out.push_back(r);
  return out;
}

}  // namespace

int main() {
  const Clock::time_point launch = Clock::now();
  std::string error;
  gw::WindowOptions wo;
  wo.width = 540;
  wo.height = 960;
  wo.multisample = 4;  // the game's default
  std::unique_ptr<gw::WindowBackend> window = bench::open_hidden_window(wo, &error);
  if (!window) {
    std::printf("bench_menus: no display (%s); nothing measured\n", error.c_str());
    return 0;
  }
  const double window_ms = ms_since(launch);

  gw::EngineConfig cfg = gw::scripted_config();
  cfg.seed = 3;  // settings in memory: no data folder
  cfg.width = window->drawable_width();
  cfg.height = window->drawable_height();
  gw::Engine engine(cfg);
  engine.log().set_quiet(true);
  engine.set_physics_backend(gw::create_bullet_physics());
  engine.input().set_screen_size(window->drawable_width(), window->drawable_height());
  game::stored::write_promo_limit(engine.settings(), engine.app().version(), 0);
  content::build_game_scene(engine);
  const double built_ms = ms_since(launch);
  game::GAME* g = game::find_game(engine.scene());
  if (!g) {
    std::printf("bench_menus: the game scene has no controller\n");
    return 1;
  }
  auto step = [&] {
    window->pump_events(engine);
    engine.input().begin_frame();
    engine.step(1.0f / 60);
  };
  double first_title_ms = -1, zoomed_ms = -1;
  int frames_to_title = 0;
  for (int f = 0; f < 600 && zoomed_ms < 0; ++f) {
    step();
    Frames once;
    once.draw(*window, engine);
    const bool shown = g->menu && g->menu->active_in_hierarchy();
    if (shown && first_title_ms < 0) first_title_ms = ms_since(launch), frames_to_title = f + 1;
    if (shown && g->menu_size <= 1) zoomed_ms = ms_since(launch);
  }
  std::printf("bench_menus: %dx%d, %d samples%s\n", window->drawable_width(),
              window->drawable_height(), window->multisample_samples(),
              std::getenv("DISPLAY") ? "" : ", offscreen");
  std::printf(
      "  launch to the first frame of the title menu %.3f s (frame %d; window %.3f s, scene "
      "built %.3f s), target 0.5 s; its zoom-in over at %.3f s\n",
      first_title_ms / 1000, frames_to_title, window_ms / 1000, built_ms / 1000, zoomed_ms / 1000);

  // The title menu, each frame drawn with and without the menus.
  Frames with_menus, bare;
  const int kFrames = 300;
  for (int f = 0; f < kFrames; ++f) {
    step();
    std::vector<gw::Renderer*> menus = menu_renderers(engine.scene());
    auto draw_bare = [&] {
      for (gw::Renderer* r : menus) r->set_enabled(false);
      bare.draw(*window, engine);
      for (gw::Renderer* r : menus) r->set_enabled(true);
    };
    if (f % 2 == 0) {
      with_menus.draw(*window, engine);
      draw_bare();
    } else {
      draw_bare();
      with_menus.draw(*window, engine);
    }
  }
  with_menus.print("the title menu shown");
  bare.print("the same frames, menus off");
  std::printf(
      "  the menus cost %.2f ms of the median frame (target: at most 1 ms); draws per frame %.0f "
      "with them, %.0f without\n",
      at(with_menus.ms, 0.5) - at(bare.ms, 0.5), with_menus.draws_per_frame(),
      bare.draws_per_frame());

  // The shop: a tap on its button opens it, a tap on the bottom strip closes it.
  auto tap_at = [&](gw::Vec2 px) {
    window->pump_events(engine);
    engine.input().begin_frame();
    engine.input().move_pointer(px);
    engine.input().press(0);
    engine.step(1.0f / 60);
    engine.input().release(0);
  };
  gw::Vec2 shop_button;
  if (gw::Camera* cam = gw::main_camera(engine.scene()); cam && g->btns.btn_awards) {
    gw::Vec3 p = cam->world_to_screen_point(g->btns.btn_awards->transform().position());
    shop_button = {p.x, p.y};
  }
  const gw::Vec2 back_strip{engine.input().screen_width() * 0.5f,
                            engine.input().screen_height() * 0.05f};
  std::vector<double> opening, slide_worst;
  for (int round = 0; round < 5; ++round) {
    Clock::time_point t = Clock::now();
    tap_at(shop_button);
    Frames tap_frame;
    tap_frame.draw(*window, engine);
    opening.push_back(ms_since(t));
    double worst = 0;
    for (int f = 0; f < 30; ++f) {  // the slide takes a fifth of a second
      Clock::time_point t2 = Clock::now();
      step();
      Frames one;
      one.draw(*window, engine);
      worst = std::max(worst, ms_since(t2));
    }
    slide_worst.push_back(worst);
    if (!g->shop.player_model) {
      std::printf("bench_menus: the tap did not open the shop\n");
      return 1;
    }
    if (round == 4) break;  // the last stays open for the frames below
    tap_at(back_strip);
    for (int f = 0; f < 30; ++f) step();
  }
  std::printf(
      "  opening the shop: the frame of the tap %.2f ms (median of 5, worst %.2f), the worst "
      "frame of the slide in %.2f ms (worst %.2f); target one frame of 16 ms\n",
      at(opening, 0.5), at(opening, 1.0), at(slide_worst, 0.5), at(slide_worst, 1.0));
  // Each frame drawn three ways, taking turns at going first: as it is, without the preview
  // (the rider's bike, which stands in for the one on the track), and without the menus.
  Frames shop_with, shop_panels, shop_bare;
  auto is_preview = [](gw::Renderer* r) {
    return r->object().path().find("/shop_preview") != std::string::npos;
  };
  for (int f = 0; f < kFrames; ++f) {
    step();
    std::vector<gw::Renderer*> menus = menu_renderers(engine.scene()), preview;
    for (gw::Renderer* r : menus)
      if (is_preview(r)) preview.push_back(r);
    auto without = [&](const std::vector<gw::Renderer*>& off, Frames& into) {
      for (gw::Renderer* r : off) r->set_enabled(false);
      into.draw(*window, engine);
      for (gw::Renderer* r : off) r->set_enabled(true);
    };
    for (int k = 0; k < 3; ++k) {
      switch ((f + k) % 3) {
        case 0:
          shop_with.draw(*window, engine);
          break;
        case 1:
          without(preview, shop_panels);
          break;
        default:
          without(menus, shop_bare);
      }
    }
  }
  shop_with.print("the shop open");
  shop_panels.print("the same frames, preview off");
  shop_bare.print("the same frames, menus off");
  std::printf(
      "  the open shop's menus cost %.2f ms of the median frame, %.2f ms of it the panels and "
      "%.2f ms the preview (target: at most 1 ms); draws per frame %.0f with them, %.0f of them "
      "the preview's, %.0f without (the ride the shop's backdrop hides is not drawn)\n",
      at(shop_with.ms, 0.5) - at(shop_bare.ms, 0.5),
      at(shop_panels.ms, 0.5) - at(shop_bare.ms, 0.5),
      at(shop_with.ms, 0.5) - at(shop_panels.ms, 0.5), shop_with.draws_per_frame(),
      shop_with.draws_per_frame() - shop_panels.draws_per_frame(), shop_bare.draws_per_frame());
  tap_at(back_strip);
  for (int f = 0; f < 30; ++f) step();

  // For comparison, the ride itself: the built-in player sets off and rides for a minute.
  app::Autoplay player(3);
  Frames riding;
  for (int f = 0; f < 3600 + kFrames; ++f) {
    window->pump_events(engine);
    engine.input().begin_frame();
    player.feed(engine);
    engine.step(1.0f / 60);
    if (f >= 3600) riding.draw(*window, engine);
  }
  riding.print("riding (menus hidden by the game)");
  return 0;
}
