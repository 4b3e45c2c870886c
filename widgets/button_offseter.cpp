#include "widgets/button_offseter.h"

#include "core/game_core.h"
#include "platform/time.h"

namespace game {

void button_offseter::visit_fields(gw::FieldVisitor& v) { v.field("start_pos", start_pos); }

void button_offseter::on_frame() {
  // In a pause the frame time is 0 and the widget holds still; the easing factor's floor would
  // otherwise creep it home at a thousandth of the gap per paused frame.
  float dt = time().delta_time();
  if (dt <= 0) return;
  gw::Transform& t = transform();
  gw::Vec3 p = t.local_position();
  t.set_local_position(p + (start_pos - p) * line_cof(dt, kEase));
}

}  // namespace game
