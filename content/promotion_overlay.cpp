// The sequel's promotion overlay: over a veil that dims the ride, a loading wheel turns until the
// picture grows in, framed, titled, with a button to the sequel's store page below it and a
// close button on its corner. It stands in front of the menus, on the menu holder, so it fits
// the window as they do; on a phone it stands larger than on a wide screen.
#include <algorithm>
#include <cmath>
#include <vector>

#include "content/clips.h"
#include "content/kit.h"
#include "content/menu_shapes.h"
#include "content/menus.h"
#include "content/palette.h"
#include "content/promo_picture.h"
#include "controller/game.h"
#include "layout/menu_pose.h"
#include "platform/animation.h"
#include "platform/meshes.h"

namespace content {

using gw::Color;
using gw::Vec3;
namespace shapes = menu_shapes;

namespace {

constexpr float kOverlayPlane = 1.9f;  // menu-local z: just in front of the panels' plane
constexpr float kPictureHeight = 8.6f;
constexpr float kPictureWidth = kPictureHeight * kPromoPictureAspect;

const Color kFrame{0.98f, 0.72f, 0.2f, 1};
const Color kButtonTop{1.0f, 0.55f, 0.16f, 1};
const Color kButtonBottom{0.86f, 0.25f, 0.08f, 1};

// Content grows from nothing once the splash screen is gone, overshoots a little and settles.
gw::FloatCurve growth_curve() {
  return gw::FloatCurve(
      {{-0.5f, 0, 0, 0}, {0.4f, 0, 0, 4.0f}, {0.8f, 1.08f, 0, 0}, {1.0f, 1.0f, 0, 0}});
}

gw::GameObject* loading_wheel(gw::Scene& scene, gw::GameObject* parent,
                              const shapes::Materials& m) {
  auto* loading = scene.create("loading", parent);
  auto* wheel = scene.create("wheel", loading);
  std::vector<gw::meshes::MeshPart> dots;
  for (int i = 0; i < 10; ++i) {
    Color c = palette::kBone;
    c.a = 0.15f + 0.85f * static_cast<float>(i) / 9;
    float a = -2 * gw::kPi * static_cast<float>(i) / 10;
    dots.push_back(kit::part(shapes::disc(0.16f + 0.02f * static_cast<float>(i), c, 16),
                             {std::cos(a), std::sin(a), 0}, Color::white()));
  }
  shapes::shape(scene, wheel, m, "dots", gw::meshes::merge(dots), {}, true);
  auto* spin = wheel->add_component<gw::Animator>();
  gw::AnimClip clip;
  clip.name = "spin";
  clip.length = 1.0f;
  clip.loop = true;
  clip.tracks.push_back({"", gw::AnimProperty::EulerZ, gw::FloatCurve::linear(0, 360, 1, 0)});
  clips::add(*spin, clip);
  spin->default_clip = "spin";
  shapes::label(scene, loading, m, "caption", "LOADING", {0, -1.8f, 0}, 48, 0.55f, palette::kBone);
  return loading;
}

// A button: its plate and its caption, with a collider the size of the plate (or `reach` when
// that is larger, so a small mark still takes a fingertip).
gw::GameObject* button(gw::Scene& scene, gw::GameObject* parent, const std::string& name, Vec3 pos,
                       float w, float h, float reach) {
  auto* b = scene.create(name, parent);
  b->transform().set_local_position(pos);
  auto* box = b->add_component<gw::BoxCollider>();
  box->size = {std::max(w, reach), std::max(h, reach), 0.4f};
  return b;
}

}  // namespace

void build_promotion_overlay(gw::Engine& engine, const MenuRoot& root, game::GAME& g) {
  gw::Scene& scene = engine.scene();
  shapes::Materials m = shapes::materials();
  auto* overlay = scene.create("btn_gw2_promo", root.holder);
  overlay->transform().set_local_position({0, 0, kOverlayPlane});
  // Wider and taller than any window's view of the menus.
  Color dim = palette::kSky;
  dim.a = 0.82f;
  shapes::shape(scene, overlay, m, "veil", shapes::rounded_rect(80, 80, 0, dim), {0, 0, 0.3f},
                true);
  g.btn_gw2_promo = overlay;
  g.btn_gw2_loading = loading_wheel(scene, overlay, m);

  auto* content = scene.create("content", overlay);
  g.btn_gw2_promo_content = content;
  g.promo_show = growth_curve();
  auto* card = scene.create("card", content);
  pose(card, {0, 0, 0}, 1.7f, {0, 0.2f, 0}, 1.35f);

  // The picture in a golden frame with a dark outer rim.
  const float frame = 0.22f;
  shapes::shape(
      scene, card, m, "frame",
      gw::meshes::merge(
          {kit::part(shapes::rounded_rect(kPictureWidth + 2 * frame + 0.16f,
                                          kPictureHeight + 2 * frame + 0.16f, 0.5f, palette::kInk),
                     {0, 0, 0.02f}, Color::white()),
           kit::part(shapes::rounded_rect(kPictureWidth + 2 * frame, kPictureHeight + 2 * frame,
                                          0.4f, kButtonBottom, kFrame),
                     {0, 0, 0.01f}, Color::white())}));
  g.promoMAT = kit::material("promoMAT", gw::ShaderKind::Unlit, Color::white());
  kit::mesh_object(scene, "picture", card, gw::meshes::quad(kPictureWidth, kPictureHeight),
                   g.promoMAT);
  const float top = kPictureHeight / 2;
  shapes::label(scene, card, m, "title_shadow", "GRIMWHEEL 2", {0.05f, top - 0.8f, -0.02f}, 96,
                0.8f, palette::kInk);
  shapes::label(scene, card, m, "title", "GRIMWHEEL 2", {0, top - 0.75f, -0.03f}, 96, 0.8f,
                palette::kSignal);
  shapes::label(scene, card, m, "subtitle", "THE RIDE GOES ON", {0, top - 1.45f, -0.03f}, 48, 0.42f,
                palette::kBone);
  shapes::label(scene, card, m, "tagline", "<b>NEW</b> LAVA, <b>NEW</b> BOSSES",
                {0, -top + 1.9f, -0.03f}, 48, 0.42f, palette::kBone, false);

  // Below the picture, overlapping its frame: the way to the sequel's store page.
  auto* get = button(scene, card, "btn_gw2_promo_game", {0, -top - 0.2f, -0.08f}, 5.4f, 1.6f, 0);
  shapes::shape(
      scene, get, m, "plate",
      shapes::framed_plate(5.4f, 1.6f, 0.8f, 0.12f, palette::kInk, kButtonBottom, kButtonTop));
  shapes::shape(scene, get, m, "mark", shapes::play_mark(0.7f, palette::kBone),
                {-1.95f, 0, -0.02f});
  shapes::label(scene, get, m, "caption", "GET IT NOW", {0.45f, 0, -0.02f}, 64, 0.58f,
                palette::kBone);
  g.btns.btn_gw2_promo_game = get;

  // On the picture's top right corner: closes the overlay.
  auto* close = button(scene, card, "btn_gw2_promo_close",
                       {kPictureWidth / 2 + 0.2f, top + 0.2f, -0.08f}, 1.3f, 1.3f, 1.7f);
  shapes::shape(
      scene, close, m, "plate",
      gw::meshes::merge(
          {kit::part(shapes::disc(0.68f, palette::kInk), {0, 0, 0}, Color::white()),
           kit::part(shapes::disc(0.56f, palette::kAlarm), {0, 0, -0.01f}, Color::white()),
           kit::part(shapes::cross(0.62f, 0.16f, palette::kBone), {0, 0, -0.02f},
                     Color::white())}));
  g.btns.btn_gw2_promo_close = close;
}

}  // namespace content
