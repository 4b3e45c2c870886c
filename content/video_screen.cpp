// The screen of a rewarded video that plays in the game's own window: a dusk sky with a striped
// sun over mountains and a glowing lava grid, a rock floating above the lava on which the next
// rider turns, caption lines at the top, a countdown in the top corner, the reward and a progress
// bar at the bottom, and a skip button beside them. It stands nearer the camera than anything of
// the game (the fade included) and fits the window as the menus do; its tune lasts the video.
#include <vector>

#include "content/kit.h"
#include "content/menu_kit.h"
#include "content/menu_shapes.h"
#include "content/menus.h"
#include "content/palette.h"
#include "content/scene_build.h"
#include "content/synth.h"
#include "controller/game.h"
#include "layout/menu_fit.h"
#include "layout/menu_pose.h"
#include "layout/view_edge.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/meshes.h"
#include "platform/physics.h"
#include "shop/rewarded_video_screen.h"

namespace content {

using gw::Color;
using gw::Vec3;
using menu_kit::alpha;
using menu_kit::Parts;
namespace shapes = menu_shapes;

namespace {

constexpr float kScreenDistance = 1.0f;  // before the camera: nearer than the fade (1.5)
constexpr float kHorizon = -1.2f;        // menu units: where the sky meets the lava

const Color kSkyTop{0.07f, 0.03f, 0.10f, 1};
const Color kSkyLow{0.42f, 0.10f, 0.22f, 1};
const Color kSunTop{1.0f, 0.86f, 0.32f, 1};
const Color kSunLow{1.0f, 0.36f, 0.30f, 1};
const Color kMountain{0.17f, 0.06f, 0.14f, 1};
const Color kLavaFar{1.0f, 0.50f, 0.12f, 1};
const Color kLavaNear{0.40f, 0.04f, 0.03f, 1};
const Color kGridLine{1.0f, 0.72f, 0.25f, 1};
const Color kPlate = alpha(palette::kInk, 0.78f);

gw::GameObject* merged(gw::Scene& scene, gw::GameObject* parent, const std::string& name,
                       const Parts& parts, const std::shared_ptr<gw::Material>& mat, Vec3 at = {}) {
  return kit::mesh_object(scene, name, parent, gw::meshes::merge(parts), mat, at);
}

gw::GameObject* group(gw::Scene& scene, gw::GameObject* parent, const std::string& name,
                      Vec3 at = {}) {
  auto* g = scene.create(name, parent);
  g->transform().set_local_position(at);
  return g;
}

// A clip turning its object about z, forever.
void spin(gw::GameObject* o, float seconds_a_turn) {
  auto* a = o->add_component<gw::Animator>();
  gw::AnimClip clip;
  clip.name = "spin";
  clip.length = seconds_a_turn;
  clip.loop = true;
  clip.tracks.push_back(
      {"", gw::AnimProperty::EulerZ, gw::FloatCurve::linear(0, 360, seconds_a_turn, 0)});
  a->clips[clip.name] = clip;
  a->default_clip = clip.name;
}

// Sky, sun, mountains and the lava plain, far behind everything else of the screen.
void build_backdrop(gw::Scene& scene, gw::GameObject* screen, const shapes::Materials& m) {
  Parts sky;
  menu_kit::shade(sky, {0, kHorizon + 9, 6}, 90, 18, kSkyLow, kSkyTop);
  menu_kit::rect(sky, {0, kHorizon + 40, 6}, 90, 44, kSkyTop);
  // The lava plain fades from its glowing far edge to a deep red below.
  menu_kit::shade(sky, {0, kHorizon - 8, 6}, 90, 16, kLavaNear, kLavaFar);
  menu_kit::rect(sky, {0, kHorizon - 38, 6}, 90, 44, kLavaNear);
  merged(scene, screen, "sky", sky, m.plate);

  // Rays turning slowly behind the rider, and the sun, cut by stripes that widen toward the
  // horizon; on a wide window both stand behind the rider, on the right.
  auto* rays = shapes::shape(
      scene, screen, m, "rays",
      shapes::sunburst(2.5f, 26, 20, alpha(kSunTop, 0.16f), alpha(kSunTop, 0)), {}, true);
  pose(rays, {0, 1.5f, 5.6f}, 1.0f, {3.9f, 0.5f, 5.6f}, 1.0f);
  spin(rays, 40);
  Parts sun;
  sun.push_back(kit::part(shapes::rounded_rect(11, 11, 5.5f, kSunLow, kSunTop), {0, 5.2f, 0},
                          Color::white()));
  const float stripes[][2] = {{0.8f, 0.12f}, {1.8f, 0.22f}, {2.7f, 0.34f}, {3.5f, 0.46f}};
  for (const auto& st : stripes) menu_kit::rect(sun, {0, 5.2f - st[0], -0.05f}, 12, st[1], kSkyLow);
  pose(merged(scene, screen, "sun", sun, m.plate), {0, kHorizon, 5.5f}, 1.0f,
       {3.9f, kHorizon, 5.5f}, 0.9f);

  // Mountains on the horizon, a glowing seam along their foot.
  Parts hills;
  auto peak = [&](float left, float right, float top_x, float top_y) {
    hills.push_back(kit::part(
        menu_kit::polygon({{left, kHorizon}, {right, kHorizon}, {top_x, top_y}}, kMountain),
        {0, 0, 5.3f}, Color::white()));
  };
  peak(-22, -6.5f, -12, kHorizon + 4.6f);
  peak(-11, -3.5f, -7.5f, kHorizon + 2.6f);
  peak(5, 22, 11.5f, kHorizon + 5.4f);
  peak(3, 9, 6.2f, kHorizon + 2.2f);
  menu_kit::rect(hills, {0, kHorizon, 5.2f}, 90, 0.12f, kGridLine);
  merged(scene, screen, "hills", hills, m.plate);

  // A grid on the lava in perspective: lines running away to the middle of the horizon, and
  // crossing ones that crowd toward it.
  Parts grid;
  for (int i = -9; i <= 9; ++i)
    menu_kit::stroke(grid, {i * 0.7f, kHorizon, 5}, {i * 7.0f, kHorizon - 30, 5}, 0.09f,
                     alpha(kGridLine, 0.55f));
  for (float d : {0.35f, 0.9f, 1.7f, 2.9f, 4.7f, 7.4f, 11.5f})
    menu_kit::rect(grid, {0, kHorizon - d, 5}, 90, 0.05f + d * 0.03f, alpha(kGridLine, 0.45f));
  merged(scene, screen, "lava_grid", grid, m.veil);
}

// The rock the rider turns on, tipped toward the camera, with the lava's glow under it and
// embers rising. Returns the turntable.
gw::GameObject* build_stage(gw::Scene& scene, gw::GameObject* screen) {
  // On a phone low in the middle under the captions; on a wide window smaller, on the right of
  // them.
  auto* stage = group(scene, screen, "stage");
  pose(stage, {0, -5.5f, 1.0f}, 1.0f, {3.9f, -2.3f, 1.0f}, 0.66f);
  stage->transform().set_local_euler_angles({-16, 0, 0});
  auto rock = kit::material("video_rock", gw::ShaderKind::Lit, {0.46f, 0.27f, 0.25f, 1});
  auto* base = kit::mesh_object(scene, "rock", stage, gw::meshes::cylinder(5.0f, 1.2f, 7), rock,
                                {0, -0.7f, 0});
  kit::mesh_object(scene, "rock_foot", base, gw::meshes::cone(4.2f, 1.6f, 7), rock, {0, -1.4f, 0},
                   {180, 0, 0});
  // Its top is a patch of the track's ground, where every run from the start begins.
  const Color ground = palette::zone_colors()[3];
  auto top = kit::material("video_ground", gw::ShaderKind::Lit, Color::white(),
                           gw::textures::noise(ground, alpha(ground * 0.85f, 1), 64, 6, 0x70Bu));
  kit::mesh_object(scene, "ground", stage, gw::meshes::cylinder(4.7f, 0.16f, 7), top,
                   {0, -0.08f, 0});
  auto rim = kit::material("video_rim", gw::ShaderKind::Additive, palette::kLavaHot);
  kit::mesh_object(scene, "rim", stage, gw::meshes::torus(5.05f, 0.16f, 40, 6), rim,
                   {0, -0.05f, 0});
  auto spot = gw::textures::soft_spot(32);
  auto glow =
      kit::material("video_glow", gw::ShaderKind::Additive, alpha(palette::kLavaGlow, 0.45f), spot);
  kit::mesh_object(scene, "glow", stage, gw::meshes::quad(24, 6), glow, {0, -2.0f, 3.0f});
  auto* embers_at = group(scene, stage, "embers", {0, -1.0f, 0});
  auto* embers = kit::emitter(
      embers_at, kit::material("video_embers", gw::ShaderKind::Additive, Color::white(), spot));
  embers->space = gw::SimulationSpace::Local;
  embers->emission_rate = 18;
  embers->lifetime = 2.4f;
  embers->start_speed = 2.2f;
  embers->speed_spread = 0.8f;
  embers->start_size = 0.018f;  // in the world's units: the screen's own scale is tiny
  embers->end_size_factor = 0.2f;
  embers->start_color = palette::kLavaGlow;
  embers->cone_angle = 35;
  embers->sphere_radius = 4.0f;
  embers->max_particles = 80;
  return group(scene, stage, "turntable");
}

gw::GameObject* pill(gw::Scene& scene, gw::GameObject* parent, const shapes::Materials& m,
                     const std::string& name, Vec3 at, float w, float h) {
  return shapes::shape(scene, parent, m, name,
                       shapes::framed_plate(w, h, h / 2, 0.1f, palette::kLavaHot, kPlate, kPlate),
                       at, true);
}

}  // namespace

void build_video_screen(gw::Engine& engine, game::GAME& game) {
  gw::Scene& scene = engine.scene();
  gw::Camera* camera = gw::main_camera(scene);
  if (!camera) return;
  shapes::Materials m = shapes::materials();

  auto* holder = fitted_holder(scene, &camera->object(), "video_screen", kScreenDistance,
                               camera->field_of_view);
  auto* view = holder->add_component<game::RewardedVideoScreen>();
  view->G = &game;
  auto* tune = holder->add_component<gw::AudioSource>();
  tune->clip =
      sounds::video_tune(static_cast<float>(engine.rewarded_video().drawn_video()->length()));

  auto* screen = group(scene, holder, "screen");
  view->screen = screen;
  build_backdrop(scene, screen, m);
  view->turntable = build_stage(scene, screen);

  // The captions: under the top edge of a phone, on the left of the rider on a wide window.
  auto* captions = group(scene, screen, "captions");
  pose(captions, {0, 9.8f, 2}, 1.0f, {-7.6f, 1.8f, 2}, 0.8f);
  auto* lines = group(scene, captions, "lines");
  view->captions = lines;
  view->headline =
      &shapes::label(scene, lines, m, "headline", "", {0, 0.95f, 0}, 64, 0.7f, palette::kSignal)
           ->object();
  view->title =
      &shapes::label(scene, lines, m, "title", "", {0, -0.45f, 0}, 128, 1.45f, palette::kBone)
           ->object();

  // Top corners: what this is, and the seconds to the reward.
  auto* badge = group(scene, screen, "badge");
  anchor(badge, {3.2f, -1.4f, 1.8f}, -1, 1);
  pill(scene, badge, m, "plate", {0, 0, 0}, 5.4f, 1.3f);
  shapes::shape(scene, badge, m, "mark",
                shapes::video_mark(0.8f, palette::kBone, palette::kLavaHot), {-1.95f, 0, -0.02f},
                true);
  shapes::label(scene, badge, m, "caption", "REWARD VIDEO", {0.45f, 0, -0.03f}, 48, 0.5f,
                palette::kBone);

  auto* timer = group(scene, screen, "countdown");
  anchor(timer, {-1.7f, -1.7f, 1.8f}, 1, 1);
  auto* ring = group(scene, timer, "ring");
  view->countdown_ring = ring;
  Parts dial;
  menu_kit::circle(dial, {0, 0, 0}, 1.15f, kPlate);
  menu_kit::ring(dial, {0, 0, -0.01f}, 1.08f, 0.14f, palette::kSignal);
  merged(scene, ring, "dial", dial, m.veil);
  view->countdown =
      &shapes::label(scene, ring, m, "seconds", "", {0, 0, -0.03f}, 96, 1.2f, palette::kBone)
           ->object();

  // Bottom: the reward, the progress bar and the skip button.
  auto* bottom = group(scene, screen, "bottom");
  anchor(bottom, {0, 1.1f, 1.8f}, 0, -1);
  const float bar = 14.4f;
  Parts track;
  menu_kit::round_rect(track, {0, 0, 0}, bar + 0.2f, 0.42f, 0.2f, kPlate);
  merged(scene, bottom, "track", track, m.veil);
  Parts fill;
  menu_kit::rect(fill, {bar / 2, 0, 0}, bar, 0.24f, palette::kSignal);
  view->progress = merged(scene, bottom, "progress", fill, m.veil, {-bar / 2, 0, -0.02f});
  view->reward_label =
      &shapes::label(scene, bottom, m, "reward", "", {0, 1.05f, 0}, 64, 0.55f, palette::kBone)
           ->object();

  auto* skip = group(scene, screen, "skip");
  anchor(skip, {-2.8f, 4.0f, 1.8f}, 1, -1);
  auto* skip_button = group(scene, skip, "skip_button");
  auto* box = skip_button->add_component<gw::BoxCollider>();
  box->size = {4.8f, 1.9f, 0.4f};
  box->is_trigger = true;
  pill(scene, skip_button, m, "plate", {0, 0, 0}, 4.4f, 1.4f);
  shapes::label(scene, skip_button, m, "caption", "SKIP", {-0.45f, 0, -0.03f}, 64, 0.62f,
                palette::kBone);
  for (float x : {1.05f, 1.45f})
    shapes::shape(scene, skip_button, m, "mark", shapes::play_mark(0.5f, palette::kBone),
                  {x, 0, -0.03f}, true);
  view->skip_button = skip_button;
  screen->set_active(false);
}

}  // namespace content
