// The leaderboard screen the game draws for a game service whose board lives in the game's
// window: a dark dusk backdrop, the title and the board's name, a table of the best ten (rank, the
// rider's mark in its colour, name and rider, score) with the player's own row below a gap when
// it ranks lower, a status line, the back and name buttons, and the panel where a name is
// written. On a phone the parts stand in one column; on a wide window the table stands on the left
// and the title and buttons on the right. It stands nearer the camera than anything of the game
// (the fade included) and fits the window as the menus do.
#include <string>
#include <vector>

#include "content/kit.h"
#include "content/menu_kit.h"
#include "content/menu_shapes.h"
#include "content/menus.h"
#include "content/palette.h"
#include "content/scene_build.h"
#include "content/skins.h"
#include "controller/game.h"
#include "frontend/leaderboard_screen.h"
#include "layout/menu_fit.h"
#include "layout/menu_pose.h"
#include "platform/engine.h"
#include "platform/meshes.h"
#include "platform/physics.h"

namespace content {

using gw::Color;
using gw::Vec3;
using menu_kit::alpha;
using menu_kit::Parts;
namespace shapes = menu_shapes;

namespace {

constexpr float kScreenDistance = 1.0f;  // before the camera: nearer than the fade (1.5)
constexpr float kTableWidth = 14.4f;
constexpr float kRowHeight = 1.3f;
constexpr float kRowPitch = 1.45f;
constexpr float kFirstRow = 7.0f;  // table-local y of the best row
constexpr int kTopRows = 10;
constexpr float kOwnRow = kFirstRow - kTopRows * kRowPitch - 0.7f;
constexpr float kNameRise = 0.18f;  // a row's name above its middle, the rider's name under it
constexpr float kText = -0.05f;     // texts and marks stand just in front of their plates

const Color kBackTop{0.19f, 0.07f, 0.12f, 1};
const Color kBackLow{0.05f, 0.03f, 0.06f, 1};
const Color kPlate = alpha(palette::kInk, 0.85f);
const Color kMuted = alpha(palette::kBone, 0.55f);
const Color kOwnLow{0.36f, 0.13f, 0.05f, 1};  // the player's own row: a deep ember under a gold rim
const Color kOwnTop{0.50f, 0.24f, 0.06f, 1};

gw::GameObject* group(gw::Scene& scene, gw::GameObject* parent, const std::string& name,
                      Vec3 at = {}) {
  auto* g = scene.create(name, parent);
  g->transform().set_local_position(at);
  return g;
}

gw::TextMesh* text(gw::Scene& scene, gw::GameObject* parent, const shapes::Materials& m,
                   const std::string& name, const std::string& value, Vec3 at, int font_size,
                   float height, Color color, gw::TextAlign align = gw::TextAlign::Center,
                   bool markup = false) {
  gw::TextMesh* t = shapes::label(scene, parent, m, name, value, at, font_size, height, color);
  t->alignment = align;
  t->rich_text = markup;  // names and addresses come from outside: drawn as they are
  return t;
}

gw::GameObject* pill_button(gw::Scene& scene, gw::GameObject* parent, const shapes::Materials& m,
                            const std::string& name, Vec3 at, float w, float h, Color rim) {
  auto* button = group(scene, parent, name, at);
  auto* box = button->add_component<gw::BoxCollider>();
  box->size = {w + 0.3f, h + 0.3f, 0.4f};
  box->is_trigger = true;
  shapes::shape(scene, button, m, "plate",
                shapes::framed_plate(w, h, h / 2, 0.1f, rim, kPlate, kPlate), {}, true);
  return button;
}

// One row of the table: its plates, rank, the rider's mark, name and rider, score.
gw::GameObject* build_row(gw::Scene& scene, gw::GameObject* table, const shapes::Materials& m,
                          const std::string& name, float y, bool podium, bool shaded) {
  auto* row = group(scene, table, name, {0, y, 0});
  shapes::shape(scene, row, m, "plate",
                shapes::rounded_rect(kTableWidth, kRowHeight, 0.3f,
                                     alpha(palette::kBone, shaded ? 0.09f : 0.05f)),
                {}, true);
  auto* own = shapes::shape(
      scene, row, m, "own",
      shapes::framed_plate(kTableWidth, kRowHeight, 0.3f, 0.1f, palette::kSignal, kOwnLow, kOwnTop),
      {0, 0, -0.01f}, true);
  own->set_active(false);
  text(scene, row, m, "rank", "", {-6.4f, 0, kText}, 64, 0.66f,
       podium ? palette::kSignal : palette::kBone);
  // The mark: a disc and its rim in the rider's colours (tinted by the screen).
  auto mark_material = kit::material("board_mark", gw::ShaderKind::Unlit, Color::white());
  kit::mesh_object(scene, "mark_rim", row, menu_kit::disc(0.4f, Color::white()), mark_material,
                   {-5.2f, 0, kText + 0.015f});
  kit::mesh_object(scene, "mark", row, menu_kit::disc(0.27f, Color::white()), mark_material,
                   {-5.2f, 0, kText});
  text(scene, row, m, "name", "", {-4.5f, kNameRise, kText}, 64, 0.6f, palette::kBone,
       gw::TextAlign::Left);
  text(scene, row, m, "skin", "", {-4.5f, -0.38f, kText}, 32, 0.38f, kMuted, gw::TextAlign::Left);
  text(scene, row, m, "score", "", {6.8f, 0, kText}, 64, 0.68f, palette::kBone,
       gw::TextAlign::Right);
  return row;
}

void build_table(gw::Scene& scene, gw::GameObject* screen, const shapes::Materials& m,
                 game::LeaderboardScreen& view) {
  auto* table = group(scene, screen, "table");
  pose(table, {0, -0.3f, 2}, 1.0f, {-4.0f, 0.35f, 2}, 0.78f);
  const float captions = kFirstRow + 1.05f;
  text(scene, table, m, "caption_rank", "#", {-6.4f, captions, kText}, 32, 0.4f, kMuted);
  text(scene, table, m, "caption_rider", "RIDER", {-4.5f, captions, kText}, 32, 0.4f, kMuted,
       gw::TextAlign::Left);
  text(scene, table, m, "caption_score", "SCORE", {6.8f, captions, kText}, 32, 0.4f, kMuted,
       gw::TextAlign::Right);
  for (int i = 0; i < kTopRows; ++i)
    view.rows.push_back(build_row(scene, table, m, "row" + std::to_string(i + 1),
                                  kFirstRow - i * kRowPitch, i < 3, i % 2 == 0));
  // The player's own row below the ten, after a gap of dots.
  auto* own = build_row(scene, table, m, "own_row", kOwnRow, false, true);
  Parts dots;
  for (float x : {-0.6f, 0.0f, 0.6f}) menu_kit::circle(dots, {x, 0.78f, 0}, 0.09f, kMuted);
  kit::mesh_object(scene, "gap", own, gw::meshes::merge(dots), m.veil);
  view.own_row = own;
  view.status =
      &text(scene, table, m, "status", "", {0, kOwnRow - 1.35f, kText}, 48, 0.5f, palette::kSignal)
           ->object();
}

void build_header(gw::Scene& scene, gw::GameObject* screen, const shapes::Materials& m,
                  game::LeaderboardScreen& view) {
  auto* header = group(scene, screen, "header");
  pose(header, {0, 11.7f, 2}, 1.0f, {8.2f, 3.4f, 2}, 0.8f);
  text(scene, header, m, "title", "LEADER<color=#FF7A1A>BOARD</color>", {0, 0, kText}, 128, 1.5f,
       palette::kBone, gw::TextAlign::Center, true);
  view.board_label =
      &text(scene, header, m, "board", "", {0, -1.3f, kText}, 48, 0.5f, kMuted)->object();
}

void build_buttons(gw::Scene& scene, gw::GameObject* screen, const shapes::Materials& m,
                   game::LeaderboardScreen& view) {
  auto* bar = group(scene, screen, "buttons");
  pose(bar, {0, -12.5f, 2}, 1.0f, {8.2f, -2.2f, 2}, 0.75f);
  auto* back =
      pill_button(scene, bar, m, "back_button", {-3.9f, 0, 0}, 5.0f, 1.6f, palette::kLavaHot);
  text(scene, back, m, "caption", "\xE2\x97\x80 BACK", {0, 0, kText}, 64, 0.62f, palette::kBone,
       gw::TextAlign::Center, true);
  view.back_button = back;
  auto* rename =
      pill_button(scene, bar, m, "rename_button", {3.2f, 0, 0}, 7.4f, 1.6f, palette::kSignal);
  text(scene, rename, m, "caption", "YOUR NAME (TAP TO CHANGE)", {0, 1.25f, kText}, 32, 0.36f,
       kMuted);
  view.player_name =
      &text(scene, rename, m, "name", "", {0, 0, kText}, 64, 0.6f, palette::kBone)->object();
  view.rename_button = rename;
}

void build_editor(gw::Scene& scene, gw::GameObject* screen, const shapes::Materials& m,
                  game::LeaderboardScreen& view) {
  auto* editor = group(scene, screen, "editor");
  pose(editor, {0, 0, 1.0f}, 1.0f, {0, 0, 1.0f}, 0.9f);
  Parts veil;
  menu_kit::rect(veil, {0, 0, 0.3f}, 90, 90, alpha(palette::kInk, 0.72f));
  kit::mesh_object(scene, "veil", editor, gw::meshes::merge(veil), m.veil);
  shapes::shape(
      scene, editor, m, "panel",
      shapes::framed_plate(14.4f, 8.4f, 0.6f, 0.12f, palette::kSignal, kBackLow, kBackTop), {},
      true);
  text(scene, editor, m, "caption", "YOUR NAME ON THE BOARD", {0, 3.0f, kText}, 64, 0.6f,
       palette::kSignal);
  shapes::shape(scene, editor, m, "field_plate",
                shapes::rounded_rect(12.6f, 1.8f, 0.4f, alpha(palette::kInk, 0.95f)),
                {0, 1.3f, -0.01f}, true);
  view.name_field =
      &text(scene, editor, m, "field", "", {0, 1.3f, kText}, 64, 0.72f, palette::kBone)->object();
  view.name_count = &text(scene, editor, m, "count", "", {6.2f, 0.05f, kText}, 32, 0.4f, kMuted,
                          gw::TextAlign::Right)
                         ->object();
  view.name_hint =
      &text(scene, editor, m, "hint", "", {0, -0.8f, kText}, 48, 0.46f, palette::kBone)->object();
  auto* save = pill_button(scene, editor, m, "save_button", {-3.2f, -2.7f, -0.02f}, 5.0f, 1.5f,
                           palette::kSignal);
  text(scene, save, m, "caption", "SAVE", {0, 0, kText}, 64, 0.62f, palette::kBone);
  auto* cancel = pill_button(scene, editor, m, "cancel_button", {3.2f, -2.7f, -0.02f}, 5.0f, 1.5f,
                             palette::kLavaHot);
  text(scene, cancel, m, "caption", "CANCEL", {0, 0, kText}, 64, 0.62f, palette::kBone);
  view.editor = editor;
  view.save_button = save;
  view.cancel_button = cancel;
  editor->set_active(false);
}

}  // namespace

void build_leaderboard_screen(gw::Engine& engine, game::GAME& game) {
  gw::Scene& scene = engine.scene();
  gw::Camera* camera = gw::main_camera(scene);
  if (!camera) return;
  shapes::Materials m = shapes::materials();

  auto* holder = fitted_holder(scene, &camera->object(), "leaderboard_screen", kScreenDistance,
                               camera->field_of_view);
  auto* view = holder->add_component<game::LeaderboardScreen>();
  view->G = &game;
  view->name_rise = kNameRise;
  for (const SkinLook& look : skin_looks()) {
    view->skin_colors.push_back(look.mark);
    view->skin_rims.push_back(look.mark_rim);
  }

  auto* screen = group(scene, holder, "screen");
  view->screen = screen;
  Parts back;
  menu_kit::shade(back, {0, 0, 6}, 90, 34, kBackLow, kBackTop);
  menu_kit::rect(back, {0, 40, 6}, 90, 46, kBackTop);
  menu_kit::rect(back, {0, -40, 6}, 90, 46, kBackLow);
  kit::mesh_object(scene, "backdrop", screen, gw::meshes::merge(back), m.plate);
  build_header(scene, screen, m, *view);
  build_table(scene, screen, m, *view);
  build_buttons(scene, screen, m, *view);
  build_editor(scene, screen, m, *view);
  // Names keep the size they were built at while they fit.
  auto size_of = [](const gw::ObjRef& o) {
    const gw::TextMesh* t = o ? o->get_component<gw::TextMesh>() : nullptr;
    return t ? t->character_size : 0.0f;
  };
  gw::GameObject* first_name = view->rows.front()->find_child("name");
  view->row_name_size = first_name ? size_of(first_name) : 0.0f;
  view->button_name_size = size_of(view->player_name);
  view->field_size = size_of(view->name_field);
  screen->set_active(false);
  game.board_screen = holder;
}

}  // namespace content
