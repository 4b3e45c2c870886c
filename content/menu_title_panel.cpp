// The title panel `menu3`: the game's title, the tap-to-play label the controller writes, a hint
// that any tap off the buttons starts the ride, and a row of buttons at the bottom (the sequel,
// help, the riders' shop, the best scores, the sound and music switches, the maker's site). The
// middle of the screen, where the bike waits at the start line, is left free for the tap that
// starts the ride. The side panels (help, shop) hang beside it (menu_side_panels.cpp).
#include "content/kit.h"
#include "content/menu_build.h"
#include "content/menu_shop.h"
#include "content/menu_side_panels.h"
#include "content/menus.h"
#include "content/palette.h"
#include "content/widget_kit.h"
#include "controller/game.h"
#include "layout/menu_fit.h"
#include "layout/panel_slot.h"
#include "layout/row_caption.h"
#include "layout/title_hint.h"
#include "layout/view_edge.h"

namespace content {

using namespace menu_build;

namespace {

constexpr float kRowPitch = 2.25f;  // between the bottom row's buttons
constexpr float kPlateRadius = 0.95f;
constexpr float kRowHeight = 2.3f;  // the row's plates above the window's bottom edge
constexpr float kIconSize = 1.2f;
// Every text stands nearer than every shape, so the shapes, drawn back to front, come one after
// another and draw together.
constexpr float kTextZ = -0.1f;

// The shade behind the title, from the window's top edge down to just below the title: the
// lava under it is as bright as the letters. It is kept short, since every pixel it covers is
// blended once more; the buttons stand on plates of their own.
void backdrop(gw::Scene& scene, gw::GameObject* panel, const menu_kit::Look& look) {
  const Color sky = palette::kSky;
  Parts top;
  // Up past the edge, which lies a little higher at the shade's depth behind the panel.
  menu_kit::rect(top, {0, 0.5f, 0.5f}, 60, 5.0f, alpha(sky, 0.8f));
  menu_kit::shade(top, {0, -3.1f, 0.5f}, 60, 2.2f, alpha(sky, 0), alpha(sky, 0.8f));
  anchor(menu_kit::shapes(scene, "shade_top", panel, top, look), {0, 0, 0}, 0, 1);
}

// "GRIMWHEEL" in bone and lava, on a molten bar that drips, with a burning wheel at each end.
void title(gw::Scene& scene, gw::GameObject* panel, const menu_kit::Look& look) {
  auto* group = scene.create("title", panel);
  anchor(group, {0, -1.7f, 0}, 0, 1);
  menu_kit::text(scene, "title_text", group, "GRIM<color=#FF7A1A>WHEEL</color>", {0, 0, kTextZ},
                 2.0f, palette::kBone, look);
  Parts bar;
  menu_kit::round_rect(bar, {0, -0.95f, 0}, 10.4f, 0.22f, 0.1f, palette::kLavaHot);
  menu_kit::rect(bar, {0, -0.9f, -0.005f}, 9.6f, 0.05f, palette::kLavaGlow);
  const float drips[][2] = {{-3.9f, 0.34f}, {-2.2f, 0.2f}, {-0.7f, 0.42f},
                            {1.1f, 0.24f},  {2.6f, 0.36f}, {3.8f, 0.18f}};
  for (const auto& d : drips) {
    menu_kit::rect(bar, {d[0], -1.0f - d[1] / 2, 0}, 0.12f, d[1], palette::kLavaHot);
    menu_kit::circle(bar, {d[0], -1.0f - d[1], 0}, 0.09f, palette::kLavaHot);
  }
  for (float side : {-1.0f, 1.0f})
    icons::wheel(bar, {side * 5.9f, -0.85f, -0.01f}, 1.0f, palette::kLavaHot, palette::kBone);
  menu_kit::shapes(scene, "title_bar", group, bar, look);
}

// A button of the bottom row: a round plate with its icon, or for the links out of the game a
// badge. Icons only: every text mesh is a draw of its own.
gw::GameObject* row_button(gw::Scene& scene, gw::GameObject* row, const std::string& name, int slot,
                           const Parts& icon, const menu_kit::Look& look, bool badge = false) {
  Parts face;
  if (badge)
    menu_kit::badge(face, {0, 0, 0}, 2.05f, 2 * kPlateRadius);
  else
    menu_kit::plate(face, {0, 0, 0}, kPlateRadius);
  face.insert(face.end(), icon.begin(), icon.end());
  const float x = (slot - 3) * kRowPitch;
  return menu_kit::button(scene, name, row, {x, 0, 0}, 2.1f, 2.1f, face, look);
}

// The caption that names the row's buttons one at a time (row_caption), on a pill that stands
// as far away as the buttons' plates, so that it draws in their batch.
void row_label(gw::Scene& scene, gw::GameObject* row, game::GAME& g, const menu_kit::Look& look) {
  auto* text =
      menu_kit::text(scene, "caption", row, "", {0, 0, kTextZ}, 0.62f, palette::kBone, look);
  gw::GameObject* caption = &text->object();
  // Its pill is made for each label it shows.
  kit::mesh_object(scene, "pill", caption, nullptr, look.shapes, {0, 0, -kTextZ});
  auto* names = caption->add_component<row_caption>();
  names->buttons = {g.btns.btn_grimwheel2_link, g.btns.btn_help,  g.btns.btn_awards,
                    g.btns.btn_rating,          g.btns.btn_sound, g.btns.btn_nosound,
                    g.btns.btn_noadv,           g.btns.btn_story, g.btns.btn_tolvex_site_link};
  names->pill_color = alpha(palette::kSky, 0.85f);
  names->labels = "GRIMWHEEL 2|HOW TO RIDE|RIDERS|BEST SCORES|SOUND|SOUND|MUSIC|MUSIC|OUR WEBSITE";
}

void button_row(gw::Scene& scene, gw::GameObject* panel, game::GAME& g,
                const menu_kit::Look& look) {
  auto* row = scene.create("buttons", panel);
  anchor(row, {0, kRowHeight, 0}, 0, -1);
  const Vec3 mid{0, 0.05f, -0.02f};
  const Color off = palette::kAlarm;
  // The sequel: a burning wheel with a "NEW" tag. (A bare numeral beside it read like a count
  // of something, as the shop's badge is.)
  g.btns.btn_grimwheel2_link = row_button(
      scene, row, "btn_grimwheel2_link", 0, drawn([&](Parts& p) {
        icons::wheel(p, {-0.3f, -0.05f, mid.z}, 0.95f, palette::kSignal, palette::kBone);
        menu_kit::round_rect(p, {0.42f, 0.3f, mid.z - 0.01f}, 0.95f, 0.48f, 0.14f, palette::kAlarm);
      }),
      look, true);
  menu_kit::text(scene, "new_tag", g.btns.btn_grimwheel2_link.get(), "NEW", {0.42f, 0.3f, kTextZ},
                 0.36f, palette::kBone, look);
  g.btns.btn_help = row_button(
      scene, row, "btn_help", 1,
      drawn([&](Parts& p) { icons::question(p, mid, kIconSize, menu_kit::kIcon); }), look);
  // The shop's button: its icon is its first child and the badge counting what can be earned
  // its second, which the controller writes.
  g.btns.btn_awards = row_button(scene, row, "btn_awards", 2, {}, look);
  menu_kit::shapes(scene, "icon", g.btns.btn_awards.get(), drawn([&](Parts& p) {
                     icons::helmet(p, mid, kIconSize, palette::kSignal, palette::kInk);
                   }),
                   look);
  build_shop_badge(scene, g.btns.btn_awards.get());
  g.btns.btn_rating = row_button(
      scene, row, "btn_rating", 3,
      drawn([&](Parts& p) { icons::podium(p, mid, kIconSize, menu_kit::kIcon, palette::kSignal); }),
      look);
  // Each switch is two buttons in one place, one shown at a time.
  g.btns.btn_sound = row_button(scene, row, "btn_sound", 4, drawn([&](Parts& p) {
                                  icons::speaker(p, mid, kIconSize, menu_kit::kIcon, true, off);
                                }),
                                look);
  g.btns.btn_nosound = row_button(
      scene, row, "btn_nosound", 4,
      drawn([&](Parts& p) { icons::speaker(p, mid, kIconSize, menu_kit::kIconOff, false, off); }),
      look);
  g.btns.btn_noadv = row_button(
      scene, row, "btn_noadv", 5,
      drawn([&](Parts& p) { icons::notes(p, mid, kIconSize, menu_kit::kIcon, true, off); }), look);
  g.btns.btn_story = row_button(scene, row, "btn_story", 5, drawn([&](Parts& p) {
                                  icons::notes(p, mid, kIconSize, menu_kit::kIconOff, false, off);
                                }),
                                look);
  // The maker's site: the world.
  g.btns.btn_tolvex_site_link = row_button(
      scene, row, "btn_tolvex_site_link", 6,
      drawn([&](Parts& p) { icons::globe(p, mid, kIconSize, menu_kit::kIcon); }), look, true);
  g.btns.btn_nosound->set_active(false);
  g.btns.btn_story->set_active(false);
  row_label(scene, row, g, look);
}

// The label the controller writes ("TAP TO PLAY" and the zone it starts from), breathing, and
// below the bike a line that says where to tap.
void start_labels(gw::Scene& scene, gw::GameObject* panel, game::GAME& g,
                  const menu_kit::Look& look) {
  // A start label: breathing text on a dark plate with a warm rim, so that it reads as a button;
  // the plate is its child "plate", which the hint below narrows when two labels share the row.
  auto start_label = [&](const char* name, const char* text) {
    auto* label = menu_kit::text(scene, name, panel, text, {}, 1.0f, palette::kSignal, look);
    // The controller's texts size their lines from 30 to 36 pixels: the mesh's own size is theirs.
    label->font_size = 36;
    label->character_size = 1.0f * 10 / (1.164f * 36);
    // Between the title and the start guide on the ground: higher on a tall window, where the
    // guide stands higher too.
    anchor(&label->object(), {0, 0.6f, kTextZ}, 0, 0.42f);
    widget_kit::pulse(&label->object());
    Parts plate;
    // The rim first: the shapes draw in their order, the plate over it.
    menu_kit::round_rect(plate, {0, 0, -kTextZ + 0.01f}, 7.85f, 2.45f, 1.12f,
                         alpha(palette::kSignal, 0.8f));
    menu_kit::round_rect(plate, {0, 0, -kTextZ}, 7.6f, 2.2f, 1.0f, alpha(palette::kSky, 0.85f));
    menu_kit::shapes(scene, "plate", &label->object(), plate, look);
    return &label->object();
  };
  g.btns.btn_play_checkpoint = start_label(
      "btn_play_checkpoint", "<size=30>TAP TO PLAY</size><size=35>\n<b>FIRST ZONE</b></size>");
  gw::GameObject* first_zone =
      start_label("btn_play_first", "<size=30>START OVER</size>\n<b>FIRST ZONE</b>");
  first_zone->set_active(false);

  // Its second line, on the left half, shows only while a checkpoint is saved (title_hint).
  auto* hint = menu_kit::text(scene, "tap_hint", panel, title_hint::text_for(1), {}, 0.62f,
                              menu_kit::kLabel, look);
  anchor(&hint->object(), {0, -0.5f, kTextZ}, 0, -0.26f);
  // On a dark pill: the track under it is light.
  Parts pill;
  menu_kit::round_rect(pill, {0, -0.05f, -kTextZ}, 12.6f, 1.6f, 0.8f, alpha(palette::kSky, 0.6f));
  menu_kit::shapes(scene, "pill", &hint->object(), pill, look);
  auto* hint_layout = hint->object().add_component<title_hint>();
  hint_layout->continue_label = g.btns.btn_play_checkpoint;
  hint_layout->first_zone_label = first_zone;
}

}  // namespace

void build_title_menu(gw::Scene& scene, const MenuRoot& root, game::GAME& g) {
  auto look = menu_kit::make_look("title_menu");
  auto* panel = scene.create("menu3", root.menu);
  panel->transform().set_local_position({0, 0, menu_frame::kPanelPlane});
  g.menu3 = panel;
  gw::GameObject* content = slot_content(scene, panel, root.holder);
  backdrop(scene, content, look);
  title(scene, content, look);
  start_labels(scene, content, g, look);
  button_row(scene, content, g, look);
  build_help_panel(scene, panel, root.holder, g, look);
  build_shop_panel(scene, panel, root.holder, g, look);
}

}  // namespace content
