/*
 * Each late frame picks a bomb that has a parent and no target, moves its object there and eases
 * the drawn scale toward size, with a sway and a pulse on top.
 */
#include "enemies/bomb_arrow.h"

#include <algorithm>
#include <cmath>

#include "core/game_core.h"
#include "enemies/bomb.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace game {

void bomb_arrow::visit_fields(gw::FieldVisitor& v) {
  v.field("size", size);
  v.field("size_go", size_go);
  v.field("oldbomb", oldbomb);
  v.field("bbomb", bbomb);
}

void bomb_arrow::on_late_frame() {
  bbomb.reset();
  size = 0;
  for (gw::GameObject* o : scene().find_all_with_tag("bomb")) {
    auto* b = o->get_component<bomb>();
    if (o->parent() && b && !b->hit_npc) bbomb = o;  // the last found wins
  }
  if (bbomb) {
    size = kShownSize;
    transform().set_position(bbomb->transform().position());
  }
  // With nothing marked this runs every frame, so the next bomb's marker grows from kPopFrom
  // again, as it does when the marked bomb changes.
  if (size == 0 || bbomb.get() != oldbomb.get()) {
    size_go = kPopFrom;
    oldbomb = bbomb;
  }
  size_go += (size - size_go) * line_cof(time().delta_time(), 9);
  const float t = static_cast<float>(time().time_since_start());
  transform().set_euler_angles({270, std::sin(3.5f * t + 0.5f) * 20 + 45, 0});
  transform().set_local_scale(std::max(size_go, 0.0f) *
                              (std::fabs(0.45f * std::sin(3.5f * t)) + 1));
}

}  // namespace game
