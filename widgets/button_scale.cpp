#include "widgets/button_scale.h"

#include "core/game_core.h"
#include "platform/time.h"

namespace game {

void button_scale::visit_fields(gw::FieldVisitor& v) { v.field("start_scale", start_scale); }

void button_scale::on_frame() {
  // In a pause the frame time is 0 and the widget holds still; the easing factor's floor would
  // otherwise creep it home at a thousandth of the gap per paused frame.
  float dt = time().delta_time();
  if (dt <= 0) return;
  gw::Transform& t = transform();
  gw::Vec3 s = t.local_scale();
  t.set_local_scale(s + (start_scale - s) * line_cof(dt, kEase));
}

}  // namespace game
