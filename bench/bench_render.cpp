// Frame time of the OpenGL renderer at 540x960, render and present until the GPU has finished:
// - the game's own scene ridden by the built-in player, each frame drawn twice, with the track
//   as it is and with everything laid on the ground planes hidden (the empty track), so that
//   the cost of the content shows beside the bare corridor's;
// - the free ride among the blocks, its bike swinging on a tap every two thirds of a second;
// - a synthetic scene of the game's size (300 objects, about 20,000 triangles, 500 particles,
//   10 text meshes), with and without 4x multisampling, and the time from start to the first
//   drawn frame;
// - the photo of the game's rig taken in a frame of the ridden game scene (one more drawing of
//   the scene, into the rig's texture) and its share (read back, PNG, written to a file).
// Medians, 99th percentiles, draw calls and triangles per frame.
// Without arguments it gives the summary the software renderer is judged by: the game's scene
// (no multisampling, as the game draws in software) at LP_NUM_THREADS 1, 2, 4 and the driver's
// default, each in a process of its own (the driver reads the count once), beside the floor of
// the same run: an empty frame cleared and presented at the same size. `--full` gives everything
// above in this process, on the LP_NUM_THREADS it was given.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/autoplay.h"
#include "bench/gl_bench.h"
#include "content/content.h"
#include "controller/game.h"
#include "core/photo_rig.h"
#include "platform/bullet/bullet_physics.h"
#include "platform/engine.h"
#include "platform/gl/gl_renderer.h"
#include "platform/meshes.h"
#include "platform/scripted/scripted_services.h"
#include "platform/sdl/sdl_window.h"

namespace {

using bench::Clock;
using bench::ms_since;
using gw::Color;
using gw::ShaderKind;
using gw::Vec3;

struct Timing {
  std::vector<double> frames, submits;  // milliseconds: whole frame, issuing the draws
  std::vector<double> cpu;  // processor milliseconds of all the process's threads per frame
  uint64_t draw_calls = 0, triangles = 0;

  // One frame drawn, presented and finished.
  void draw(gw::WindowBackend& window, gw::Engine& engine) {
    Clock::time_point t = Clock::now();
    const double cpu_start = cpu_ms();
    window.renderer()->render(engine.scene());
    submits.push_back(ms_since(t));
    window.present(engine);
    gw::finish_gl_work();
    frames.push_back(ms_since(t));
    cpu.push_back(cpu_ms() - cpu_start);
    gw::RenderStats s = window.renderer()->last_frame_stats();
    draw_calls += s.draw_calls;
    triangles += s.triangles;
  }
  static double at(const std::vector<double>& v, double share) { return bench::at(v, share); }
  // The processor time of the whole process (the driver's threads included): on a busy machine
  // it moves less than the wall clock, since waiting for a processor is not counted.
  static double cpu_ms() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
  }
  double cpu_median() const { return at(cpu, 0.5); }
  double median() const { return at(frames, 0.5); }
  double p99() const { return at(frames, 0.99); }
  double submit_median() const { return at(submits, 0.5); }
  void print(const char* what) const {
    double n = frames.empty() ? 1.0 : static_cast<double>(frames.size());
    std::printf(
        "  %-26s median %6.2f ms, 99th percentile %6.2f ms, issuing the draws %5.2f ms;"
        " %.0f draws, %.0f triangles per frame\n",
        what, median(), p99(), submit_median(), draw_calls / n, triangles / n);
  }
};

// The renderers of everything laid on the ground planes since the scene was built, path pieces
// aside: decor, hazards, skeletons, hearts, oil.
std::vector<gw::Renderer*> laid_renderers(gw::Scene& scene, const std::set<gw::GameObject*>& own) {
  std::vector<gw::Renderer*> out;
  for (gw::GameObject* plane : scene.find_all_with_tag("plate"))
    for (gw::GameObject* child : plane->children()) {
      if (own.count(child) || child->tag() == "path") continue;
      for (auto* r : child->get_components_in_children<gw::Renderer>()) out.push_back(r);
      if (auto* r = child->get_component<gw::Renderer>()) out.push_back(r);
    }
  return out;
}

// The game scene at 540x960, ridden by the built-in player on a fixed seed; after a minute of
// riding (the track laid with content), `frames` frames are each drawn as they are and again
// with the laid content hidden.
Timing bench_game_scene(gw::WindowBackend& window, int frames) {
  gw::EngineConfig cfg = gw::scripted_config();
  cfg.seed = 3;  // settings in memory: no data folder
  cfg.width = window.drawable_width();
  cfg.height = window.drawable_height();
  gw::Engine engine(cfg);
  engine.log().set_quiet(true);
  engine.set_physics_backend(gw::create_bullet_physics());
  content::build_game_scene(engine);
  engine.input().set_screen_size(window.drawable_width(), window.drawable_height());
  if (auto* g = game::find_game(engine.scene())) g->boss_dist = 1000;
  std::set<gw::GameObject*> own;
  for (gw::GameObject* plane : engine.scene().find_all_with_tag("plate"))
    for (gw::GameObject* child : plane->children()) own.insert(child);
  app::Autoplay player(3);
  auto step = [&] {
    window.pump_events(engine);
    engine.input().begin_frame();
    player.feed(engine);
    engine.step(1.0f / 60);
  };
  for (int f = 0; f < 3600; ++f) step();  // a minute: the start line far behind
  Timing full, empty;
  size_t objects = 0, laid_meshes = 0, laid_texts = 0, laid_emitters = 0;
  for (int f = 0; f < frames; ++f) {
    step();
    std::vector<gw::Renderer*> laid;
    for (gw::Renderer* r : laid_renderers(engine.scene(), own))
      if (r->enabled() && r->is_active()) laid.push_back(r);
    // What the content is made of, for finding where its cost goes.
    for (gw::Renderer* r : laid) {
      if (dynamic_cast<gw::TextMesh*>(r))
        ++laid_texts;
      else if (dynamic_cast<gw::ParticleEmitter*>(r))
        ++laid_emitters;
      else
        ++laid_meshes;
    }
    auto draw_empty = [&] {
      for (gw::Renderer* r : laid) r->set_enabled(false);
      empty.draw(window, engine);
      for (gw::Renderer* r : laid) r->set_enabled(true);
    };
    // The first drawing of a frame pays for what changed since the last (text, particles,
    // buffers): the two take turns at going first.
    if (f % 2 == 0) {
      full.draw(window, engine);
      draw_empty();
    } else {
      draw_empty();
      full.draw(window, engine);
    }
    objects += engine.scene().object_count();
  }
  auto* g = game::find_game(engine.scene());
  std::printf(
      "bench_render: the game scene, %dx%d, %d samples, zone %d, %zu live objects on average\n",
      window.drawable_width(), window.drawable_height(), window.multisample_samples(),
      g ? g->stat_cur_zones : -1, objects / static_cast<size_t>(std::max(frames, 1)));
  full.print("with its content");
  empty.print("the empty track");
  const double n = std::max(frames, 1);
  std::printf("  content per frame: %.0f meshes, %.0f text meshes, %.0f particle emitters\n",
              laid_meshes / n, laid_texts / n, laid_emitters / n);
  std::printf("  content costs %.2f ms of the median frame (target: the whole frame <= 8 ms)\n",
              full.median() - empty.median());
  return full;
}

// The least a frame costs at this size: a camera's clear and the present, nothing drawn.
Timing bench_floor(gw::WindowBackend& window, int frames) {
  gw::Engine engine(gw::EngineConfig{});
  auto* cam = engine.scene().create("Main Camera");
  cam->set_tag("MainCamera");
  cam->add_component<gw::Camera>();
  Timing t;
  for (int f = 0; f < frames + 10; ++f) {
    window.pump_events(engine);
    engine.step(1.0f / 60);
    t.draw(window, engine);
    if (f < 10) t = Timing{};
  }
  return t;
}

// The free ride among the blocks at the window's size: after ten seconds of riding (crashes and
// respawns included), `frames` frames drawn.
void bench_blocks_scene(gw::WindowBackend& window, int frames) {
  gw::EngineConfig cfg;
  cfg.seed = 3;
  cfg.width = window.drawable_width();
  cfg.height = window.drawable_height();
  gw::Engine engine(cfg);
  engine.log().set_quiet(true);
  engine.set_physics_backend(gw::create_bullet_physics());
  content::build_blocks_scene(engine);
  engine.input().set_screen_size(window.drawable_width(), window.drawable_height());
  int frame = 0;
  auto step = [&] {
    window.pump_events(engine);
    engine.input().begin_frame();
    engine.input().warp_pointer({window.drawable_width() * 0.6f, window.drawable_height() * 0.4f});
    if (++frame % 40 == 0) engine.input().press(0);
    engine.step(1.0f / 60);
    engine.input().release(0);
  };
  for (int f = 0; f < 600; ++f) step();
  Timing t;
  for (int f = 0; f < frames; ++f) {
    step();
    t.draw(window, engine);
  }
  std::printf("bench_render: the block ride, %dx%d, %d samples\n", window.drawable_width(),
              window.drawable_height(), window.multisample_samples());
  t.print("the block ride");
}

// The photo rig's picture of the ridden game scene: each photo is taken between two frames of
// the ride and timed until the GPU has finished it; then as many shares of it.
void bench_photo(gw::WindowBackend& window, int photos) {
  gw::EngineConfig cfg = gw::scripted_config();
  cfg.seed = 5;
  cfg.width = window.drawable_width();
  cfg.height = window.drawable_height();
  gw::Engine engine(cfg);
  engine.log().set_quiet(true);
  engine.set_physics_backend(gw::create_bullet_physics());
  engine.set_window_renderer(window.renderer());
  content::build_game_scene(engine);
  engine.input().set_screen_size(window.drawable_width(), window.drawable_height());
  game::GAME* g = game::find_game(engine.scene());
  game::PhotoRig* rig = g ? g->photo_rig.get() : nullptr;
  if (!rig) {
    std::printf("bench_render: the game scene has no photo rig; nothing measured\n");
    return;
  }
  const std::string folder = (std::filesystem::temp_directory_path() / "gw_bench_photo").string();
  std::filesystem::create_directories(folder);
  engine.app().set_data_dir(folder);
  app::Autoplay player(5);
  auto step = [&] {
    window.pump_events(engine);
    engine.input().begin_frame();
    player.feed(engine);
    engine.step(1.0f / 60);
  };
  for (int f = 0; f < 1800; ++f) step();  // half a minute: the track laid with content
  std::vector<double> shots, shares, frames;
  uint64_t frame_draws = 0, frame_triangles = 0, photo_draws = 0, photo_triangles = 0;
  for (int i = 0; i < photos; ++i) {
    for (int f = 0; f < 5; ++f) step();
    Clock::time_point t = Clock::now();
    window.renderer()->render(engine.scene());
    window.present(engine);
    gw::finish_gl_work();
    frames.push_back(ms_since(t));
    const gw::RenderStats plain = window.renderer()->last_frame_stats();
    t = Clock::now();
    rig->take_shot();
    gw::finish_gl_work();
    shots.push_back(ms_since(t));
    // The photo counts with the next frame drawn: the same scene again, plus the photo.
    window.renderer()->render(engine.scene());
    const gw::RenderStats with_photo = window.renderer()->last_frame_stats();
    frame_draws += plain.draw_calls;
    frame_triangles += plain.triangles;
    photo_draws += with_photo.draw_calls - plain.draw_calls;
    photo_triangles += with_photo.triangles - plain.triangles;
    t = Clock::now();
    rig->my_share();
    shares.push_back(ms_since(t));
  }
  std::filesystem::remove_all(folder);
  std::printf("bench_render: the photo, %dx%d screen, %dx%d photo, zone %d\n",
              window.drawable_width(), window.drawable_height(), rig->RT->width, rig->RT->height,
              g->stat_cur_zones);
  std::printf("  a frame of the ride          median %6.2f ms, 99th percentile %6.2f ms\n",
              bench::at(frames, 0.5), bench::at(frames, 0.99));
  std::printf(
      "  taking the photo             median %6.2f ms, 99th percentile %6.2f ms (target: <= 5 "
      "ms more in its frame)\n",
      bench::at(shots, 0.5), bench::at(shots, 0.99));
  const double n = std::max(photos, 1);
  std::printf("  per frame %.0f draws, %.0f triangles; per photo %.0f draws, %.0f triangles\n",
              frame_draws / n, frame_triangles / n, photo_draws / n, photo_triangles / n);
  std::printf("  sharing it (read back, PNG)  median %6.2f ms, 99th percentile %6.2f ms\n",
              bench::at(shares, 0.5), bench::at(shares, 0.99));
  engine.set_window_renderer(nullptr);
}

std::shared_ptr<gw::Material> material(ShaderKind k, Color c, bool transparent = false) {
  auto m = std::make_shared<gw::Material>();
  m->shader = k;
  m->set_main_color(c);
  m->transparent = transparent;
  m->depth_write = !transparent;
  return m;
}

// A track-like scene seen from behind and above, as the game's camera sees it.
size_t build(gw::Scene& scene) {
  auto* cam = scene.create("Main Camera");
  cam->set_tag("MainCamera");
  cam->transform().set_position({-8, 9, 0});
  cam->transform().look_at({6, 0, 0});
  cam->add_component<gw::Camera>();

  auto tex = gw::textures::noise({0.6f, 0.6f, 0.6f, 1}, {1, 1, 1, 1}, 128, 8, 1);
  std::vector<std::shared_ptr<gw::Material>> mats;
  for (int i = 0; i < 10; ++i) {
    auto m = material(ShaderKind::Lit, {0.3f + 0.07f * i, 0.8f - 0.05f * i, 0.5f, 1});
    if (i % 2) m->main_texture = tex;
    mats.push_back(m);
  }
  auto shadow = material(ShaderKind::Unlit, {0, 0, 0, 0.4f}, true);
  shadow->main_texture = gw::textures::soft_spot(64);

  const std::shared_ptr<gw::Mesh> shapes[] = {gw::meshes::sphere(0.4f, 12, 8),
                                              gw::meshes::box({0.8f, 0.8f, 0.8f}),
                                              gw::meshes::cylinder(0.3f, 1.2f, 16)};
  size_t triangles = 0;
  auto* ground = scene.create("ground");
  auto* gr = ground->add_component<gw::MeshRenderer>();
  gr->mesh = gw::meshes::plane(60, 20, 10, 4);
  gr->shared_material = material(ShaderKind::Ground, Color::white());
  gr->shared_material->main_texture = tex;
  triangles += gr->mesh->indices.size() / 3;
  for (int i = 0; i < 299; ++i) {
    auto* o = scene.create("object");
    o->transform().set_position({-4.0f + (i % 30) * 1.3f, 0.5f, -6.0f + (i / 30) * 1.3f});
    auto* r = o->add_component<gw::MeshRenderer>();
    bool blob = i % 15 == 0;
    r->mesh = blob ? gw::meshes::quad(1.2f, 1.2f) : shapes[i % 3];
    if (blob) o->transform().set_euler_angles({-90, 0, 0});
    r->shared_material = blob ? shadow : mats[i % mats.size()];
    triangles += r->mesh->indices.size() / 3;
  }

  auto spark = material(ShaderKind::Additive, {1, 0.6f, 0.2f, 1}, true);
  for (int i = 0; i < 5; ++i) {
    auto* o = scene.create("sparks");
    o->transform().set_position({2.0f + 6 * i, 0.5f, 0});
    auto* em = o->add_component<gw::ParticleEmitter>();
    em->shared_material = spark;
    em->max_particles = 100;
    em->lifetime = 1.0f;
    em->emission_rate = 1000;  // capped at max_particles: always full
    em->start_size = 0.3f;
  }
  for (int i = 0; i < 10; ++i) {
    auto* o = scene.create("label");
    o->transform().set_position({2.0f + 3 * i, 2.5f, 0});
    o->transform().set_euler_angles({0, 90, 0});
    auto* t = o->add_component<gw::TextMesh>();
    t->text = "<b>ZONE</b> " + std::to_string(i + 1) + "\nscore <color=#ffcc00>0</color>";
    t->character_size = 0.06f;
  }
  return triangles;
}

// The synthetic scene's frames in this window; returns the median.
double bench_synthetic(gw::WindowBackend& window, bool first, const Clock::time_point start,
                       double* first_frame_ms) {
  gw::Engine engine(gw::EngineConfig{});
  size_t triangles = build(engine.scene());
  Timing timing;
  const int kWarmup = 10, kFrames = 300;
  for (int f = 0; f < kWarmup + kFrames; ++f) {
    window.pump_events(engine);
    engine.step(1.0f / 60);
    // One label changes every frame, as a score does.
    if (auto* label = engine.scene().find("label"))
      label->get_component<gw::TextMesh>()->text = "score " + std::to_string(f);
    timing.draw(window, engine);
    if (f == 0 && first) *first_frame_ms = ms_since(start);
    if (f < kWarmup) timing = Timing{};
  }
  int particles = 0;
  engine.scene().for_each<gw::ParticleEmitter>(
      [&](gw::ParticleEmitter& e) { particles += e.alive_count(); });
  std::printf(
      "bench_render: synthetic scene %dx%d, %d samples, 300 objects (%zu triangles), %d "
      "particles, 10 text meshes%s\n",
      window.drawable_width(), window.drawable_height(), window.multisample_samples(), triangles,
      particles, std::getenv("DISPLAY") ? "" : ", offscreen");
  timing.print("synthetic");
  return timing.median();
}

}  // namespace

// One line for the summary: the game's scene and the floor in this process's window.
int summary_child() {
  std::string error;
  gw::WindowOptions wo;  // the game's own: multisampling only where the driver is hardware
  std::unique_ptr<gw::WindowBackend> window = bench::open_hidden_window(wo, &error);
  if (!window) {
    std::printf("no display (%s)\n", error.c_str());
    return 1;
  }
  std::FILE* out = stdout;
  // The long report of the game scene goes to stderr; the parent reads the last line.
  std::fflush(stdout);
  int keep = dup(1);
  dup2(2, 1);
  Timing game = bench_game_scene(*window, 300);
  Timing floor = bench_floor(*window, 300);
  std::fflush(stdout);
  dup2(keep, 1);
  close(keep);
  std::fprintf(out, "RESULT %.3f %.3f %.3f %.3f\n", game.median(), floor.median(),
               game.cpu_median(), floor.cpu_median());
  return 0;
}

// Runs the summary child once per thread count and prints the table.
int summary(const char* self) {
  const char* counts[] = {"1", "2", "4", nullptr};
  std::printf(
      "bench_render: the game's scene at %dx%d (median ms; cpu: processor ms of all threads), "
      "floor = clear and present\n",
      gw::WindowOptions{}.width, gw::WindowOptions{}.height);
  std::printf("  %-16s %10s %10s %12s %10s %10s\n", "LP_NUM_THREADS", "game", "floor", "game-floor",
              "game cpu", "floor cpu");
  for (const char* n : counts) {
    std::string cmd =
        n ? std::string("LP_NUM_THREADS=") + n + " " : std::string("env -u LP_NUM_THREADS ");
    cmd += "'" + std::string(self) + "' --summary-child 2>/dev/null";
    std::FILE* p = popen(cmd.c_str(), "r");
    if (!p) return 1;
    char line[256];
    double game = -1, floor = -1, game_cpu = 0, floor_cpu = 0;
    while (std::fgets(line, sizeof line, p))
      if (std::strncmp(line, "RESULT ", 7) == 0)
        std::sscanf(line + 7, "%lf %lf %lf %lf", &game, &floor, &game_cpu, &floor_cpu);
    pclose(p);
    if (game < 0) {
      std::printf("  %-16s nothing measured (no display?)\n", n ? n : "default");
      continue;
    }
    std::printf("  %-16s %10.2f %10.2f %12.2f %10.2f %10.2f\n", n ? n : "default", game, floor,
                game - floor, game_cpu, floor_cpu);
    std::fflush(stdout);
  }
  return 0;
}

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--summary-child") == 0) return summary_child();
  if (argc < 2 || std::strcmp(argv[1], "--full") != 0) {
    // The shell that runs each child is another program: name this one by its own path.
    char self[4096];
    ssize_t len = readlink("/proc/self/exe", self, sizeof self - 1);
    if (len <= 0) return 1;
    self[len] = '\0';
    return summary(self);
  }
  const Clock::time_point start = Clock::now();
  const char* threads = std::getenv("LP_NUM_THREADS");
  std::printf("bench_render: LP_NUM_THREADS=%s\n", threads ? threads : "(default)");
  double first_frame_ms = 0;
  double synthetic_median[2] = {0, 0};
  // Everything with 4x multisampling asked for (the game's default), then without.
  for (int pass = 0; pass < 2; ++pass) {
    std::string error;
    gw::WindowOptions wo;
    wo.multisample = pass == 0 ? 4 : 0;
    wo.multisample_in_software = true;  // measured everywhere, software renderers included
    std::unique_ptr<gw::WindowBackend> window = bench::open_hidden_window(wo, &error);
    if (!window) {
      std::printf("bench_render: no display (%s); nothing measured\n", error.c_str());
      return 0;
    }
    synthetic_median[pass] = bench_synthetic(*window, pass == 0, start, &first_frame_ms);
    if (pass == 0)
      std::printf("  start to first drawn frame %.3f s, target 0.5 s\n", first_frame_ms / 1000);
    bench_game_scene(*window, 300);
    bench_blocks_scene(*window, 300);
    if (pass == 1) bench_photo(*window, 60);
  }
  std::printf("bench_render: multisampling costs %.2f ms of the synthetic scene's median frame\n",
              synthetic_median[0] - synthetic_median[1]);
  return 0;
}
