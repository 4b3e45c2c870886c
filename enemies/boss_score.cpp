/*
 * Drives a label's fade and its removal from one countdown in seconds, while it climbs at a steady
 * rate; both follow frame time, so the frame rate does not change the pace.
 */
#include "enemies/boss_score.h"

#include "platform/render.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace game {

namespace {
constexpr float kRiseRate = 3;  // units per second
}  // namespace

void boss_score::visit_fields(gw::FieldVisitor& v) { v.field("life", life); }

void boss_score::on_frame() {
  const float dt = time().delta_time();
  if (auto* text = object().get_component_in_children<gw::TextMesh>(true))
    text->color = {1, 1, 1, life};
  life -= dt;
  transform().translate({0, kRiseRate * dt, 0});
  if (life < 0) scene().destroy(&object());
}

}  // namespace game
