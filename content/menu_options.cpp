// The options panel and the two buttons that open it: a gear on the title beside the way to the
// free ride, and an OPTIONS badge in the pause panel's top corner. The panel stands on a holder
// of its own, nearer the camera than the pause panel, so it covers it.
#include <cmath>

#include "content/kit.h"
#include "content/menu_build.h"
#include "content/menus.h"
#include "content/palette.h"
#include "controller/game.h"
#include "frontend/options_panel.h"
#include "frontend/scene_button.h"
#include "layout/menu_fit.h"
#include "layout/menu_pose.h"

namespace content {

using namespace menu_build;

namespace {

constexpr float kPanelDistance = 2.5f;  // before the pause panel (3), behind the fade (1.5)
constexpr float kRowWidth = 13.0f, kRowHeight = 1.5f, kRowGap = 1.75f, kFirstRow = 4.2f;
constexpr float kSliderLeft = -1.6f, kSliderRight = 3.6f;
const float z = menu_frame::kPanelPlane;

// A cog: teeth around a ring with a hole.
void gear(Parts& p, Vec3 at, float size, Color c, Color hole) {
  const float r = size * 0.32f;
  for (int i = 0; i < 8; ++i) {
    const float a = i * 45.0f, rad = a * gw::kDeg2Rad;
    menu_kit::rect(p, {at.x + std::cos(rad) * r * 1.2f, at.y + std::sin(rad) * r * 1.2f, at.z},
                   size * 0.2f, size * 0.2f, c, a);
  }
  menu_kit::circle(p, {at.x, at.y, at.z - 0.005f}, r * 1.08f, c);
  menu_kit::circle(p, {at.x, at.y, at.z - 0.01f}, r * 0.45f, hole);
}

gw::GameObject* row(gw::Scene& scene, gw::GameObject* panel, int index, const char* label,
                    bool slider, const menu_kit::Look& look) {
  Parts face;
  menu_kit::badge(face, {0, 0, 0}, kRowWidth, kRowHeight);
  auto* b =
      menu_kit::button(scene, std::string("option_") + std::to_string(index), panel,
                       {0, kFirstRow - index * kRowGap, -0.05f}, kRowWidth, kRowHeight, face, look);
  const float left = -kRowWidth / 2 + 0.4f, right = kRowWidth / 2 - 0.4f;
  menu_kit::text(scene, "label", b, label, {left, 0, -0.03f}, 0.55f, palette::kBone, look,
                 gw::TextAlign::Left);
  menu_kit::text(scene, "value", b, "", {right, 0, -0.03f}, 0.6f, palette::kSignal, look,
                 gw::TextAlign::Right);
  if (slider) {
    const float span = kSliderRight - kSliderLeft;
    Parts track;
    menu_kit::round_rect(track, {(kSliderLeft + kSliderRight) / 2, 0, -0.01f}, span, 0.3f, 0.15f,
                         alpha(palette::kInk, 0.9f));
    menu_kit::shapes(scene, "track", b, track, look);
    Parts fill;
    menu_kit::rect(fill, {span / 2, 0, 0}, span, 0.3f, palette::kLavaHot);
    menu_kit::shapes(scene, "fill", b, fill, look, {kSliderLeft, 0, -0.02f});
  }
  return b;
}

gw::GameObject* options_panel(gw::Scene& scene, gw::GameObject* holder, game::OptionsPanel& o,
                              const menu_kit::Look& look) {
  auto* panel = scene.create("options_panel", holder);
  panel->transform().set_local_position({0, 0, z});
  Parts veil;
  menu_kit::rect(veil, {0, 0, 0.5f}, 80, 80, alpha(palette::kSky, 0.7f));
  menu_kit::round_rect(veil, {0, 0, 0.2f}, 14.4f, 15.6f, 0.8f, alpha(palette::kCrust, 0.97f));
  menu_kit::round_rect(veil, {0, 5.7f, 0.19f}, 9.0f, 0.12f, 0.06f, palette::kLavaHot);
  menu_kit::shapes(scene, "card", panel, veil, look);
  Parts emblem;
  menu_kit::plate(emblem, {0, 0, 0}, 0.8f);
  gear(emblem, {0, 0, -0.02f}, 1.1f, palette::kSignal, palette::kCrust);
  menu_kit::shapes(scene, "emblem", panel, emblem, look, {-5.6f, 6.35f, -0.04f});
  menu_kit::text(scene, "heading", panel, "OPTIONS", {0, 6.35f, -0.05f}, 1.3f, palette::kSignal,
                 look);
  const char* labels[] = {"SOUND",
                          "MUSIC",
                          "FULL SCREEN",
                          "PAUSE WHEN WINDOW LOSES FOCUS",
                          "REDUCE FLASHES AND SHAKE",
                          "LARGER TEXT"};
  for (int i = 0; i < static_cast<int>(game::OptionRow::Count); ++i)
    o.rows.push_back(row(scene, panel, i, labels[i], i < 2, look));
  Parts back;
  menu_kit::badge(back, {0, 0, 0}, 4.6f, 1.5f);
  icons::back_arrow(back, {-1.4f, 0, -0.02f}, 0.9f, palette::kBone);
  auto* b = menu_kit::button(scene, "btn_options_back", panel, {0, -6.5f, -0.05f}, 4.6f, 1.5f, back,
                             look);
  menu_kit::text(scene, "label", b, "BACK", {0.4f, 0, -0.02f}, 0.7f, palette::kBone, look);
  o.back_button = b;
  panel->set_active(false);
  return panel;
}

// The pause panel's way in: a badge in its top left corner, clear of the switches.
gw::GameObject* pause_entry(gw::Scene& scene, gw::GameObject* pause, const menu_kit::Look& look) {
  Parts face;
  menu_kit::badge(face, {0, 0, 0}, 4.4f, 1.3f);
  gear(face, {-1.55f, 0, -0.02f}, 0.9f, palette::kBone, palette::kCrust);
  auto* b = menu_kit::button(scene, "btn_P_options", pause, {-4.4f, 6.3f, -0.05f}, 4.4f, 1.3f, face,
                             look);
  menu_kit::text(scene, "label", b, "OPTIONS", {0.35f, 0, -0.02f}, 0.55f, palette::kBone, look);
  return b;
}

// The title's way in: a round gear button on the left, where the free ride's badge stands on
// the right, so the row of buttons keeps its slots.
gw::GameObject* title_entry(gw::Scene& scene, gw::GameObject* content, const menu_kit::Look& look) {
  Parts face;
  menu_kit::plate(face, {0, 0, 0}, 0.7f);
  gear(face, {0, 0, -0.02f}, 0.95f, palette::kBone, palette::kCrust);
  auto* b = menu_kit::button(scene, "btn_options", content, {}, 1.6f, 1.6f, face, look);
  pose(b, {-6.7f, 9.8f, 0}, 1.1f, {-5.95f, 3.9f, 0}, 1.1f);
  return b;
}

}  // namespace

void build_options_panel(gw::Scene& scene, gw::GameObject* camera, game::GAME& g) {
  auto* o = g.object().add_component<game::OptionsPanel>();
  o->slider_left = kSliderLeft;
  o->slider_right = kSliderRight;
  auto* holder = scene.create("options_holder", camera);
  holder->add_component<menu_fit>()->distance = kPanelDistance;
  holder->transform().set_local_position({0, 0, kPanelDistance});
  holder->transform().set_local_scale(menu_holder_scale(kFramedAspect, 56.0f, kPanelDistance));
  auto look = menu_kit::make_look("options");
  o->panel = options_panel(scene, holder, *o, look);
  if (g._pause)
    o->pause_button = pause_entry(scene, g._pause.get(), menu_kit::make_look("overlays"));
  // The title's content holds the free ride's button.
  auto* door = g.object().get_component<game::SceneButton>();
  if (door && door->button && door->button->parent())
    o->title_button = title_entry(scene, door->button->parent(), menu_kit::make_look("title_menu"));
  // Larger text reaches the pause panel and the ride's display besides the panel itself.
  if (g._pause) o->text_roots.push_back(g._pause);
  if (g.skelet_counter && g.skelet_counter->parent())
    o->text_roots.push_back(g.skelet_counter->parent());
}

}  // namespace content
