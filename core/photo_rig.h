// The photo rig: takes a picture of a dramatic moment of the run (a crash, a combo, a bomb hit)
// into an off-screen texture that the game-over screen shows and can share. For now it only
// carries its state; the rig's behaviour (the photo timer, taking and sharing the picture) comes
// with the game-over screen. Its dump and --set name is "_FB".
#pragma once

#include <memory>

#include "core/game_ref.h"
#include "platform/component.h"
#include "platform/render.h"

namespace game {

class PhotoRig : public gw::Component {
  GW_COMPONENT_AS(PhotoRig, "_FB")
 public:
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
  // Shares the photo through the share sheet (the card's share button). It comes with the rest
  // of the rig's behaviour; until then sharing does nothing.
  void my_share();
};

}  // namespace game
