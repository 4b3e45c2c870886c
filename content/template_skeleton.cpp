// The skeletons on the track and what scoring shows: the skeleton with its eight looks, its
// flag and shadow, the bursts of a kill and of a collected rider, the score display with its
// flash, and the rising "+N" label.
#include <algorithm>
#include <cmath>

#include "content/kit.h"
#include "content/palette.h"
#include "content/scene_build.h"
#include "effects/burst.h"
#include "enemies/boss_score.h"
#include "layout/face_camera.h"

namespace content {

using gw::Color;
using gw::ShaderKind;
using gw::Vec3;
namespace meshes = gw::meshes;

namespace {

constexpr int kCell = 64;               // pixels per look, square
constexpr int kColumns = 4, kRows = 2;  // the atlas of eight looks
constexpr float kSpriteSize = 1.1f;     // world size of one look
constexpr float kStandHeight = 0.55f;   // the skeleton's origin above the ground
constexpr float kLean = 22;             // the sprite leans back toward the high camera
constexpr float kViewYaw = -45;         // the camera's yaw relative to the rig's

// Paints into one cell of the atlas, in cell pixels with y up from the feet.
class CellPainter {
 public:
  CellPainter(gw::Texture& t, int column, int row) : t_(t), x0_(column * kCell), y0_(row * kCell) {}
  void dot(float cx, float cy, float r, Color c) {
    for (int y = int(cy - r) - 1; y <= int(cy + r) + 1; ++y)
      for (int x = int(cx - r) - 1; x <= int(cx + r) + 1; ++x)
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) put(x, y, c);
  }
  // A bone from (ax, ay) to (bx, by), `r` thick on each side.
  void bone(float ax, float ay, float bx, float by, float r, Color c) {
    const float steps = std::max(std::fabs(bx - ax), std::fabs(by - ay)) * 2 + 1;
    for (int i = 0; i <= int(steps); ++i) {
      float k = i / steps;
      dot(ax + (bx - ax) * k, ay + (by - ay) * k, r, c);
    }
  }
  void box(int x_from, int y_from, int x_to, int y_to, Color c) {
    for (int y = y_from; y <= y_to; ++y)
      for (int x = x_from; x <= x_to; ++x) put(x, y, c);
  }

 private:
  void put(int x, int y, Color c) {
    if (x < 1 || y < 1 || x >= kCell - 1 || y >= kCell - 1) return;  // keep a clear border
    t_.set_pixel(x0_ + x, y0_ + y, c);
  }
  gw::Texture& t_;
  int x0_, y0_;
};

// The eight looks: bone shade, eye glow and what each wears.
enum class Headwear { None, Horns, Helmet, Crown };
struct Look {
  Color bone, eyes;
  Headwear hat;
  bool arms_up;
};

void paint_skeleton(CellPainter& p, const Look& k) {
  const Color dark = palette::kInk;
  // Outline first, a little thicker, then the bones over it.
  for (int pass = 0; pass < 2; ++pass) {
    const float grow = pass == 0 ? 1.2f : 0;
    const Color c = pass == 0 ? dark : k.bone;
    p.bone(27, 4, 29, 20, 1.6f + grow, c);  // legs
    p.bone(37, 4, 35, 20, 1.6f + grow, c);
    p.dot(26, 4, 2.2f + grow, c);  // feet
    p.dot(38, 4, 2.2f + grow, c);
    p.bone(27, 21, 37, 21, 2.0f + grow, c);  // pelvis
    p.bone(32, 21, 32, 40, 1.3f + grow, c);  // spine
    for (int r = 0; r < 4; ++r)              // ribs
      p.bone(25.5f + r, 27 + r * 3.5f, 38.5f - r, 27 + r * 3.5f, 1.0f + grow, c);
    p.bone(24, 40, 40, 40, 1.4f + grow, c);  // shoulders
    if (k.arms_up) {
      p.bone(24, 40, 17, 50, 1.3f + grow, c);
      p.bone(40, 40, 47, 50, 1.3f + grow, c);
    } else {
      p.bone(24, 40, 19, 27, 1.3f + grow, c);
      p.bone(40, 40, 45, 27, 1.3f + grow, c);
    }
    p.dot(32, 49, 7.5f + grow, c);  // skull
    p.box(28, 41, 36, 44, c);       // jaw
  }
  p.dot(29, 50, 2.2f, dark);  // sockets, with their glow
  p.dot(35, 50, 2.2f, dark);
  p.dot(29, 50, 1.0f, k.eyes);
  p.dot(35, 50, 1.0f, k.eyes);
  p.box(31, 46, 33, 47, dark);                                  // nose
  for (int x = 29; x <= 35; x += 2) p.box(x, 42, x, 44, dark);  // teeth
  switch (k.hat) {
    case Headwear::Horns:
      p.bone(26, 54, 21, 61, 1.4f, k.eyes);
      p.bone(38, 54, 43, 61, 1.4f, k.eyes);
      break;
    case Headwear::Helmet:
      p.box(23, 53, 41, 56, {0.45f, 0.45f, 0.5f, 1});
      p.box(31, 57, 33, 61, {0.8f, 0.15f, 0.15f, 1});
      break;
    case Headwear::Crown:
      p.box(26, 55, 38, 57, palette::kSignal);
      for (int x = 26; x <= 38; x += 4) p.box(x, 58, x + 1, 61, palette::kSignal);
      break;
    case Headwear::None:
      break;
  }
}

std::shared_ptr<gw::Texture> skeleton_atlas() {
  auto t = gw::Texture::make("skelet_atlas", kCell * kColumns, kCell * kRows);
  for (int y = 0; y < t->height; ++y)
    for (int x = 0; x < t->width; ++x) t->set_pixel(x, y, {0, 0, 0, 0});
  const Color ivory = palette::kBone, ash{0.72f, 0.72f, 0.7f, 1}, moss{0.78f, 0.86f, 0.62f, 1},
              rose{0.95f, 0.78f, 0.74f, 1};
  const Color ember = palette::kLavaHot, ghost{0.4f, 0.95f, 1.0f, 1}, venom{0.6f, 1.0f, 0.2f, 1};
  const Look looks[kColumns * kRows] = {
      {ivory, ember, Headwear::None, true},  {ash, ghost, Headwear::Helmet, false},
      {moss, venom, Headwear::Horns, true},  {rose, ember, Headwear::Crown, false},
      {ash, ember, Headwear::Horns, false},  {ivory, ghost, Headwear::Crown, true},
      {rose, venom, Headwear::Helmet, true}, {moss, ember, Headwear::None, false},
  };
  for (int i = 0; i < kColumns * kRows; ++i) {
    CellPainter p(*t, i % kColumns, i / kColumns);
    paint_skeleton(p, looks[i]);
  }
  t->repeat = false;
  return t;
}

// Bold diagonal stripes that tile along the cloth: scrolled, they ripple like a flag in wind.
std::shared_ptr<gw::Texture> flag_cloth() {
  auto t = gw::Texture::make("skelet_flag", 32, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 32; ++x) {
      bool stripe = ((x + y) / 8) % 2 == 0;
      t->set_pixel(x, y, stripe ? palette::kAlarm : palette::kBone);
    }
  return t;
}

gw::GameObject* burst_template(gw::Scene& scene, const std::string& name, Color c, int count,
                               float speed) {
  auto* obj = scene.create_template(name);
  auto* em = kit::emitter(
      obj, kit::material(name, ShaderKind::Particle, Color::white(), gw::textures::soft_spot(32)));
  em->emission_rate = 0;
  em->lifetime = 0.8f;
  em->start_speed = speed;
  em->speed_spread = 0.8f;
  em->start_size = 0.16f;
  em->end_size_factor = 0.3f;
  em->start_color = c;
  em->gravity = 1.2f;
  em->cone_angle = 70;
  em->sphere_radius = 0.2f;
  em->max_particles = count;
  auto* b = obj->add_component<burst>();
  b->count = count;
  b->linger = 1.2f;
  return obj;
}

}  // namespace

gw::GameObject* build_skeleton_template(gw::Scene& scene) {
  // Tagged "skelet"; the renderer on its own object tells alive (enabled) from run over.
  auto* s = scene.create_template("skelet");
  s->set_tag("skelet");
  // A sprite of one look, turned toward the camera when the skeleton takes the rig's yaw, with
  // its feet on the ground.
  const Vec3 feet{0, -kStandHeight, 0};
  const float lean = kLean * gw::kDeg2Rad;
  const Vec3 centre = feet + Vec3{0, 0.5f * kSpriteSize * std::cos(lean), 0};
  auto mesh = meshes::merge({kit::part(meshes::quad(kSpriteSize, kSpriteSize), centre,
                                       Color::white(), {kLean, kViewYaw, 0})});
  auto mat = kit::transparent("skelet", ShaderKind::Unlit, Color::white(), skeleton_atlas());
  mat->texture_scale = {1.0f / kColumns, 1.0f / kRows};
  mat->double_sided = true;
  auto* r = s->add_component<gw::MeshRenderer>();
  r->mesh = mesh;
  r->shared_material = mat;

  // The flag the last of a group holds up: a pole and a cloth whose stripes scroll.
  auto* flag = scene.create("flag_mesh", s);
  const Vec3 hand = gw::Quat::euler(0, kViewYaw, 0) * Vec3{0.27f, 0, 0} + Vec3{0, 0.25f, 0};
  auto cloth = kit::transparent("skelet_flag", ShaderKind::Unlit, Color::white(), flag_cloth());
  cloth->double_sided = true;
  cloth->texture_scale = {1, 1};
  auto* fr = flag->add_component<gw::MeshRenderer>();
  fr->mesh = meshes::merge(
      {kit::part(meshes::quad(0.5f, 0.3f),
                 hand + Vec3{0, 0.5f, 0} + gw::Quat::euler(0, kViewYaw, 0) * Vec3{0.25f, 0, 0},
                 Color::white(), {0, kViewYaw, 0})});
  fr->shared_material = cloth;
  kit::mesh_object(scene, "pole", flag,
                   meshes::merge({kit::part(meshes::box({0.04f, 0.8f, 0.04f}),
                                            hand + Vec3{0, 0.25f, 0}, palette::kInk)}),
                   kit::material("skelet_pole", ShaderKind::Unlit, Color::white()));

  // A soft dark spot on the ground.
  kit::mesh_object(scene, "shadow", s, meshes::quad(0.9f, 0.6f),
                   kit::transparent("skelet_shadow", ShaderKind::Unlit, {0, 0, 0, 0.45f},
                                    gw::textures::soft_spot(32)),
                   feet + Vec3{0, 0.02f, 0}, {90, kViewYaw, 0});
  return s;
}

SkeletonBursts build_skeleton_bursts(gw::Scene& scene) {
  SkeletonBursts b;
  b.kill = burst_template(scene, "skelet_prts", palette::kBone, 28, 3.2f);
  b.rider = burst_template(scene, "skelet_prts2", palette::kSignal, 40, 4.0f);
  return b;
}

gw::GameObject* build_score_display(gw::Scene& scene, gw::GameObject* camera) {
  // The ride's display at the top of the picture: the score text on the display itself, the
  // flash as its first child (its second place is kept for the pause button).
  auto* display = scene.create("ride_display", camera);
  display->transform().set_local_position({0, 1.72f, 4.0f});
  auto* text = display->add_component<gw::TextMesh>();
  text->text = "0";
  text->font_size = 65;
  text->character_size = 0.05f;
  text->bold = true;
  text->color = palette::kBone;
  text->shared_material = kit::transparent("score_text", ShaderKind::Text, Color::white());
  // A ring behind the digits: its tint flashes black for a kill, green for a combo, and fades.
  auto ring = kit::transparent("score_flash", ShaderKind::Unlit, {1, 1, 1, 0.6f});
  ring->set_tint_color({1, 1, 1, 0});
  ring->depth_write = false;
  auto* flash =
      kit::mesh_object(scene, "skelet_counter", display,
                       kit::flat_ring(0.2f, 0.06f, 40, Color::white()), ring, {0, 0.16f, 0.05f});
  return flash;
}

// A rising "+N": large warm digits with a dark outline (four offset copies behind them), so they
// read on every ground and over the lava; drawn over everything on the track, and a label that
// appears while others still rise close by starts above them.
gw::GameObject* build_score_label(gw::Scene& scene) {
  auto* label = scene.create_template("boss_score");
  auto* score = label->add_component<game::boss_score>();
  score->stagger = 1.1f;
  label->add_component<face_camera>();
  auto make_text = [&](gw::GameObject* on, Color color, std::shared_ptr<gw::Material> mat) {
    auto* text = on->add_component<gw::TextMesh>();
    text->text = "+5";
    text->font_size = 64;
    text->character_size = 0.17f;
    text->bold = true;
    text->color = color;
    text->shared_material = std::move(mat);
  };
  // Over everything on the track (the bike rides on under a label it left behind), under the
  // menus; the outline's queue comes first so that the digits draw over it.
  auto digits_mat = kit::transparent("score_label", ShaderKind::Text, palette::kSignal);
  digits_mat->depth_test = false;
  digits_mat->render_queue = 6;
  make_text(label, Color::white(), digits_mat);
  auto outline_mat = kit::transparent("score_outline", ShaderKind::Text, Color::white());
  outline_mat->depth_test = false;
  outline_mat->render_queue = 5;
  constexpr float kOutline = 0.05f;
  for (gw::Vec2 d : {gw::Vec2{1, 1}, gw::Vec2{-1, 1}, gw::Vec2{1, -1}, gw::Vec2{-1, -1}}) {
    auto* copy = scene.create("outline", label);
    // Behind the digits as the camera sees them (the label faces the camera along its +z).
    copy->transform().set_local_position({d.x * kOutline, d.y * kOutline, 0.03f});
    make_text(copy, palette::kInk, outline_mat);
  }
  return label;
}

}  // namespace content
