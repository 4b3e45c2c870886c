/*
 * Polls the bike's big_head flag each frame and gives the two head objects opposite active states.
 */
#include "enemies/boss_look.h"

#include "bike/motobike.h"
#include "platform/object.h"

namespace content {

void boss_look::visit_fields(gw::FieldVisitor& v) {
  v.field("big_head", big_head);
  v.field("normal_head", normal_head);
}

void boss_look::on_frame() {
  auto* m = object().get_component<game::motobike>();
  if (!m) return;
  // Set only on a mismatch; either reference may be empty.
  if (big_head && big_head->active_self() != m->big_head) big_head->set_active(m->big_head);
  if (normal_head && normal_head->active_self() == m->big_head)
    normal_head->set_active(!m->big_head);
}

}  // namespace content
