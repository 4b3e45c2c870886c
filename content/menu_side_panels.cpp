#include "content/menu_side_panels.h"

#include "content/help_icons.h"
#include "content/menu_build.h"
#include "content/menu_shop.h"
#include "content/palette.h"
#include "controller/game.h"
#include "layout/menu_fit.h"
#include "layout/panel_slot.h"
#include "layout/view_edge.h"

namespace content {

using namespace menu_build;

namespace {

constexpr float kBackStrip = 0.175f;  // of the window's height, from its bottom edge
constexpr float kBodyLine = 0.62f;
constexpr float kHelpIcon = 1.4f;
constexpr float kFirstLine = 0.62f, kLastLine = -0.55f;  // of the half height, from the middle

// The panel at `x` beside the title, and its content group, which shows only in view.
gw::GameObject* side_panel(gw::Scene& scene, gw::GameObject* title_panel, gw::GameObject* frame,
                           const char* name, float x, const menu_kit::Look& look) {
  auto* panel = scene.create(name, title_panel);
  panel->transform().set_local_position({x, 0, 0});
  // Everything the builders add must go under this group and not under the panel itself, or it
  // would stay visible when the slot hides its content.
  gw::GameObject* content = slot_content(scene, panel, frame);
  Parts back;
  // Lies at z 0.6, behind all the other pieces, and its 60 units reach well past the window's
  // edges.
  menu_kit::rect(back, {0, 0, 0.6f}, 60, 60, alpha(palette::kSky, 0.9f));
  menu_kit::shapes(scene, "backdrop", content, back, look);
  return content;
}

void heading(gw::Scene& scene, gw::GameObject* panel, const std::string& text,
             const menu_kit::Look& look) {
  auto* t = menu_kit::text(scene, "heading", panel, text, {}, 1.2f, palette::kSignal, look);
  // The anchor places the text, hence the empty position given above. Text and rule hang from the
  // top edge separately, 1.5 and 2.3 units down, so their gap is the same on every window.
  anchor(&t->object(), {0, -1.5f, -0.05f}, 0, 1);
  Parts rule;
  menu_kit::round_rect(rule, {0, 0, 0}, 7.5f, 0.12f, 0.06f, palette::kLavaHot);
  anchor(menu_kit::shapes(scene, "rule", panel, rule, look), {0, -2.3f, -0.04f}, 0, 1);
}

// The strip across the bottom of the window that closes the panel: its top edge at 17.5 % of
// the window's height, reaching past the bottom edge on any window.
void back_strip(gw::Scene& scene, gw::GameObject* panel, const menu_kit::Look& look) {
  // 17.5 % of the full height is 0.35 half heights, so this is -0.65. Only the drawing follows
  // kBackStrip, as no button is created for the strip.
  const float top = -1 + 2 * kBackStrip;  // in half heights from the middle
  Parts strip;
  // Centred 6 below the anchor and 12 high, so its top edge lies exactly on the anchor line. The
  // bright line below it fills the uppermost 0.08 of the strip.
  menu_kit::rect(strip, {0, -6, 0}, 60, 12, alpha(palette::kLavaDeep, 0.92f));
  menu_kit::rect(strip, {0, -0.04f, -0.005f}, 60, 0.08f, palette::kLavaHot);
  anchor(menu_kit::shapes(scene, "back_strip", panel, strip, look), {0, 0, -0.03f}, 0, top);
  auto* label = scene.create("back", panel);
  // Halfway between the bottom edge at -1 and the strip's top at -0.65, that is -0.825.
  anchor(label, {0, 0, -0.05f}, 0, -1 + kBackStrip);
  Parts arrow;
  icons::back_arrow(arrow, {-1.6f, 0, 0}, 0.9f, palette::kBone);
  menu_kit::shapes(scene, "arrow", label, arrow, look);
  menu_kit::text(scene, "text", label, "BACK", {0.45f, 0, 0}, 0.9f, palette::kBone, look);
}

// A line of the help: an icon and two lines of text beside it, or (without text) a row of the
// drawings of what crashes the bike. `weight` is its share of the panel's height.
struct HelpLine {
  void (*icon)(Parts&, Vec3 at);
  const char* text;
  float weight = 1;
};

// Everything that crashes the bike, each on the ground it is met on, spread across the panel.
void crash_row(Parts& p, Vec3 at) {
  void (*const drawings[])(Parts&, Vec3, float) = {
      help_icons::rock,       help_icons::tree,      help_icons::bush,
      help_icons::gravestone, help_icons::ice_spike, help_icons::meteorite,
      help_icons::zombie,     help_icons::bomb,      help_icons::lava};
  const int n = sizeof drawings / sizeof drawings[0];
  constexpr float kPitch = 1.5f, kTile = 1.3f;
  for (int i = 0; i < n; ++i)
    drawings[i](p, {at.x + kPitch * (i - (n - 1) / 2.0f), at.y, at.z}, kTile);
}

const HelpLine kHowToRide[] = {
    {[](Parts& p, Vec3 at) { icons::tap(p, at, kHelpIcon, palette::kSignal); },
     "One tap swings the bike from one diagonal\nto the other: zigzag along the track."},
    {[](Parts& p, Vec3 at) {
       icons::lava_wall(p, at, kHelpIcon, palette::kLavaHot, palette::kLavaDeep);
     },
     "Keep between the two walls of lava: the\ntrack narrows and widens zone by zone."},
    {[](Parts& p, Vec3 at) { icons::flag(p, at, kHelpIcon, palette::kBone, palette::kAlarm); },
     "Run over skeleton flags for points. Five in\na quick streak make a combo worth five more."},
    {[](Parts& p, Vec3 at) { icons::heart(p, at, kHelpIcon, palette::kHeart); },
     "Hearts are spare lives: after a crash, a tap\nputs you back on the track."},
    {[](Parts& p, Vec3 at) {
       icons::hazard(p, at, 0.75f * kHelpIcon, palette::kSignal, palette::kInk);
     },
     "These crash you, as does anything dark and tall:", 0.6f},
    {crash_row, nullptr, 0.95f},
    {[](Parts& p, Vec3 at) { help_icons::oil_and_stone(p, at, kHelpIcon); },
     "Oil spins you round and rolling stones knock\nyou aside: off your line, into the rest."},
    {[](Parts& p, Vec3 at) {
       icons::bomb(p, at, kHelpIcon, {0.5f, 0.46f, 0.52f, 1}, palette::kLavaHot);
     },
     "Every third zone a boss drops bombs: ride over\nthe last one, then tap to throw it back."},
};

}  // namespace

void build_help_panel(gw::Scene& scene, gw::GameObject* title_panel, gw::GameObject* frame,
                      game::GAME& g, const menu_kit::Look& look) {
  auto* panel = side_panel(scene, title_panel, frame, "help_panel", kHelpPanelX, look);
  heading(scene, panel, "HOW TO RIDE", look);
  // The lines spread over the window's height between the heading and the back strip, the
  // first's middle and the last's at set shares of the half height, each after its weight: on a
  // wide window, whose height is the menus' safe box, they fill it without touching.
  const int n = sizeof kHowToRide / sizeof kHowToRide[0];
  float total = 0;
  for (const HelpLine& l : kHowToRide) total += l.weight;
  const float unit =
      (kFirstLine - kLastLine) / (total - (kHowToRide[0].weight + kHowToRide[n - 1].weight) / 2);
  float edge = kFirstLine + unit * kHowToRide[0].weight / 2;
  for (int i = 0; i < n; ++i) {
    const HelpLine& l = kHowToRide[i];
    edge -= unit * l.weight / 2;
    auto* line = scene.create("line", panel);
    anchor(line, {0, 0, -0.05f}, 0, edge);
    edge -= unit * l.weight / 2;
    Parts icon;
    l.icon(icon, {l.text ? -6.6f : 0, 0, 0});
    menu_kit::shapes(scene, "icon", line, icon, look);
    if (!l.text) continue;
    auto* t = menu_kit::text(scene, "text", line, l.text, {-5.4f, 0, 0}, kBodyLine, palette::kBone,
                             look, gw::TextAlign::Left);
    t->bold = false;
  }
  // Wiping the best score, the checkpoint, the riders and the specials is out of the way here.
  Parts face;
  menu_kit::badge(face, {0, 0, 0}, 2.6f, 1.6f);
  auto* reset = menu_kit::button(scene, "btn_reset_score", panel, {}, 2.6f, 1.6f, face, look);
  anchor(reset, {-1.5f, -1.5f, -0.06f}, 1, 1);
  menu_kit::text(scene, "label", reset, "RESET\nSCORES", {0, 0, -0.02f}, 0.5f, palette::kBone,
                 look);
  g.btns.btn_reset_score = reset;
  back_strip(scene, panel, look);
}

// The riders and specials (menu_shop.cpp) between the heading and the back strip.
void build_shop_panel(gw::Scene& scene, gw::GameObject* title_panel, gw::GameObject* frame,
                      game::GAME& g, const menu_kit::Look& look) {
  auto* panel = side_panel(scene, title_panel, frame, "shop_panel", kShopPanelX, look);
  heading(scene, panel, "RIDERS", look);
  build_shop_content(scene, panel, g, look);
  back_strip(scene, panel, look);
}

}  // namespace content
