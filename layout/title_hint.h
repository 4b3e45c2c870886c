// The title menu's hint under the bike: "tap anywhere to ride", and, only while a checkpoint is
// saved, that the left half of the screen starts from the first zone instead (without one both
// halves start there, and the line would promise a choice that is not there). Its dark pill
// shrinks to the one line when the second is away.
#pragma once

#include "core/game_ref.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace content {

class title_hint : public gw::Component {
  GW_COMPONENT(title_hint)
 public:
  static const char* text_for(int checkpoint_zone);

  // With a checkpoint saved, a tap on the left half starts from the first zone and one on the
  // right half from the checkpoint: the label that names the checkpoint moves wholly into the
  // right half and this one, which names the first zone, shows in the left half, so that each
  // stands where its tap is taken. Without one the label that names the first zone stands alone
  // in the middle.
  gw::ObjRef continue_label;    // the controller's tap-to-play label (it writes its text)
  gw::ObjRef first_zone_label;  // shown on the left half only while a checkpoint is saved
  float split_shift = 0.5f;     // share of the half width each label moves off the middle
  float split_plate = 0.8f;     // their plates' width then, as a share of the single one

  void visit_fields(gw::FieldVisitor& v) override;

  void on_first_run() override;
  void on_late_frame() override;

 private:
  void show(bool with_checkpoint);

  game::GameRef game_;
  int shown_ = -1;  // -1 before the first frame, then 0 or 1: whether the second line shows
};

}  // namespace content
