// The shop panel's list and preview. The list's holder (`button_place`) moves only up and down,
// so the column it stands in carries the buttons' own x (-23.5 at rest) back to the column's
// middle; the column is scaled so that the window between the panel's header and its back strip
// shows about seven buttons. Buttons scrolled past either end pass under the header (opaque) and
// the back strip.
#include "content/menu_shop.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/kit.h"
#include "content/menu_icons.h"
#include "content/menu_shapes.h"
#include "content/palette.h"
#include "controller/game.h"
#include "layout/menu_pose.h"
#include "layout/view_edge.h"
#include "platform/meshes.h"

namespace content {

using gw::Color;
using gw::Vec3;
using menu_kit::alpha;
namespace shapes = menu_shapes;
namespace icons = menu_icons;

namespace {

// A list button, in list units (a skin stands 1.15 below the next).
constexpr float kButtonW = 3.0f, kButtonH = 1.0f, kCorner = 0.2f;
constexpr float kTouchH = 1.1f;
constexpr float kLabelX = -1.32f;      // the label's left edge
constexpr float kMarkerX = 1.2f;       // lock and in-use marks, on the right end
constexpr float kNameLine = 0.4f;      // the name's line; the zone line is 30/48 of it
constexpr int kLabelFont = 48;         // the zone line's <size=30> is relative to this
constexpr float kColumnRestX = 23.5f;  // brings a button at rest to the column's middle
constexpr float kListDepth = 0.2f;     // behind the header and the back strip, which cover it
// The header: covers the list scrolled past the top of its window.
constexpr float kHeaderDepth = -0.02f;
constexpr float kHeaderHeight = kShopHeaderHeight;  // just below the heading's rule
constexpr float kBackStripShare = 0.175f;           // of the window's height, as the panel's
const Color kStageLow{0.08f, 0.04f, 0.065f, 1}, kStageHigh{0.21f, 0.1f, 0.17f, 1};

// A line of `thickness` along the edge of a w x h box with rounded corners (for a rim around
// what is left to show through inside it).
std::shared_ptr<gw::Mesh> outline(float w, float h, float corner, float thickness, Color c) {
  auto mesh = std::make_shared<gw::Mesh>();
  mesh->name = "outline";
  const Vec3 n{0, 0, -1};
  constexpr int kCornerSteps = 6;
  auto add = [&](float x, float y) {
    mesh->vertices.push_back({{x, y, 0}, n, {x, y}, c});
    return static_cast<uint32_t>(mesh->vertices.size() - 1);
  };
  const float cx[4] = {w / 2 - corner, -w / 2 + corner, -w / 2 + corner, w / 2 - corner};
  const float cy[4] = {h / 2 - corner, h / 2 - corner, -h / 2 + corner, -h / 2 + corner};
  std::vector<uint32_t> inner, outer;
  for (int k = 0; k < 4; ++k) {
    for (int i = 0; i <= kCornerSteps; ++i) {
      const float a = (90.0f * k + 90.0f * i / kCornerSteps) * gw::kDeg2Rad;
      outer.push_back(add(cx[k] + corner * std::cos(a), cy[k] + corner * std::sin(a)));
      const float r = std::max(corner - thickness, 0.0f);
      inner.push_back(add(cx[k] + r * std::cos(a), cy[k] + r * std::sin(a)));
    }
  }
  for (size_t i = 0; i < outer.size(); ++i) {
    const size_t j = (i + 1) % outer.size();
    // Clockwise in x and y, so each triangle faces -z, toward the camera.
    mesh->indices.insert(mesh->indices.end(), {inner[i], outer[j], outer[i]});
    mesh->indices.insert(mesh->indices.end(), {inner[i], inner[j], outer[j]});
  }
  mesh->recompute_bounds();
  return mesh;
}

// The button's face: light at the top, darker below, so each tint the controller gives it
// reads as a lit plate of that colour.
std::shared_ptr<gw::Mesh> button_face() {
  return shapes::rounded_rect(kButtonW, kButtonH, kCorner, {0.58f, 0.58f, 0.6f, 1}, {1, 1, 1, 1});
}

// A check in a disc on the button's top right corner, where it stays clear of the lock (a new
// player's first rider is in use before it is earned), and a lava rim: the rider in use.
std::shared_ptr<gw::Mesh> in_use_mark() {
  menu_kit::Parts p;
  // The rim first: the disc draws over it.
  p.push_back(kit::part(
      outline(kButtonW + 0.12f, kButtonH + 0.12f, kCorner + 0.06f, 0.08f, palette::kLavaHot),
      {0, 0, -0.005f}, Color::white()));
  const Vec3 at{kButtonW / 2 - 0.08f, kButtonH / 2 - 0.12f, -0.03f};
  menu_kit::circle(p, at, 0.24f, palette::kLavaHot);
  menu_kit::circle(p, {at.x, at.y, at.z - 0.005f}, 0.19f, palette::kSignal);
  const Vec3 a{at.x - 0.09f, at.y + 0.0f, at.z - 0.01f}, b{at.x - 0.02f, at.y - 0.08f, a.z},
      c{at.x + 0.1f, at.y + 0.09f, a.z};
  menu_kit::stroke(p, a, b, 0.06f, palette::kInk);
  menu_kit::stroke(p, b, c, 0.06f, palette::kInk);
  return gw::meshes::merge(p);
}

std::shared_ptr<gw::Mesh> lock_mark() {
  menu_kit::Parts p;
  icons::padlock(p, {kMarkerX, 0.02f, -0.01f}, 0.5f, palette::kBone, palette::kInk);
  return gw::meshes::merge(p);
}

// The template the controller copies for every list button: child 0 the label, child 1 the lock
// mark, child 2 the in-use mark; its own face takes the tint.
gw::GameObject* button_template(gw::Scene& scene, const menu_kit::Look& look) {
  auto plate = kit::material("shop_button", gw::ShaderKind::Unlit, Color::white());
  auto* b = scene.create_template("shop_button");
  auto* face = b->add_component<gw::MeshRenderer>();
  face->mesh = button_face();
  face->shared_material = plate;
  // Rest colour of the riders without a zone: the dark plate every reached rider has.
  plate->set_tint_color({0.07f, 0.05f, 0.07f, 1});
  auto* label = menu_kit::text(scene, "label", b, "", {kLabelX, 0, -0.03f}, kNameLine,
                               palette::kBone, look, gw::TextAlign::Left);
  label->font_size = kLabelFont;
  label->character_size = kNameLine * 10 / (1.164f * kLabelFont);
  // The marks and the edge are blended: the in-use rim leaves the face inside it alone.
  auto* lock = kit::mesh_object(scene, "lock", b, lock_mark(), look.shapes);
  lock->get_component<gw::Renderer>()->set_enabled(false);
  auto* in_use = kit::mesh_object(scene, "in_use", b, in_use_mark(), look.shapes);
  in_use->get_component<gw::Renderer>()->set_enabled(false);
  // A faint light edge, whatever the tint.
  kit::mesh_object(scene, "edge", b,
                   outline(kButtonW, kButtonH, kCorner, 0.035f, alpha(palette::kBone, 0.4f)),
                   look.shapes, {0, 0, -0.01f});
  auto* box = b->add_component<gw::BoxCollider>();
  // A little taller than its face, nearly to the next button: a finger's reach on a wide window.
  box->size = {kButtonW, kTouchH, 0.02f};
  box->is_trigger = true;
  return b;
}

// The column of the list, against the left edge, and the holder the controller scrolls.
void list_column(gw::Scene& scene, gw::GameObject* panel, game::GAME& g) {
  auto* column = scene.create("shop_list", panel);
  pose(column, {-4.3f, 1.05f, kListDepth}, 2.3f, {-10.3f, 0.12f, kListDepth}, 1.32f);
  auto* frame = scene.create("list_frame", column);
  frame->transform().set_local_position({kColumnRestX, 0, 0});
  auto* place = scene.create("button_place", frame);
  g.shop.button_place = place;
}

// The shop's own backdrop, in front of the panel's see-through one: a dusk gradient that hides the
// track. Opaque and drawn before the ride, so the depth test turns away every pixel of the track
// behind it before its shading runs: the open shop costs less to draw than the title.
void stage_backdrop(gw::Scene& scene, gw::GameObject* panel) {
  auto mat = kit::material("shop_stage", gw::ShaderKind::Unlit, Color::white());
  mat->render_queue = -1;
  menu_kit::Parts p;
  menu_kit::shade(p, {0, 0, 0}, 60, 30, kStageLow, kStageHigh);
  menu_kit::rect(p, {0, 22.5f, 0}, 60, 15, kStageHigh);
  menu_kit::rect(p, {0, -22.5f, 0}, 60, 15, kStageLow);
  auto* stage = kit::mesh_object(scene, "stage", panel, gw::meshes::merge(p), mat, {0, 0, 0.4f});
  // Once the panel has slid in, the ride behind it is not drawn at all.
  stage->get_component<gw::MeshRenderer>()->hides_behind = true;
}

// Opaque, so that a list button scrolled under it is gone; the heading stands in front. The
// back strip's see-through red lies over a footer of the backdrop's own colour for the same
// reason.
void header(gw::Scene& scene, gw::GameObject* panel) {
  auto mat = kit::material("shop_header", gw::ShaderKind::Unlit, Color::white());
  menu_kit::Parts p;
  menu_kit::rect(p, {0, 2.5f - kHeaderHeight / 2, 0}, 60, 5 + kHeaderHeight, palette::kSky);
  auto* bar = kit::mesh_object(scene, "header", panel, gw::meshes::merge(p), mat);
  anchor(bar, {0, 0, kHeaderDepth}, 0, 1);
  menu_kit::Parts f;
  menu_kit::rect(f, {0, -6, 0}, 60, 12, kStageLow);
  auto* footer = kit::mesh_object(scene, "footer", panel, gw::meshes::merge(f), mat);
  anchor(footer, {0, 0, kHeaderDepth}, 0, -1 + 2 * kBackStripShare);
}

// The rider looked at stands on a turntable, tipped toward the camera so it is seen from a
// little above, as on the ride. Its front three quarters face the camera once its arrival spin
// is over.
void preview(gw::Scene& scene, gw::GameObject* panel, game::GAME& g) {
  auto* stage = scene.create("shop_preview", panel);
  // In front of the panel's plane by more than the rider's length, so no turn of it reaches back
  // into the backdrop.
  pose(stage, {3.15f, 2.0f, -4.0f}, 3.0f, {0.3f, -0.6f, -4.0f}, 2.5f);
  auto* tilt = scene.create("tilt", stage);
  tilt->transform().set_local_euler_angles({-22, 0, 0});
  // The turntable: a dark disc with a glowing rim, lit as the ride is.
  auto table = kit::material("shop_table", gw::ShaderKind::Lit, Color::white());
  menu_kit::Parts disc;
  disc.push_back(
      kit::part(gw::meshes::cylinder(1.0f, 0.08f, 40), {0, -0.05f, 0}, {0.2f, 0.13f, 0.16f, 1}));
  kit::mesh_object(scene, "table", tilt, gw::meshes::merge(disc), table);
  auto glow = kit::material("shop_table_glow", gw::ShaderKind::Unlit, palette::kLavaHot);
  kit::mesh_object(scene, "table_rim", tilt, gw::meshes::torus(1.0f, 0.03f, 40, 6), glow,
                   {0, -0.01f, 0});
  auto* place = scene.create("player_place", tilt);
  place->transform().set_local_euler_angles({0, 215, 0});
  g.shop.player_place = place;
}

}  // namespace

void build_shop_content(gw::Scene& scene, gw::GameObject* panel, game::GAME& g,
                        const menu_kit::Look& look) {
  g.shop.button = button_template(scene, look);
  g.shop.spec_buttons.assign(2, gw::ObjRef());  // one more heart slot, and the mega bomb
  stage_backdrop(scene, panel);
  list_column(scene, panel, g);
  header(scene, panel);
  preview(scene, panel, g);
  auto* column = scene.create("shop_info", panel);
  pose(column, {4.1f, -4.6f, 0}, 0.88f, {9.7f, 0.2f, 0}, 0.92f);
  build_shop_info(scene, column, g, look);
}

}  // namespace content
