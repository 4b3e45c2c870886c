// The photo rig: takes a picture of a dramatic moment of the run (a crash, a combo, a bomb hit)
// with a camera of its own into an off-screen texture, which the game-over screen's card shows
// and its share button hands on. Crashes, combos, bombs and the secondary pointer button ask for
// a photo by setting `timer`; the picture is taken when it runs out, late in the frame, once
// everything has moved. Its dump and --set name is "_FB".
//
// The rig's content: first child the photo camera (disabled but while a photo is drawn), whose
// first child is the score card's label and second child what the score card hides; second
// child the backdrop (shown only while a photo is drawn), whose second child's material takes
// the zone colour as "_Color2".
#pragma once

#include <memory>
#include <string>

#include "core/game_ref.h"
#include "platform/component.h"
#include "platform/render.h"

namespace game {

class PhotoRig : public gw::Component {
  GW_COMPONENT_AS(PhotoRig, "_FB")
 public:
  // The collision layer of what stands in the way of a photo of the rider (trees, walls, big
  // rocks): the view is re-aimed when the line from the camera to the rider crosses one.
  static constexpr int kBlockingLayer = 13;
  // A boss nearer ahead than this (along the track) makes the photo one of the fight.
  static constexpr float kBossNear = 8;
  static constexpr const char* kShareFile = "screen_X.png";
  static constexpr const char* kShareSubject = "My Result!";
  static constexpr const char* kShareText = "#Grimwheel";
  // A photo larger than this is not shared (the content's own is 512 by 512).
  static constexpr int kMaxShareSide = 4096;

  std::shared_ptr<gw::Texture> RT;          // the photo; the photo camera renders into it
  bool boss_shot = false;                   // a photo of the boss fight was taken in this run
  bool some_shot = false;                   // a photo was taken in this run
  bool added_score = false;                 // the score card was rendered over the photo
  float timer = 0;                          // delay to the next photo; above 0: a pending request
  std::shared_ptr<gw::Texture> screenShot;  // the last picture read back for sharing
  GameRef controller;                       // the game controller, listed as "_GM"

  void visit_fields(gw::FieldVisitor& v) override;
  void copy_extra_from(const gw::Component& src) override;
  void on_first_run() override;
  // The photo timer: a request that runs out takes the photo.
  void on_late_frame() override;

  // Takes a photo now, of the rider or of the boss fight, when the scene allows one.
  void take_shot();
  // Shares the photo (the card's share button): written as kShareFile in the data folder, then,
  // once written, handed to the share sheet with the subject and the text.
  void my_share();
  // Renders a score card ("★" and the score) over the photo. No step of the game calls it.
  void add_score(int score);

 private:
  gw::GameObject* photo_camera_object() const;
  gw::Camera* photo_camera() const;
  gw::GameObject* backdrop() const;
  // Aims at the rider; true when the photo may be drawn.
  bool aim_at_rider(gw::Vec3 player_at, bool rides);
  void aim_at_boss(gw::Vec3 player_at, gw::Vec3 boss_at, bool rides);
  void set_camera_back(float distance);
  // The picture's PNG bytes, read back from the renderer; empty with a log line when there is
  // none to share.
  std::vector<uint8_t> picture_png();
};

}  // namespace game
