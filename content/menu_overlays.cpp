// What shows over the ride: the pause button on the ride's display, the pause panel with the
// score line and the sound, music, shake and intro switches, the quit dialog, and the label that
// flashes when a run restarts from the first zone. The panels stand on a holder of their own,
// fitted to the window as the menus are, nearer the camera than the ride's display so they cover
// it.
#include <cmath>

#include "content/kit.h"
#include "content/menu_build.h"
#include "content/menus.h"
#include "content/palette.h"
#include "content/widget_kit.h"
#include "controller/game.h"
#include "layout/menu_fit.h"
#include "layout/view_edge.h"

namespace content {

using namespace menu_build;

namespace {

constexpr float kOverlayDistance = 3.0f;  // before the ride's display (4), behind the fade (1.5)
constexpr float kPauseButton = 0.34f;     // across, in the camera's frame at the display's depth
constexpr float kPlateRadius = 1.25f;
constexpr float kIconSize = 1.6f;
const float z = menu_frame::kPanelPlane;

// A dark veil over the whole view.
void veil(gw::Scene& scene, gw::GameObject* panel, float opacity, const menu_kit::Look& look) {
  Parts p;
  menu_kit::rect(p, {0, 0, 0.5f}, 80, 80, alpha(palette::kSky, opacity));
  menu_kit::shapes(scene, "veil", panel, p, look);
}

gw::GameObject* switch_button(gw::Scene& scene, gw::GameObject* panel, const std::string& name,
                              float x, const std::string& label, const Parts& icon,
                              const menu_kit::Look& look) {
  Parts face;
  menu_kit::plate(face, {0, 0, 0}, kPlateRadius);
  face.insert(face.end(), icon.begin(), icon.end());
  auto* b = menu_kit::button(scene, name, panel, {x, -1.8f, -0.05f}, 2.8f, 3.4f, face, look);
  b->get_component<gw::BoxCollider>()->center = {0, -0.4f, 0};
  menu_kit::text(scene, "label", b, label, {0, -1.75f, -0.02f}, 0.6f, menu_kit::kLabel, look);
  return b;
}

// Whether launches open on the intro: a badge of its own below the sound and music switches,
// clear of the middle of the screen, where a tap resumes the ride.
gw::GameObject* intro_switch(gw::Scene& scene, gw::GameObject* panel, const std::string& name,
                             bool on, const menu_kit::Look& look) {
  Parts face;
  menu_kit::badge(face, {0, 0, 0}, 6.4f, 1.5f);
  icons::film(face, {-2.3f, 0, -0.02f}, 1.6f, on ? menu_kit::kIcon : menu_kit::kIconOff, on,
              palette::kAlarm);
  auto* b = menu_kit::button(scene, name, panel, {0, -4.55f, -0.05f}, 6.4f, 1.5f, face, look);
  menu_kit::text(scene, "label", b, on ? "INTRO: ON" : "INTRO: OFF", {0.6f, 0, -0.02f}, 0.7f,
                 on ? palette::kBone : menu_kit::kDim, look);
  return b;
}

// The pause panel: its first child is the score line the controller writes.
void pause_panel(gw::Scene& scene, gw::GameObject* holder, game::GAME& g,
                 const menu_kit::Look& look) {
  auto* panel = scene.create("_pause", holder);
  panel->transform().set_local_position({0, 0, z});
  auto* score = menu_kit::text(scene, "score_line", panel, "SCORE: 0\nBEST: 0", {0, 1.75f, -0.05f},
                               1.0f, palette::kBone, look);
  score->line_spacing = 1.05f;
  veil(scene, panel, 0.6f, look);
  Parts card;
  menu_kit::round_rect(card, {0, 0.5f, 0.2f}, 14.4f, 14.4f, 0.8f, alpha(palette::kCrust, 0.9f));
  menu_kit::round_rect(card, {0, 3.35f, 0.19f}, 9.0f, 0.12f, 0.06f, palette::kLavaHot);
  menu_kit::shapes(scene, "card", panel, card, look);
  // The emblem over the heading; nothing reads a tap on it.
  Parts emblem;
  menu_kit::plate(emblem, {0, 0, 0}, 0.9f);
  icons::pause_bars(emblem, {0, 0, -0.02f}, 1.1f, palette::kSignal);
  g.btns.btn_P_menu = menu_kit::shapes(scene, "btn_P_menu", panel, emblem, look, {0, 6.3f, -0.04f});
  menu_kit::text(scene, "heading", panel, "PAUSED", {0, 4.4f, -0.05f}, 1.5f, palette::kSignal,
                 look);
  const Vec3 mid{0, 0.05f, -0.02f};
  const Color off = palette::kAlarm;
  // Three switches side by side: sound, music and the view's shake at blasts and crashes (off:
  // the player's "reduce screen shake"). The shake pair has no controller field: the pause
  // step finds it by name.
  const float apart = 4.2f;
  g.btns.btn_P_sound = switch_button(
      scene, panel, "btn_P_sound", -apart, "SOUND",
      drawn([&](Parts& p) { icons::speaker(p, mid, kIconSize, menu_kit::kIcon, true, off); }),
      look);
  g.btns.btn_P_nosound = switch_button(
      scene, panel, "btn_P_nosound", -apart, "SOUND",
      drawn([&](Parts& p) { icons::speaker(p, mid, kIconSize, menu_kit::kIconOff, false, off); }),
      look);
  g.btns.btn_P_music = switch_button(
      scene, panel, "btn_P_music", 0, "MUSIC",
      drawn([&](Parts& p) { icons::notes(p, mid, kIconSize, menu_kit::kIcon, true, off); }), look);
  g.btns.btn_P_nomusic = switch_button(
      scene, panel, "btn_P_nomusic", 0, "MUSIC",
      drawn([&](Parts& p) { icons::notes(p, mid, kIconSize, menu_kit::kIconOff, false, off); }),
      look);
  switch_button(scene, panel, game::kPauseShakeOn, apart, "SHAKE", drawn([&](Parts& p) {
                  icons::shaking_frame(p, mid, kIconSize, menu_kit::kIcon, true, off);
                }),
                look);
  switch_button(scene, panel, game::kPauseShakeOff, apart, "SHAKE", drawn([&](Parts& p) {
                  icons::shaking_frame(p, mid, kIconSize, menu_kit::kIconOff, false, off);
                }),
                look)
      ->set_active(false);
  g.btn_P_intro = intro_switch(scene, panel, "btn_P_intro", true, look);
  g.btn_P_nointro = intro_switch(scene, panel, "btn_P_nointro", false, look);
  g.btns.btn_P_nosound->set_active(false);
  g.btns.btn_P_nomusic->set_active(false);
  g.btn_P_nointro->set_active(false);
  auto* hint = menu_kit::text(scene, "hint", panel, "TAP ANYWHERE TO RESUME", {0, -5.95f, -0.05f},
                              0.8f, palette::kBone, look);
  widget_kit::pulse(&hint->object());
  panel->set_active(false);
  g._pause = panel;
}

// The quit dialog: its first child is the quit button.
void quit_dialog(gw::Scene& scene, gw::GameObject* holder, game::GAME& g,
                 const menu_kit::Look& look) {
  auto* dialog = scene.create("Queting", holder);
  dialog->transform().set_local_position({0, 0, z});
  Parts face;
  menu_kit::badge(face, {0, 0, 0}, 6.0f, 2.4f);
  icons::power(face, {-1.7f, 0, -0.02f}, 1.4f, palette::kAlarm);
  auto* quit =
      menu_kit::button(scene, "btn_quit", dialog, {0, -1.0f, -0.05f}, 6.0f, 2.4f, face, look);
  menu_kit::text(scene, "label", quit, "QUIT", {0.7f, 0, -0.02f}, 1.2f, palette::kBone, look);
  veil(scene, dialog, 0.82f, look);
  Parts card;
  menu_kit::round_rect(card, {0, 0, 0.2f}, 14.4f, 10.4f, 0.8f, alpha(palette::kCrust, 0.95f));
  menu_kit::round_rect(card, {0, 2.45f, 0.19f}, 9.0f, 0.12f, 0.06f, palette::kLavaHot);
  menu_kit::shapes(scene, "card", dialog, card, look);
  menu_kit::text(scene, "question", dialog, "LEAVE GRIMWHEEL?", {0, 3.3f, -0.05f}, 1.3f,
                 palette::kSignal, look);
  auto* sub = menu_kit::text(scene, "note", dialog, "Your best score and checkpoint are kept.",
                             {0, 1.6f, -0.05f}, 0.6f, palette::kBone, look);
  sub->bold = false;
  menu_kit::text(scene, "hint", dialog, "TAP ANYWHERE ELSE TO GO BACK", {0, -3.5f, -0.05f}, 0.7f,
                 menu_kit::kDim, look);
  dialog->set_active(false);
  g.Queting = dialog;
}

// The label that flashes as a run restarts from the first zone. Its own material glows over the
// ride: the controller fades its tint from about a quarter to nothing, so its colour is bright.
void restart_label(gw::Scene& scene, gw::GameObject* holder, game::GAME& g) {
  auto* label = scene.create("restart_from_start", holder);
  label->transform().set_local_position({0, 3.2f, z});
  auto* t = label->add_component<gw::TextMesh>();
  t->text = "FIRST ZONE!";
  t->font_size = 64;
  t->character_size = 1.6f * 10 / (1.164f * 64);
  t->bold = true;
  t->color = palette::kSignal;
  auto glow = kit::material("restart_glow", gw::ShaderKind::Additive, {3.6f, 3.2f, 4.0f, 1});
  glow->render_queue = kMenuRenderQueue;
  glow->set_tint_color({0, 0, 0, 1});
  t->shared_material = glow;
  label->set_active(false);
  g.restart_from_start = label;
}

// The pause button: the second child of the ride's display, in its top right corner.
void pause_button(gw::Scene& scene, game::GAME& g) {
  gw::GameObject* display = g.skelet_counter ? g.skelet_counter->parent() : nullptr;
  if (!display) return;
  auto look = menu_kit::make_look("ride_display");
  const float s = kPauseButton;
  Parts face;
  menu_kit::circle(face, {0, 0, 0}, s / 2, alpha(palette::kInk, 0.6f));
  menu_kit::ring(face, {0, 0, -0.002f}, s / 2 - 0.012f, 0.024f, palette::kBone);
  icons::pause_bars(face, {0, 0, -0.004f}, s * 0.62f, palette::kBone);
  auto* b = menu_kit::button(scene, "btn_pause", display, {}, s * 1.15f, s * 1.15f, face, look);
  auto* edge = b->add_component<view_edge>();
  edge->rest = {-s * 0.9f, 0, 0};
  edge->edge_x = 1;
  // Where it stands on a phone until it first runs: the display is hidden under the title menu.
  const float phone_half_width = 4 * std::tan(28 * gw::kDeg2Rad) * 9 / 16;
  b->transform().set_local_position({phone_half_width - s * 0.9f, 0, 0});
}

}  // namespace

void build_ride_overlays(gw::Scene& scene, gw::GameObject* camera, game::GAME& g) {
  pause_button(scene, g);
  auto* holder = fitted_holder(scene, camera, "overlay_holder", kOverlayDistance, 56.0f);
  auto look = menu_kit::make_look("overlays");
  pause_panel(scene, holder, g, look);
  quit_dialog(scene, holder, g, look);
  restart_label(scene, holder, g);
}

}  // namespace content
