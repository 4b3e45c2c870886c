// Frame time of the OpenGL renderer at 540x960 on a scene of the game's size: 300 objects
// (about 20,000 triangles), 500 particles and 10 text meshes. Prints the median of render and
// present (waiting for the GPU to finish), its share of a 60 Hz frame, and the time from start
// to the first drawn frame.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/gl/gl_renderer.h"
#include "platform/meshes.h"
#include "platform/sdl/sdl_window.h"

namespace {

using Clock = std::chrono::steady_clock;
using gw::Color;
using gw::ShaderKind;
using gw::Vec3;

double ms_since(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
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

}  // namespace

int main() {
  const Clock::time_point start = Clock::now();
  gw::WindowOptions wo;
  wo.hidden = true;
  wo.vsync = false;
  const char* display = std::getenv("DISPLAY");
  wo.offscreen = display == nullptr || *display == '\0';
  std::string error;
  auto window = gw::create_sdl_window(wo, &error);
  if (!window || !window->renderer()) {
    std::printf("bench_render: no display (%s); nothing measured\n", error.c_str());
    return 0;
  }
  gw::Engine engine(gw::EngineConfig{});
  size_t triangles = build(engine.scene());

  std::vector<double> frames, submits;
  double first_frame_ms = 0;
  const int kWarmup = 10, kFrames = 300;
  for (int f = 0; f < kWarmup + kFrames; ++f) {
    window->pump_events(engine);
    engine.step(1.0f / 60);
    // One label changes every frame, as a score does.
    if (auto* label = engine.scene().find("label"))
      label->get_component<gw::TextMesh>()->text = "score " + std::to_string(f);
    Clock::time_point t = Clock::now();
    window->renderer()->render(engine.scene());
    if (f >= kWarmup) submits.push_back(ms_since(t));
    window->present(engine);
    gw::finish_gl_work();
    if (f == 0) first_frame_ms = ms_since(start);
    if (f >= kWarmup) frames.push_back(ms_since(t));
  }
  int particles = 0;
  engine.scene().for_each<gw::ParticleEmitter>(
      [&](gw::ParticleEmitter& e) { particles += e.alive_count(); });

  std::sort(frames.begin(), frames.end());
  std::sort(submits.begin(), submits.end());
  double median = frames[frames.size() / 2], p95 = frames[frames.size() * 95 / 100];
  std::printf("bench_render: %dx%d, 300 objects (%zu triangles), %d particles, 10 text meshes%s\n",
              window->drawable_width(), window->drawable_height(), triangles, particles,
              wo.offscreen ? ", offscreen" : "");
  std::printf("  median frame %.2f ms (%.0f%% of 16.7 ms), 95th percentile %.2f ms, target 8 ms\n",
              median, median / 16.667 * 100, p95);
  std::printf("  fastest frame %.2f ms\n", frames.front());
  std::printf("  of which issuing the draws (before present) %.2f ms\n", submits[submits.size() / 2]);
  std::printf("  start to first drawn frame %.3f s, target 0.5 s\n", first_frame_ms / 1000);
  return 0;
}
