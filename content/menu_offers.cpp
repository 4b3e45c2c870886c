// The game-over screen's cards and offers. The screenshot card is a print with a white border
// that the controller flies in and enlarges; it is turned half round about its vertical, so it
// is built facing away and shows its face once turned. The share button waits beside the
// enlarged card; the rate-me button pops up on the lower panel; the checkpoint offer slides in
// on the right; the extra-life offer stands alone in the middle (the menu is hidden while it is
// open), a heart over a button with a video mark.
#include "content/menu_offers.h"

#include <vector>

#include "content/clips.h"
#include "content/kit.h"
#include "content/menu_kit.h"
#include "content/palette.h"
#include "content/widget_kit.h"
#include "controller/game.h"
#include "core/photo_rig.h"
#include "layout/menu_pose.h"
#include "platform/animation.h"
#include "platform/meshes.h"

namespace content {

using gw::Color;
using gw::Vec3;
namespace shapes = menu_shapes;
using gw::meshes::MeshPart;

namespace {

const Color kButtonLow{0.86f, 0.25f, 0.08f, 1};
const Color kButtonHigh{1.0f, 0.55f, 0.16f, 1};
const Color kTealLow{0.1f, 0.32f, 0.38f, 1};
const Color kTealHigh{0.2f, 0.52f, 0.6f, 1};

// The card's print, in its own units: the controller scales it by 5.5 small and 15 enlarged.
constexpr float kPrintWidth = 0.42f, kPrintHeight = 0.47f, kPhoto = 0.36f;
constexpr float kPhotoRaise = 0.025f;  // a wider border below the photo, as on a print
// On a phone the card stands in a place of its own, larger: the enlarged photo fills more of the
// narrow screen, near its middle, and the small card still stays inside its left edge. The place
// is shifted so that the enlarged card's spot (one unit left of the middle) comes to the middle,
// and a little further right for the small card's sake.
constexpr float kPhoneCard = 1.45f;
const Vec3 kPhoneCardPlace{kPhoneCard + 0.3f, 0.5f, 0};

gw::BoxCollider* collider(gw::GameObject* obj, float w, float h, Vec3 centre = {},
                          float depth = 0.2f) {
  auto* box = obj->add_component<gw::BoxCollider>();
  box->size = {w, h, depth};
  box->center = centre;
  return box;
}

std::shared_ptr<gw::Mesh> photo_quad() {
  auto quad = kit::quad_facing_z(kPhoto, kPhoto);
  // Seen from its back, as the turned card shows it: mirror the picture so it reads right.
  for (auto& v : quad->vertices) v.uv.x = 1 - v.uv.x;
  ++quad->version;
  return quad;
}

void screenshot_card(gw::Scene& scene, const MenuRoot& root, game::GAME& g,
                     const shapes::Materials& m) {
  auto* place = scene.create("card_place", root.menu);
  pose(place, kPhoneCardPlace, kPhoneCard, {0, 0, 0}, 1.0f);
  auto* card = scene.create("FB_shot", place);
  kit::place(card, {-4.54f, 0.2f, -0.64f}, {0, 180, 15}, Vec3{5.5f, 5.5f, 5.5f});
  // Built facing away (+z): turned by the card's half turn, it faces the camera.
  const Vec3 away{0, 180, 0};
  shapes::shape(
      scene, card, m, "print",
      gw::meshes::merge({kit::part(shapes::rounded_rect(kPrintWidth + 0.02f, kPrintHeight + 0.02f,
                                                        0.02f, palette::kInk),
                                   {0, 0, -0.002f}, Color::white(), away),
                         kit::part(shapes::rounded_rect(kPrintWidth, kPrintHeight, 0.015f,
                                                        palette::kBone, Color::white()),
                                   {0, 0, 0}, Color::white(), away)}));
  std::shared_ptr<gw::Texture> photo = g.photo_rig ? g.photo_rig->RT : nullptr;
  kit::mesh_object(scene, "photo", card, photo_quad(),
                   kit::material("photo_card", gw::ShaderKind::Unlit, Color::white(), photo),
                   {0, kPhotoRaise, 0.003f});
  collider(card, kPrintWidth, kPrintHeight, {}, 0.01f);  // thin: the card is scaled up to 15
  card->set_active(false);                               // until a photo is taken in the run
  g.FB_shot = card;
}

std::shared_ptr<gw::Mesh> share_mark(float size, Color c) {
  // Three linked dots, the usual sign for passing something on.
  const Vec3 a{size * 0.3f, size * 0.32f, 0}, b{-size * 0.3f, 0, 0},
      d{size * 0.3f, -size * 0.32f, 0};
  auto bar = shapes::rounded_rect(size * 0.68f, size * 0.09f, size * 0.045f, c);
  return gw::meshes::merge({kit::part(shapes::disc(size * 0.16f, c), a, Color::white()),
                            kit::part(shapes::disc(size * 0.16f, c), b, Color::white()),
                            kit::part(shapes::disc(size * 0.16f, c), d, Color::white()),
                            kit::part(bar, (a + b) * 0.5f, Color::white(), {0, 0, 28}),
                            kit::part(bar, (b + d) * 0.5f, Color::white(), {0, 0, -28})});
}

void share_button(gw::Scene& scene, const MenuRoot& root, game::GAME& g,
                  const shapes::Materials& m) {
  // Below the enlarged card on a phone, beside it on a wide window.
  auto* place = scene.create("share_place", root.menu);
  pose(place, {0, -6.6f, 0.5f}, 1.0f, {5.4f, -3.15f, 0.5f}, 1.0f);
  auto* share = scene.create("FB_share", place);
  shapes::shape(scene, share, m, "plate",
                shapes::framed_plate(4.4f, 1.6f, 0.8f, 0.12f, palette::kInk, kTealLow, kTealHigh));
  shapes::shape(scene, share, m, "mark", share_mark(0.9f, palette::kBone), {-1.35f, 0, -0.02f});
  shapes::label(scene, share, m, "caption", "SHARE", {0.4f, 0, -0.02f}, 64, 0.7f, palette::kBone);
  collider(share, 4.4f, 1.6f);
  widget_kit::ease_back_position(share);
  share->set_active(false);  // shown with the enlarged card
  g.FB_share = share;
}

// A clip that holds the button's scale at `scale` and its height at `y`, or pops it up.
gw::AnimClip hold(const std::string& name, float scale, float y) {
  gw::AnimClip c;
  c.name = name;
  c.length = 0.05f;
  c.loop = false;
  for (auto axis : {gw::AnimProperty::ScaleX, gw::AnimProperty::ScaleY, gw::AnimProperty::ScaleZ})
    c.tracks.push_back({"button", axis, gw::FloatCurve::constant(scale)});
  c.tracks.push_back({"button", gw::AnimProperty::PositionY, gw::FloatCurve::constant(y)});
  return c;
}
gw::AnimClip pop_up() {
  gw::AnimClip c = hold("Take 001", 1, 0);
  c.length = 0.45f;
  gw::FloatCurve grow({{0, 0, 0, 8}, {0.25f, 1.18f, 0, 0}, {0.45f, 1, 0, 0}});
  for (int i = 0; i < 3; ++i) c.tracks[i].curve = grow;
  return c;
}

void rate_me_button(gw::Scene& scene, game::GAME& g, const shapes::Materials& m) {
  auto* place = scene.create("rate_place", g.menu2.get());
  pose(place, {0, -9.9f, 0}, 1.0f, {0, -4.0f, 0}, 0.9f);
  auto* rate = scene.create("btn_rateme", place);
  auto* button = scene.create("button", rate);
  std::vector<MeshPart> parts = {kit::part(
      shapes::framed_plate(7.0f, 2.0f, 1.0f, 0.12f, palette::kInk, kButtonLow, kButtonHigh),
      {0, 0, 0}, Color::white())};
  for (int i = 0; i < 5; ++i)
    parts.push_back(kit::part(shapes::star(0.3f, 0.13f, 5, palette::kSignal),
                              {1.0f + 0.62f * static_cast<float>(i - 2), -0.45f, -0.02f},
                              Color::white()));
  shapes::shape(scene, button, m, "plate", gw::meshes::merge(parts));
  shapes::label(scene, button, m, "caption", "ENJOYING THE RIDE?", {0.0f, 0.42f, -0.02f}, 48, 0.55f,
                palette::kBone);
  shapes::label(scene, button, m, "rate", "RATE US", {-2.05f, -0.45f, -0.02f}, 48, 0.55f,
                palette::kBone);
  collider(button, 7.0f, 2.0f);
  auto* anim = rate->add_component<gw::Animator>();
  // "none": tucked away and hidden; "Take 001": pops up in place.
  clips::add(*anim, hold("none", 0.001f, -40));
  clips::add(*anim, pop_up());
  anim->default_clip = "none";
  kit::place(button, {0, -40, 0}, {}, Vec3{0.001f, 0.001f, 0.001f});
  g.btns.btn_rateme = rate;
}

void checkpoint_offer(gw::Scene& scene, const MenuRoot& root, game::GAME& g,
                      const shapes::Materials& m) {
  auto* offer = scene.create("btn_checkpoint", root.menu);
  offer->transform().set_local_position({60, 0.9f, 0.46f});
  // The plate stands a little above the point the controller places, clear of the middle of
  // the screen's right half.
  const Vec3 raise{0, 0.35f, 0};
  std::vector<MeshPart> parts = {
      kit::part(shapes::framed_plate(4.9f, 2.3f, 0.5f, 0.12f, palette::kSignal, shapes::kPlateLow,
                                     shapes::kPlateHigh),
                raise, Color::white())};
  // A little checkpoint flag on the plate's left.
  parts.push_back(kit::part(shapes::rounded_rect(0.07f, 1.0f, 0.03f, palette::kBone),
                            raise + Vec3{-1.95f, 0.05f, -0.02f}, Color::white()));
  parts.push_back(kit::part(shapes::rounded_rect(0.55f, 0.38f, 0.04f, palette::kSignal),
                            raise + Vec3{-1.65f, 0.36f, -0.02f}, Color::white()));
  shapes::shape(scene, offer, m, "plate", gw::meshes::merge(parts));
  // The controller writes these two: a title of two lines and the offer's terms.
  shapes::label(scene, offer, m, "title", "Make a \n<b>CHECKPOINT?</b>",
                raise + Vec3{0.25f, 0.3f, -0.02f}, 48, 0.5f, palette::kBone, false);
  shapes::label(scene, offer, m, "terms", "watch an ad", raise + Vec3{0.25f, -0.72f, -0.02f}, 40,
                0.4f, palette::kSignal, false);
  collider(offer, 4.9f, 2.3f, raise);
  g.btns.btn_checkpoint = offer;
}

void life_offer(gw::Scene& scene, const MenuRoot& root, game::GAME& g, const shapes::Materials& m) {
  auto* offer = scene.create("life4late_GO", root.holder);
  pose(offer, {0, 0.6f, 1.9f}, 1.35f, {0, 0, 1.9f}, 1.35f);
  // First: the button, which slides back into place.
  auto* button = scene.create("button", offer);
  button->transform().set_local_position({0, -1.5f, 0});
  std::vector<MeshPart> parts = {kit::part(
      shapes::framed_plate(9.6f, 3.0f, 0.9f, 0.14f, palette::kSignal, kButtonLow, kButtonHigh),
      {0, 0, 0}, Color::white())};
  parts.push_back(
      kit::part(shapes::disc(0.95f, palette::kInk), {-3.4f, 0, -0.03f}, Color::white()));
  parts.push_back(kit::part(shapes::video_mark(1.2f, palette::kBone, palette::kInk),
                            {-3.4f, 0, -0.05f}, Color::white()));
  shapes::shape(scene, button, m, "plate", gw::meshes::merge(parts));
  shapes::label(scene, button, m, "caption", "ONE MORE LIFE?", {0.8f, 0.42f, -0.02f}, 64, 0.8f,
                palette::kBone);
  shapes::label(scene, button, m, "terms", "watch a video, ride on", {0.8f, -0.62f, -0.02f}, 48,
                0.5f, palette::kInk, false);
  collider(button, 9.6f, 3.0f);
  widget_kit::ease_back_position(button);
  // Second: the heart, which grows back to its size.
  auto* heart = scene.create("heart", offer);
  heart->transform().set_local_position({0, 2.3f, 0});
  Color ray = palette::kHeart;
  ray.a = 0.5f;
  Color ray2 = palette::kSignal;
  ray2.a = 0.35f;
  shapes::shape(scene, heart, m, "rays", shapes::sunburst(0.9f, 3.2f, 16, ray, ray2), {0, 0, 0.05f},
                true);
  shapes::shape(
      scene, heart, m, "heart",
      gw::meshes::merge(
          {kit::part(kit::flat_heart(2.9f, palette::kInk), {0, 0, 0}, Color::white()),
           kit::part(kit::flat_heart(2.5f, palette::kHeart), {0, 0.04f, -0.01f}, Color::white())}));
  shapes::label(scene, heart, m, "plus", "+1", {0, 0.15f, -0.03f}, 72, 0.95f, palette::kBone);
  widget_kit::ease_back_scale(heart);
  // Third: what any other tap does.
  shapes::label(scene, offer, m, "hint", "tap anywhere else to end the run", {0, -3.65f, 0}, 40,
                0.5f, palette::kBone, false);
  // On a dark plate of its own: the track under it is bright.
  shapes::shape(scene, offer, m, "hint_plate",
                shapes::rounded_rect(8.6f, 0.9f, 0.45f, menu_kit::alpha(palette::kSky, 0.65f)),
                {0, -3.65f, 0.02f}, true);
  offer->set_active(false);
  g.life4late_GO = offer;
}

}  // namespace

void build_game_over_offers(gw::Scene& scene, const MenuRoot& root, game::GAME& g,
                            const shapes::Materials& m) {
  screenshot_card(scene, root, g, m);
  share_button(scene, root, g, m);
  rate_me_button(scene, g, m);
  checkpoint_offer(scene, root, g, m);
  life_offer(scene, root, g, m);
  build_offer_feedback(scene, root, g, m);
}

}  // namespace content
