// The two game-over panels. The upper one ("menu1") heads the screen with the run's score and
// what was achieved; the lower one ("menu2") shows the best score, marked in gold when this run
// beat it, the rate-me button and the line that says a tap rides on. On a phone the groups stand
// in a column above and below the screenshot card and the checkpoint offer; on a wide window,
// which has width to spare and only the safe box's height, the score heads the middle with what
// was achieved and the best score on either side of it.
#include "content/clips.h"
#include "content/kit.h"
#include "content/menu_kit.h"
#include "content/menu_offers.h"
#include "content/menu_shapes.h"
#include "content/menus.h"
#include "content/palette.h"
#include "content/widget_kit.h"
#include "controller/game.h"
#include "layout/menu_pose.h"
#include "platform/animation.h"
#include "platform/meshes.h"

namespace content {

using gw::Color;
using gw::Vec3;
namespace shapes = menu_shapes;

namespace {

const Color kRim{0.55f, 0.2f, 0.16f, 1};
const Color kGold{1.0f, 0.8f, 0.25f, 1};

// Font sizes the controller writes: 180 for the run's score, 150 for the best (smaller from
// 1000 on). These heights are what a line at that size stands.
constexpr float kScoreHeight = 2.7f;
constexpr float kBestHeight = 2.0f;

gw::GameObject* group(gw::Scene& scene, gw::GameObject* panel, const std::string& name) {
  return scene.create(name, panel);
}

// The header and the run's score.
void score_group(gw::Scene& scene, gw::GameObject* panel, game::GAME& g,
                 const shapes::Materials& m) {
  auto* score = group(scene, panel, "score");
  pose(score, {0, 11.2f, 0}, 1.0f, {0, 5.4f, 0}, 0.85f);
  shapes::shape(
      scene, score, m, "plate",
      shapes::framed_plate(9.6f, 5.2f, 0.9f, 0.14f, kRim, shapes::kPlateLow, shapes::kPlateHigh),
      {0, 0, 0.05f});
  shapes::label(scene, score, m, "header", "GAME OVER", {0, 1.55f, 0}, 72, 1.0f, palette::kLavaHot);
  g.stat_go_score = &shapes::label(scene, score, m, "stat_go_score", "0", {0, -0.65f, 0}, 180,
                                   kScoreHeight, palette::kBone)
                         ->object();
}

// What the run achieved: the zone reached, skeletons, combos and bosses.
void stats_group(gw::Scene& scene, gw::GameObject* panel, game::GAME& g,
                 const shapes::Materials& m) {
  auto* stats = group(scene, panel, "stats");
  pose(stats, {0, 5.75f, 0}, 1.0f, {-9.6f, 5.3f, 0}, 0.8f);
  shapes::shape(
      scene, stats, m, "plate",
      shapes::framed_plate(7.6f, 5.4f, 0.7f, 0.12f, kRim, shapes::kPlateLow, shapes::kPlateHigh),
      {0, 0, 0.05f});
  // The controller writes the text; its sizes are set in the text itself (40, 14 and 30).
  auto* text = shapes::label(scene, stats, m, "stat_go_stat", "Achieved\n<b>ZONE 0</b>",
                             {0, 0.1f, 0}, 40, 0.95f, palette::kSignal);
  text->line_spacing = 0.95f;
  g.stat_go_stat = &text->object();
}

// The best score: an ordinary plate, or a gold burst when this run set it. One of the two shows.
void best_group(gw::Scene& scene, gw::GameObject* panel, game::GAME& g,
                const shapes::Materials& m) {
  auto* best = group(scene, panel, "best");
  pose(best, {0, -5.7f, 0}, 1.0f, {9.6f, 5.3f, 0}, 0.85f);

  auto* old_score = scene.create("stat_go_old_score", best);
  shapes::shape(
      scene, old_score, m, "plate",
      shapes::framed_plate(8.0f, 4.4f, 0.8f, 0.12f, kRim, shapes::kPlateLow, shapes::kPlateHigh),
      {0, 0, 0.05f});
  shapes::label(scene, old_score, m, "caption", "BEST", {0, 1.35f, 0}, 56, 0.8f, kGold);
  g.stat_go_max_score = &shapes::label(scene, old_score, m, "stat_go_max_score", "0",
                                       {0, -0.45f, 0}, 150, kBestHeight, palette::kBone)
                             ->object();
  g.stat_go_old_score = old_score;

  auto* new_score = scene.create("stat_go_new_score", best);
  auto* burst = scene.create("burst", new_score);
  burst->transform().set_local_position({0, 0, 0.1f});
  Color ray = kGold;
  ray.a = 0.75f;
  Color ray2 = palette::kLavaHot;
  ray2.a = 0.6f;
  shapes::shape(scene, burst, m, "rays", shapes::sunburst(1.5f, 5.6f, 18, ray, ray2), {}, true);
  auto* spin = burst->add_component<gw::Animator>();
  gw::AnimClip turn;
  turn.name = "turn";
  turn.length = 12;
  turn.tracks.push_back({"", gw::AnimProperty::EulerZ, gw::FloatCurve::linear(0, 0, 12, 360)});
  clips::add(*spin, turn);
  spin->default_clip = "turn";
  std::vector<gw::meshes::MeshPart> parts;
  parts.push_back(kit::part(
      shapes::framed_plate(8.0f, 4.4f, 0.8f, 0.16f, kGold, palette::kLavaDeep, palette::kLavaHot),
      {0, 0, 0.05f}, Color::white()));
  const float star_x[] = {-3.4f, 3.4f, -3.0f, 3.0f};
  const float star_y[] = {1.4f, 1.4f, -1.5f, -1.5f};
  for (int i = 0; i < 4; ++i)
    parts.push_back(kit::part(shapes::star(i < 2 ? 0.55f : 0.38f, 0.22f, 5, kGold),
                              {star_x[i], star_y[i], 0}, Color::white()));
  shapes::shape(scene, new_score, m, "plate", gw::meshes::merge(parts));
  auto* ribbon = shapes::label(scene, new_score, m, "caption", "NEW BEST!", {0, 1.35f, -0.02f}, 64,
                               0.85f, kGold);
  widget_kit::pulse(&ribbon->object());
  g.stat_go_max_score2 = &shapes::label(scene, new_score, m, "stat_go_max_score2", "0",
                                        {0, -0.45f, -0.02f}, 150, kBestHeight, palette::kBone)
                              ->object();
  g.stat_go_new_score = new_score;
  new_score->set_active(false);
}

void tap_on_line(gw::Scene& scene, gw::GameObject* panel, const shapes::Materials& m) {
  auto* line = group(scene, panel, "tap_on");
  pose(line, {0, -13.0f, 0}, 1.0f, {0, -7.0f, 0}, 0.9f);
  auto* text = shapes::label(scene, line, m, "text", "TAP TO RIDE AGAIN", {0, 0, 0}, 64, 0.85f,
                             palette::kBone);
  widget_kit::pulse(&text->object());
  // On a dark plate: in a wide window the line falls on the bright track and its start line.
  shapes::shape(scene, line, m, "plate",
                shapes::rounded_rect(9.4f, 1.45f, 0.72f, menu_kit::alpha(palette::kSky, 0.65f)),
                {0, 0, 0.02f}, true);
}

}  // namespace

void build_game_over_menu(gw::Scene& scene, const MenuRoot& root, gw::GameObject*, game::GAME& g) {
  shapes::Materials m = shapes::materials();
  // Both panels wait away from the view, as the controller parks them.
  auto* upper = scene.create("menu1", root.menu);
  upper->transform().set_local_position({0, 55, 2});
  auto* lower = scene.create("menu2", root.menu);
  lower->transform().set_local_position({0, -60, 2});
  g.menu1 = upper;
  g.menu2 = lower;
  score_group(scene, upper, g, m);
  stats_group(scene, upper, g, m);
  best_group(scene, lower, g, m);
  tap_on_line(scene, lower, m);
  build_game_over_offers(scene, root, g, m);
}

}  // namespace content
