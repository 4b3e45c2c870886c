// The title menu's hint under the bike: "tap anywhere to ride", and, only while a checkpoint is
// saved, that the left half of the screen starts from the first zone instead (without one both
// halves start there, and the line would promise a choice that is not there). Its dark pill
// shrinks to the one line when the second is away.
#pragma once

#include "core/game_ref.h"
#include "platform/component.h"

namespace content {

class title_hint : public gw::Component {
  GW_COMPONENT(title_hint)
 public:
  static const char* text_for(int checkpoint_zone);

  void on_first_run() override;
  void on_late_frame() override;

 private:
  void show(bool with_checkpoint);

  game::GameRef game_;
  int shown_ = -1;  // -1 before the first frame, then 0 or 1: whether the second line shows
};

}  // namespace content
