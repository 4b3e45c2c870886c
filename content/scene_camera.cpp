// The camera rig and what hangs in front of the camera: the turn signs, the alarm sign, the
// screen fade, and the point where a spare heart presents itself after a crash.
#include <cmath>

#include "content/kit.h"
#include "content/layers.h"
#include "content/palette.h"
#include "content/scene_build.h"
#include "core/screen_flash.h"
#include "core/screen_shake.h"
#include "effects/fx_components.h"
#include "frontend/demo_banner.h"
#include "layout/view_fit.h"

namespace content {

using gw::Color;
using gw::ShaderKind;
using gw::Vec3;
namespace meshes = gw::meshes;
namespace textures = gw::textures;

namespace {

constexpr float kPitch = 60;     // degrees below the horizon
constexpr float kDistance = 26;  // from the point looked at, on a 9:16 screen
constexpr float kNearest = 16;   // on wide screens: the picture's height holds the corridor
constexpr float kFov = 56;       // vertical, degrees
// The turn and alarm signs hang this high in front of the camera (4 ahead): under the score and
// the pause button in portrait, and still above the bike.
constexpr float kSignHeight = 1.0f;

gw::TextMesh* hud_text(gw::Scene& scene, gw::GameObject* parent, const std::string& text, Vec3 pos,
                       float size, Color color) {
  auto* obj = scene.create("text", parent);
  obj->transform().set_local_position(pos);
  auto* t = obj->add_component<gw::TextMesh>();
  t->text = text;
  t->font_size = 72;
  t->character_size = size;
  t->bold = true;
  t->color = color;
  t->shared_material = kit::transparent("hud_text", ShaderKind::Text, Color::white());
  return t;
}

// A round plate with an arrow: announces a turn of the view to the left or to the right.
gw::GameObject* turn_sign(gw::Scene& scene, gw::GameObject* camera, const std::string& name,
                          float dir) {
  auto* sign = scene.create(name, camera);
  sign->transform().set_local_position({dir * 0.7f, kSignHeight, 4.0f});
  sign->transform().set_local_scale(0.62f);
  Color ink = palette::kInk;
  ink.a = 0.75f;
  auto plate = kit::transparent("sign_plate", ShaderKind::Unlit, ink);
  auto bright = kit::transparent("sign_arrow", ShaderKind::Unlit, Color::white());
  kit::mesh_object(scene, "plate", sign, meshes::sphere(0.34f, 24, 6), plate, {0, 0, 0.02f})
      ->transform()
      .set_local_scale({1, 1, 0.05f});
  kit::mesh_object(scene, "ring", sign, kit::flat_ring(0.34f, 0.05f, 32, palette::kSignal), bright);
  kit::mesh_object(scene, "arrow", sign, kit::flat_arrow(0.42f, 0.34f, palette::kSignal), bright,
                   {0, 0, -0.01f}, {0, 0, dir > 0 ? 0.0f : 180.0f});
  hud_text(scene, sign, "TURN", {0, -0.5f, 0}, 0.028f, palette::kSignal);
  return sign;
}

// At the foot of the view while the title's attract demo rides: what it is and how to play.
void demo_banner(gw::Scene& scene, gw::GameObject* camera) {
  auto* holder = scene.create("demo_banner", camera);
  holder->transform().set_local_position({0, -1.45f, 4.0f});
  holder->add_component<game::demo_banner>();
  auto* banner = scene.create("banner", holder);
  Color plate = palette::kInk;
  plate.a = 0.7f;
  kit::mesh_object(scene, "plate", banner, meshes::quad(1.5f, 0.42f),
                   kit::transparent("demo_plate", ShaderKind::Unlit, plate), {0, -0.02f, 0.02f});
  hud_text(scene, banner, "DEMO", {0, 0.07f, 0}, 0.032f, palette::kSignal);
  hud_text(scene, banner, "tap to play", {0, -0.11f, 0}, 0.018f, palette::kBone);
  banner->set_active(false);
}

// The alarm: the view has turned and the bike steers itself until the player taps.
gw::GameObject* alarm_sign(gw::Scene& scene, gw::GameObject* camera) {
  auto* sign = scene.create("sign_alarm", camera);
  sign->transform().set_local_position({0, kSignHeight - 0.05f, 4.0f});
  sign->transform().set_local_scale(0.7f);
  auto bright = kit::transparent("alarm", ShaderKind::Unlit, Color::white());
  // A warning triangle from a three-sided cone seen from its apex.
  auto tri = meshes::merge(
      {kit::part(meshes::cone(0.42f, 0.01f, 3), {0, 0, 0}, palette::kAlarm, {-90, 0, 0})});
  kit::mesh_object(scene, "triangle", sign, tri, bright, {0, 0.05f, 0.01f}, {0, 0, 90});
  // The exclamation mark.
  auto ink = kit::transparent("alarm_ink", ShaderKind::Unlit, palette::kBone);
  kit::mesh_object(scene, "bar", sign, meshes::box({0.06f, 0.2f, 0.01f}), ink, {0, 0.09f, -0.01f});
  kit::mesh_object(scene, "dot", sign, meshes::box({0.06f, 0.06f, 0.01f}), ink,
                   {0, -0.08f, -0.01f});
  hud_text(scene, sign, "TAP!", {0, -0.45f, 0}, 0.045f, palette::kBone);
  sign->add_component<pulse>()->amplitude = 0.08f;
  return sign;
}

// The screen fade: a tall panel 1.5 units in front of the camera. Centred anywhere between
// heights -4 and 4 it covers the whole view; at -20 and at 20 it is out of sight.
constexpr float kTail = 2.4f;  // the soft tails' height beyond the seams
Color menu_clear(Color c) { return {c.r, c.g, c.b, 0}; }

gw::GameObject* fade_panel(gw::Scene& scene, gw::GameObject* camera) {
  std::vector<meshes::MeshPart> parts;
  auto q = meshes::quad(1, 1);
  parts.push_back(kit::part(q, {0, 0, 0}, palette::kSky, {}, {3.2f, 10.0f, 1}));
  // Molten seams at both edges, and a darker band inside each, so the sweep reads as a curtain.
  for (float s : {-1.0f, 1.0f}) {
    parts.push_back(
        kit::part(q, {0, s * 4.975f, -0.002f}, palette::kLavaHot, {}, {3.2f, 0.05f, 1}));
    parts.push_back(kit::part(q, {0, s * 4.9f, -0.001f}, palette::kLavaDeep, {}, {3.2f, 0.1f, 1}));
    parts.push_back(
        kit::part(q, {0, s * 4.8f, -0.001f}, {0.3f, 0.1f, 0.14f, 1}, {}, {3.2f, 0.1f, 1}));
  }
  // A faint wheel emblem in the middle.
  parts.push_back(kit::part(kit::flat_ring(0.42f, 0.07f, 40, {0.35f, 0.2f, 0.3f, 1}),
                            {0, 0, -0.003f}, Color::white()));
  parts.push_back(kit::part(kit::flat_ring(0.12f, 0.05f, 24, {0.35f, 0.2f, 0.3f, 1}),
                            {0, 0, -0.003f}, Color::white()));
  for (int i = 0; i < 6; ++i)
    parts.push_back(kit::part(q, {0, 0, -0.003f}, {0.35f, 0.2f, 0.3f, 1}, {0, 0, i * 30.0f},
                              {0.035f, 0.78f, 1}));
  auto* fon = kit::mesh_object(scene, "fon", camera, meshes::merge(parts),
                               kit::material("fade", ShaderKind::Unlit, Color::white()));
  fon->get_component<gw::MeshRenderer>()->shared_material->double_sided = true;
  // Soft tails beyond both seams, each one and a half screens tall: the fade moves a large step
  // each frame, so a hard edge jumps across the view in two frames and reads as a flicker; the
  // tails dim the view over several frames before the seam arrives and after it has passed.
  for (float s : {-1.0f, 1.0f}) {
    auto tail_tex = textures::gradient(s > 0 ? palette::kSky : menu_clear(palette::kSky),
                                       s > 0 ? menu_clear(palette::kSky) : palette::kSky, 4, 64);
    auto tail = kit::transparent("fade_tail", ShaderKind::Unlit, Color::white(), tail_tex);
    tail->double_sided = true;
    tail->render_queue = 40;  // over the menus too, as the opaque curtain is
    kit::mesh_object(scene, s > 0 ? "tail_top" : "tail_bottom", fon, meshes::quad(3.2f, kTail),
                     tail, {0, s * (5.0f + kTail / 2), 0.001f});
  }
  // It starts risen out of view: the game opens on the start line itself. (Started lower, it
  // would sweep off the screen in the first two frames, which reads as a flash.)
  fon->transform().set_local_position({0, 25, 1.5f});
  return fon;
}

// The whole-view flash of blasts and crashes: a quad just beyond the near clip, wide enough for
// any screen shape, drawn over the track but under the score labels and the menus. Hidden until
// a flash lights it.
constexpr int kFlashRenderQueue = 4;

void screen_flash_quad(gw::Scene& scene, gw::GameObject* camera) {
  auto mat = kit::transparent("screen_flash", ShaderKind::Unlit, Color::white());
  mat->double_sided = true;
  mat->depth_test = false;
  mat->depth_write = false;
  mat->render_queue = kFlashRenderQueue;
  mat->set_tint_color({1, 1, 1, 0});
  auto* quad =
      kit::mesh_object(scene, "screen_flash", camera, meshes::quad(12, 2), mat, {0, 0, 0.5f});
  quad->add_component<game::screen_flash>();
}

gw::GameObject* heart_burst(gw::Scene& scene, gw::GameObject* cam_root) {
  auto* obj = scene.create("cam_hearts", cam_root);
  obj->transform().set_local_position({0, 2.0f, 0});
  auto* em = kit::emitter(obj, kit::material("heart_spark", ShaderKind::Particle, Color::white(),
                                             textures::soft_spot(32)));
  em->emission_rate = 0;
  em->lifetime = 0.9f;
  em->start_speed = 5.0f;
  em->speed_spread = 0.6f;
  em->start_size = 0.32f;
  em->end_size_factor = 0.1f;
  em->start_color = palette::kHeart;
  em->cone_angle = 180;
  em->sphere_radius = 0.6f;
  em->gravity = 0.4f;
  em->max_particles = 400;
  return obj;
}

}  // namespace

CameraParts build_camera_rig(gw::Scene& scene) {
  CameraParts c;
  c.rig = scene.create("cam");
  c.rig->transform().set_position({2.25f, 0, 0});
  c.rig->transform().set_euler_angles({0, 90, 0});

  c.camera = scene.create("Main Camera", c.rig);
  c.camera->set_tag("MainCamera");
  auto* cam = c.camera->add_component<gw::Camera>();
  cam->field_of_view = kFov;
  cam->near_clip = 0.3f;
  cam->far_clip = 160;
  cam->clear_color = palette::kSky;
  cam->culling_mask = ~(1u << layers::kPhotoOnly);  // the photo rig's own props stay in photos
  // The view looks down the diagonal at 45 degrees to the rig, so the bike's two headings run
  // straight up and straight across the screen, at the rig's own point on the centre line ahead
  // of the bike: the rig turns about that point, so the view's centre stays on the centre line
  // at every yaw and the bike, which only ever strays across the track, stays near the middle.
  // Far enough back that both lava walls of the widest corridor, with the bike against either,
  // fit across a 9:16 phone; narrower screens stand further back, wide ones come nearer.
  auto* fit = c.camera->add_component<view_fit>();
  fit->pitch = kPitch;
  fit->yaw_in_rig = -45;
  fit->distance = kDistance;
  fit->nearest = kNearest;
  fit->look_at = {0, 0, 0};
  fit->framed_aspect = 9.0f / 16;
  kit::place(c.camera, fit->local_position(fit->framed_aspect), fit->local_angles());
  // After the fit has placed it, blasts and crashes may jolt it for a moment.
  c.camera->add_component<game::screen_shake>();
  Vec3 fwd = gw::Quat::euler(fit->pitch, fit->yaw_in_rig, 0) * Vec3::forward();

  // Where the view's centre line passes 4 units above the ground: a presented heart floats
  // there (2 above the point's height of 2), in the middle of the picture.
  Vec3 eye = c.camera->transform().local_position();
  float t = (eye.y - 4.0f) / -fwd.y;
  Vec3 p = eye + fwd * t;
  c.cam_root = scene.create("cam_root", c.rig);
  c.cam_root->transform().set_local_position({p.x, 0, p.z});
  c.cam_hearts = heart_burst(scene, c.cam_root);

  c.sign_left = turn_sign(scene, c.camera, "sign_left", -1);
  c.sign_right = turn_sign(scene, c.camera, "sign_right", 1);
  c.sign_alarm = alarm_sign(scene, c.camera);
  c.fade = fade_panel(scene, c.camera);
  screen_flash_quad(scene, c.camera);
  demo_banner(scene, c.camera);
  return c;
}

}  // namespace content
