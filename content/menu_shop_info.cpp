// Beside the shop's preview: the card of the specials the player has (heart slots and the mega
// bomb, shown as they would be with the special selected), the buttons that earn the selected
// special or the rider looked at by watching a video, the notice that no video is ready, and
// the notice of a rider whose zone is still ahead. The controller shows one or two of these at
// a time; the card and the zone notice share the upper place, the earn buttons and the no-video
// notice the lower one.
#include "content/kit.h"
#include "content/menu_icons.h"
#include "content/menu_shapes.h"
#include "content/menu_shop.h"
#include "content/palette.h"
#include "content/widget_kit.h"
#include "controller/game.h"
#include "platform/meshes.h"
#include "shop/shop_bomb.h"
#include "shop/shop_life.h"

namespace content {

using gw::Color;
using gw::Vec3;
using menu_kit::alpha;
namespace shapes = menu_shapes;
namespace icons = menu_icons;

namespace {

constexpr float kCardW = 7.2f;
constexpr float kUpperY = 1.9f, kLowerY = -2.05f;
constexpr float kTextZ = -0.05f;
const Color kCardRim = alpha(palette::kLavaHot, 0.9f);
const Color kCardLow = alpha(palette::kCrust, 0.94f), kCardHigh = {0.27f, 0.12f, 0.14f, 0.94f};
const Color kButtonLow{0.86f, 0.25f, 0.08f, 1}, kButtonHigh{1.0f, 0.55f, 0.16f, 1};

gw::GameObject* card(gw::Scene& scene, gw::GameObject* parent, const std::string& name, float w,
                     float h, Color rim, Color low, Color high, const menu_kit::Look& look) {
  return kit::mesh_object(scene, name, parent,
                          shapes::framed_plate(w, h, 0.5f, 0.1f, rim, low, high), look.shapes,
                          {0, 0, 0.02f});
}

gw::TextMesh* line(gw::Scene& scene, gw::GameObject* parent, const std::string& name,
                   const std::string& text, Vec3 at, float height, Color c,
                   const menu_kit::Look& look, int font = 64, bool bold = true,
                   gw::TextAlign align = gw::TextAlign::Center) {
  auto* t = menu_kit::text(scene, name, parent, text, at, height, c, look, align);
  t->font_size = font;
  t->character_size = height * 10 / (1.164f * static_cast<float>(font));
  t->bold = bold;
  return t;
}

// The specials card: child 0 the heart slots' count, child 1 the bobbing heart, child 2 the
// bomb, which glows while the mega bomb is owned or selected.
void specials_card(gw::Scene& scene, gw::GameObject* column, game::GAME& g,
                   const menu_kit::Look& look) {
  auto* special = scene.create("special", column);
  special->transform().set_local_position({0, kUpperY, 0});
  line(scene, special, "lives", "1", {-1.45f, -0.25f, kTextZ}, 1.5f, palette::kBone, look, 64, true,
       gw::TextAlign::Left);
  menu_kit::Parts heart;
  icons::heart(heart, {}, 1.45f, palette::kHeart);
  auto* life = menu_kit::shapes(scene, "heart", special, heart, look, {-2.35f, -0.2f, -0.03f});
  life->add_component<game::shop_life>();
  // The bomb is drawn light: its tint makes it glow warm or stand grey.
  menu_kit::Parts bomb;
  icons::bomb(bomb, {}, 1.8f, {0.92f, 0.9f, 0.95f, 1}, {1, 0.95f, 0.7f, 1});
  auto bomb_mat = kit::transparent("shop_bomb", gw::ShaderKind::Unlit, Color::white());
  bomb_mat->render_queue = look.shapes->render_queue;
  bomb_mat->set_tint_color({0.5f, 0.5f, 0.5f, 1});
  auto* icon = kit::mesh_object(scene, "bomb", special, gw::meshes::merge(bomb), bomb_mat,
                                {1.9f, -0.2f, -0.03f});
  icon->add_component<game::shop_bomb>();
  card(scene, special, "card", kCardW, 3.3f, kCardRim, kCardLow, kCardHigh, look);
  line(scene, special, "caption", "YOUR SPECIALS", {0, 1.15f, kTextZ}, 0.55f, palette::kSignal,
       look);
  line(scene, special, "lives_caption", "HEART SLOTS", {-1.9f, -1.15f, kTextZ}, 0.42f,
       menu_kit::kDim, look);
  line(scene, special, "bomb_caption", "MEGA BOMB", {1.9f, -1.15f, kTextZ}, 0.42f, menu_kit::kDim,
       look);
  g.shop.special = special;
}

// An earn button: a video mark, what it earns and how.
gw::GameObject* earn_button(gw::Scene& scene, gw::GameObject* column, const std::string& name,
                            const std::string& title, const menu_kit::Look& look) {
  auto* b = scene.create(name, column);
  b->transform().set_local_position({0, kLowerY, 0});
  std::vector<gw::meshes::MeshPart> parts = {
      kit::part(shapes::framed_plate(kCardW, 2.1f, 0.9f, 0.12f, palette::kSignal, kButtonLow,
                                     kButtonHigh),
                {0, 0, 0.02f}, Color::white()),
      kit::part(shapes::disc(0.72f, palette::kInk), {-2.55f, 0, -0.01f}, Color::white()),
      kit::part(shapes::video_mark(0.95f, palette::kBone, palette::kInk), {-2.55f, 0, -0.02f},
                Color::white())};
  kit::mesh_object(scene, "plate", b, gw::meshes::merge(parts), look.shapes);
  line(scene, b, "title", title, {0.55f, 0.33f, kTextZ}, 0.7f, palette::kBone, look);
  line(scene, b, "terms", "watch a video", {0.55f, -0.45f, kTextZ}, 0.5f, palette::kInk, look);
  auto* box = b->add_component<gw::BoxCollider>();
  box->size = {kCardW, 2.1f, 0.2f};
  box->is_trigger = true;
  // The controller pushes it aside as it shows it; it slides back.
  widget_kit::ease_back_position(b);
  b->set_active(false);
  return b;
}

void no_video_notice(gw::Scene& scene, gw::GameObject* column, game::GAME& g,
                     const menu_kit::Look& look) {
  auto* notice = scene.create("no_ad", column);
  notice->transform().set_local_position({0, kLowerY, 0});
  card(scene, notice, "card", kCardW, 2.1f, alpha(palette::kBone, 0.35f), kCardLow, kCardHigh,
       look);
  menu_kit::Parts mark;
  mark.push_back(kit::part(shapes::video_mark(0.95f, menu_kit::kIconOff, palette::kInk),
                           {-2.55f, 0, -0.02f}, Color::white()));
  menu_kit::stroke(mark, {-3.0f, -0.45f, -0.03f}, {-2.1f, 0.45f, -0.03f}, 0.1f, palette::kAlarm);
  menu_kit::shapes(scene, "mark", notice, mark, look);
  line(scene, notice, "title", "NO VIDEO RIGHT NOW", {0.6f, 0.33f, kTextZ}, 0.5f, palette::kBone,
       look);
  line(scene, notice, "terms", "try again in a moment", {0.55f, -0.42f, kTextZ}, 0.45f,
       menu_kit::kDim, look, 64, false);
  notice->set_active(false);
  g.shop.no_ad = notice;
}

// The rider's zone is still ahead: child 0 the zone, child 1 what to do, whose second line is
// left empty for child 0 to stand in.
void zone_notice(gw::Scene& scene, gw::GameObject* column, game::GAME& g,
                 const menu_kit::Look& look) {
  auto* notice = scene.create("no_zone", column);
  notice->transform().set_local_position({0, kUpperY, 0});
  constexpr float kLine = 0.78f;  // child 1's line; its empty second line is 0.4 of it up
  line(scene, notice, "zone", "<b>ZONE 1</b>", {0.5f, 0.4f * kLine - 0.05f, kTextZ}, 1.05f,
       palette::kLavaGlow, look);
  line(scene, notice, "terms", "achive\n\n<size=32>(current 0)</size>\n<b>+ADS</b>",
       {0.5f, -0.05f, kTextZ}, kLine, palette::kBone, look, 40, false);
  menu_kit::Parts lock;
  icons::padlock(lock, {-2.55f, 0.05f, -0.03f}, 1.6f, palette::kBone, palette::kInk);
  menu_kit::shapes(scene, "lock", notice, lock, look);
  card(scene, notice, "card", kCardW, 3.3f, alpha(palette::kBone, 0.35f), kCardLow, kCardHigh,
       look);
  notice->set_active(false);
  g.shop.no_zone = notice;
}

}  // namespace

void build_shop_info(gw::Scene& scene, gw::GameObject* column, game::GAME& g,
                     const menu_kit::Look& look) {
  specials_card(scene, column, g, look);
  g.shop.get_new_upgrade = earn_button(scene, column, "get_new_upgrade", "GET IT", look);
  g.shop.get_new_hero = earn_button(scene, column, "get_new_hero", "GET THIS RIDER", look);
  no_video_notice(scene, column, g, look);
  zone_notice(scene, column, g, look);
}

}  // namespace content
