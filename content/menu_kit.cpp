/*
 * Turns flat shapes and text into menu objects. The shape functions append coloured parts to a
 * caller's list, and shapes() merges that list into one mesh drawn with the look's shape material.
 * Colours travel in the parts, so differently coloured shapes can share that material. A button is
 * such an object, or a bare one, with a trigger collider added. Layers within a panel are set by
 * small steps in z, the smaller z being nearer the camera.
 */
#include "content/menu_kit.h"

#include <algorithm>
#include <cmath>

#include "content/kit.h"
#include "content/menus.h"
#include "content/palette.h"

namespace content::menu_kit {

using gw::Color;
using gw::Vec2;
using gw::Vec3;

namespace {

// DejaVu Sans lines are 1.164 of the font's pixel size apart.
constexpr float kLineOfFont = 1.164f;
constexpr int kFontPixels = 64;  // sharp enough on a 1080x1920 phone

// The tint is white because these meshes are already built in their own colours.
gw::meshes::MeshPart placed(std::shared_ptr<gw::Mesh> mesh, Vec3 at, float turn = 0) {
  return kit::part(std::move(mesh), at, Color::white(), {0, 0, turn});
}

}  // namespace

const Color kPlateFill = alpha(palette::kCrust, 0.92f);
const Color kPlateRim = palette::kLavaHot;
const Color kIcon = palette::kBone;
const Color kIconOff = {0.55f, 0.5f, 0.5f, 1};
const Color kLabel = palette::kBone;
const Color kDim = alpha(palette::kBone, 0.7f);

void plate(Parts& p, Vec3 at, float radius) {
  circle(p, at, radius, kPlateFill);
  ring(p, {at.x, at.y, at.z - 0.005f}, radius - 0.04f, 0.08f, kPlateRim);
}

void badge(Parts& p, Vec3 at, float w, float h) {
  round_rect(p, at, w, h, 0.3f, kPlateRim);
  // The fill is nearer by 0.005 and 0.16 smaller each way, so 0.08 of the rim shows on every side:
  // a 2 x 1 badge gets a 1.84 x 0.84 fill.
  round_rect(p, {at.x, at.y, at.z - 0.005f}, w - 0.16f, h - 0.16f, 0.24f, kPlateFill);
}

Look make_look(const std::string& name) {
  Look look;
  look.shapes = kit::transparent(name + "_shapes", gw::ShaderKind::Unlit, Color::white());
  look.text = kit::transparent(name + "_text", gw::ShaderKind::Text, Color::white());
  look.shapes->render_queue = look.text->render_queue = kMenuRenderQueue;
  return look;
}

std::shared_ptr<gw::Mesh> disc(float radius, Color c, int segments) {
  std::vector<Vec2> pts;
  for (int i = 0; i < segments; ++i) {
    // The points run counterclockwise from +x, and the first is not repeated at the end.
    float a = 2 * gw::kPi * i / segments;
    pts.push_back({radius * std::cos(a), radius * std::sin(a)});
  }
  return fan(pts, c);
}

std::shared_ptr<gw::Mesh> polygon(const std::vector<Vec2>& convex, Color c) {
  return fan(convex, c);
}

void rect(Parts& p, Vec3 at, float w, float h, Color c, float turn_degrees) {
  p.push_back(kit::part(gw::meshes::quad(1, 1), at, c, {0, 0, turn_degrees}, {w, h, 1}));
}

void round_rect(Parts& p, Vec3 at, float w, float h, float corner, Color c) {
  p.push_back(placed(rounded_box(w, h, corner, c), at));
}

// Small shapes take fewer segments: panels that merge into one batch stay under its vertex limit.
void circle(Parts& p, Vec3 at, float radius, Color c) {
  // A radius of 0.5 gives 24 segments; 0.09 would give 4 and is raised to 12.
  p.push_back(placed(disc(radius, c, std::clamp(int(radius * 48), 12, 32)), at));
}

void ring(Parts& p, Vec3 at, float radius, float thickness, Color c) {
  p.push_back(
      placed(kit::flat_ring(radius, thickness, std::clamp(int(radius * 40), 16, 40), c), at));
}

void shade(Parts& p, Vec3 at, float w, float h, Color bottom, Color top) {
  auto m = fan({{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}}, top);
  // Relies on the two lower corners being first in the list above; reordering them would move the
  // gradient.
  m->vertices[0].color = m->vertices[1].color = bottom;
  p.push_back(placed(std::move(m), at));
}

void stroke(Parts& p, Vec3 a, Vec3 b, float width, Color c) {
  // Length and turn use x and y only, while z is averaged. From (0, 0) to (3, 4) gives a 5 long
  // bar turned about 53 degrees, centred on (1.5, 2). Equal ends give zero length.
  Vec3 d = b - a;
  float len = std::sqrt(d.x * d.x + d.y * d.y);
  float turn = std::atan2(d.y, d.x) / gw::kDeg2Rad;
  rect(p, (a + b) * 0.5f, len, width, c, turn);
}

gw::GameObject* shapes(gw::Scene& scene, const std::string& name, gw::GameObject* parent,
                       const Parts& parts, const Look& look, Vec3 at) {
  return kit::mesh_object(scene, name, parent, gw::meshes::merge(parts), look.shapes, at);
}

gw::TextMesh* text(gw::Scene& scene, const std::string& name, gw::GameObject* parent,
                   const std::string& text, Vec3 at, float line_height, Color color,
                   const Look& look, gw::TextAlign align) {
  auto* obj = scene.create(name, parent);
  obj->transform().set_local_position(at);
  auto* t = obj->add_component<gw::TextMesh>();
  t->text = text;
  t->font_size = kFontPixels;
  // Dividing by the font's line height in pixels (1.164 * 64, about 74.5) keeps the spacing at
  // line_height if kFontPixels changes.
  t->character_size = line_height * 10 / (kLineOfFont * kFontPixels);
  t->bold = true;
  t->color = color;
  t->alignment = align;
  t->shared_material = look.text;
  return t;
}

gw::GameObject* button(gw::Scene& scene, const std::string& name, gw::GameObject* parent, Vec3 at,
                       float w, float h, const Parts& face, const Look& look) {
  gw::GameObject* b =
      face.empty() ? scene.create(name, parent) : shapes(scene, name, parent, face, look, at);
  // Needed for the faceless button, which was created without a position.
  b->transform().set_local_position(at);
  auto* box = b->add_component<gw::BoxCollider>();
  box->size = {w, h, 0.2f};
  box->is_trigger = true;  // nothing lands on a menu
  return b;
}

}  // namespace content::menu_kit
