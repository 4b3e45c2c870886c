#include "core/photo_rig.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "core/game_core.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/object.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/share_sheet.h"

namespace game {

namespace {

constexpr float kRad2Deg = 57.29578f;
constexpr float kCameraHeight = 2.5f;
constexpr float kRiderBack = 10;        // the camera's distance behind the rig for the rider
constexpr float kBlockedBack = 15;      // the same once re-aimed over what stood in the way
const gw::Vec3 kBlockedShift{2, 0, 0};  // the re-aimed rig stands this far behind the rider
constexpr float kCloseMargin = 5, kWideMargin = 6;
const gw::Vec3 kAwayFromScene{0, -1000, 0};  // where the score card is drawn alone

gw::GameObject* child_at(gw::GameObject* o, int i) {
  return o && i < static_cast<int>(o->child_count()) ? o->child(i) : nullptr;
}

}  // namespace

void PhotoRig::visit_fields(gw::FieldVisitor& v) {
  v.field("boss_shot", boss_shot);
  v.field("some_shot", some_shot);
  v.field("added_score", added_score);
  v.field("timer", timer);
  v.field("_GM", controller);
}

void PhotoRig::copy_extra_from(const gw::Component& src) {
  const auto& o = static_cast<const PhotoRig&>(src);
  RT = o.RT;
  screenShot = o.screenShot;
}

gw::GameObject* PhotoRig::photo_camera_object() const { return child_at(&object(), 0); }

gw::Camera* PhotoRig::photo_camera() const {
  gw::GameObject* o = photo_camera_object();
  return o ? o->get_component<gw::Camera>() : nullptr;
}

gw::GameObject* PhotoRig::backdrop() const { return child_at(&object(), 1); }

void PhotoRig::on_first_run() {
  if (!controller) controller = find_game_core(scene());
  if (gw::Camera* cam = photo_camera()) cam->set_enabled(false);
  if (gw::GameObject* label = child_at(photo_camera_object(), 0)) label->set_active(false);
  if (gw::GameObject* b = backdrop()) b->set_active(false);
}

void PhotoRig::on_late_frame() {
  if (timer <= 0) return;
  timer -= time().delta_time();
  if (timer <= 0) take_shot();
}

void PhotoRig::set_camera_back(float distance) {
  if (gw::GameObject* cam = photo_camera_object())
    cam->transform().set_local_position({0, kCameraHeight, -distance});
}

bool PhotoRig::aim_at_rider(gw::Vec3 player_at, bool rides) {
  gw::Transform& rig = transform();
  float r = rng().float_from_to(15, 45);
  if (rng().int_from_to(0, 1) == 0) r = -r;
  rig.set_position(player_at);
  rig.set_euler_angles(gw::Vec3{rng().float_from_to(-6, -2), 2 * r - 90, 0});
  set_camera_back(kRiderBack);
  // Whatever stands tall between the camera and the rider hides the rider: look down from
  // higher up and farther back instead, which only a bike still riding is worth.
  gw::GameObject* cam = photo_camera_object();
  const gw::Vec3 from = cam ? cam->transform().position() : rig.position();
  const gw::Vec3 to_player = player_at - from;
  const float distance = to_player.length();
  gw::RaycastHit hit;
  const bool blocked = distance > 0 && physics().raycast({from, to_player * (1 / distance)},
                                                         distance, 1u << kBlockingLayer, &hit);
  if (!blocked) return true;
  rig.set_euler_angles(gw::Vec3{rng().float_from_to(10, 30), r - 90, 0});
  set_camera_back(kBlockedBack);
  rig.set_position(player_at - kBlockedShift);
  return rides;
}

void PhotoRig::aim_at_boss(gw::Vec3 player_at, gw::Vec3 boss_at, bool rides) {
  // Close, from ahead of the boss looking back at the pair; wide, from behind the player.
  const bool close = rng().int_from_to(0, 1) == 0 && rides;
  gw::Transform& rig = transform();
  rig.set_position((player_at + boss_at) * 0.5f);
  const float a = std::atan2(player_at.x - boss_at.x, player_at.z - boss_at.z) * kRad2Deg;
  float s = rng().float_from_to(5, 20);
  if (rng().int_from_to(0, 1) == 0) s = -s;
  float margin = kWideMargin;
  if (close) {
    rig.set_euler_angles(gw::Vec3{rng().float_from_to(-6, -2), a + s + 180, 0});
    margin = kCloseMargin;
  } else {
    rig.set_euler_angles(gw::Vec3{rng().float_from_to(-2, 4), a + s, 0});
  }
  set_camera_back(0.5f * (player_at - boss_at).length() + margin);
}

void PhotoRig::take_shot() {
  app().log().info("SHOT!");
  gw::Camera* cam = photo_camera();
  if (cam) cam->set_enabled(true);
  if (gw::GameObject* b = backdrop()) b->set_active(true);
  GameCore* g = controller.get();
  const gw::GameObject* player = g ? g->player.get() : nullptr;
  const gw::GameObject* boss = g ? g->boss_bike() : nullptr;
  const bool rides = g && g->_moto && g->_moto->rides;
  bool taken = false;
  if (player) {
    const gw::Vec3 player_at = player->transform().position();
    const float boss_ahead = boss ? boss->transform().position().x - player_at.x : 0;
    // A boss exactly kBossNear ahead is neither near nor far: no photo.
    if ((!boss || boss_ahead > kBossNear) && aim_at_rider(player_at, rides)) {
      g->show_photo_card();
      taken = true;
    }
    if (boss && boss_ahead < kBossNear) {
      boss_shot = true;
      g->show_photo_card();
      aim_at_boss(player_at, boss->transform().position(), rides);
      taken = true;
    }
  }
  if (taken) {
    some_shot = true;
    added_score = false;
    if (gw::GameObject* b = backdrop()) {
      // Level ground under the whole view, across the track's middle, in the zone's colour.
      b->transform().set_euler_angles({0, 0, 0});
      b->transform().set_position({b->transform().position().x, 0, 0});
      gw::GameObject* ground = child_at(b, 1);
      if (auto* r = ground ? ground->get_component<gw::Renderer>() : nullptr)
        r->material().set_color(
            "_Color2", g->zone_color_at(g->_cur_zone_part != 0 ? g->_cur_zone : g->_old_zone));
    }
    // Headless runs draw nothing: the card keeps what the texture held.
    if (cam && !cam->render_now_to(RT)) app().log().info("SHOT: nothing draws the scene");
  }
  if (cam) cam->set_enabled(false);
  if (gw::GameObject* b = backdrop()) b->set_active(false);
}

std::vector<uint8_t> PhotoRig::picture_png() {
  gw::Log& log = app().log();
  if (!RT || RT->width <= 0 || RT->height <= 0 || RT->width > kMaxShareSide ||
      RT->height > kMaxShareSide || !gw::read_back_pixels(scene(), *RT)) {
    log.warning("share: there is no photo to share");
    return {};
  }
  screenShot = gw::Texture::make("screenShot", RT->width, RT->height);
  std::copy_n(RT->rgba.begin(), screenShot->rgba.size(), screenShot->rgba.begin());
  std::vector<uint8_t> png = gw::encode_png(*screenShot);
  if (png.empty()) log.warning("share: the photo cannot be encoded");
  return png;
}

void PhotoRig::my_share() {
  gw::Log& log = app().log();
  log.info("Start share");
  std::vector<uint8_t> png = picture_png();
  const std::string& folder = app().data_dir();
  std::error_code ec;
  // Into the game's own folder only: not through a link put in its place.
  const bool own_folder = !folder.empty() && std::filesystem::symlink_status(folder, ec).type() ==
                                                 std::filesystem::file_type::directory;
  if (!png.empty() && folder.empty()) log.info("share: no data folder, the photo is not written");
  if (!png.empty() && !folder.empty() && !own_folder)
    log.warning("share: " + folder + " is not a folder of the game's, the photo is not written");
  if (!png.empty() && own_folder) {
    const std::string path = folder + "/" + kShareFile;
    std::string error;
    // Only a picture that is wholly on disk goes to the share sheet.
    if (gw::write_replacing(path, png.data(), png.size(), &error)) {
      share_sheet().share(path, kShareSubject, kShareText);
      log.info("Share Image: " + path);
    } else {
      log.warning("share: " + error);
    }
  }
  log.info("end share");
}

void PhotoRig::add_score(int score) {
  app().log().info("SCORE!");
  added_score = true;
  gw::GameObject* cam_obj = photo_camera_object();
  gw::GameObject* label = child_at(cam_obj, 0);
  gw::GameObject* hidden = child_at(cam_obj, 1);
  if (label) {
    label->set_active(true);
    if (auto* text = label->get_component<gw::TextMesh>())
      text->text = "\xe2\x98\x85" + std::to_string(score);
  }
  if (hidden) hidden->set_active(false);
  transform().translate(kAwayFromScene);
  if (gw::Camera* cam = photo_camera()) {
    // Drawn over the photo: the card's label alone, without clearing what is there.
    const bool was_depth_only = cam->clear_depth_only;
    cam->clear_depth_only = true;
    cam->render_now_to(RT);
    cam->clear_depth_only = was_depth_only;
  }
  if (hidden) hidden->set_active(true);
  if (label) label->set_active(false);
}

}  // namespace game
