#include "bike/shadow.h"

#include <algorithm>

#include "platform/render.h"
#include "platform/scene.h"

namespace game {

void shadow::visit_fields(gw::FieldVisitor& v) {
  v.field("from_obj", from_obj);
  v.field("opacity", opacity);
  v.field("size", size);
  v.field("hi_scale", hi_scale);
  v.field("rotate", rotate);
  v.field("rotate_correct", rotate_correct);
}

// Runs late so that it sees where the caster ended this frame.
void shadow::on_late_frame() {
  if (!from_obj) return;
  gw::Vec3 p = from_obj->transform().position();
  transform().set_position({p.x, 0.05f, p.z});
  float s = std::max(size - p.y * hi_scale, 0.0f);
  transform().set_local_scale(s);
  transform().set_euler_angles({-90, 0, 0});
  // The alpha is not clamped: a caster high above the ground gives a negative alpha, which the
  // renderer treats as fully transparent.
  if (auto* r = get_component<gw::Renderer>())
    r->material().set_tint_color({0, 0, 0, opacity - p.y * hi_scale});
  // A caster that fell through the ground leaves its shadow where it was last placed. The shadow
  // is often the caster's own child: it leaves the caster, keeping its place in the world, or it
  // would fall on with it.
  if (p.y < -1) {
    object().set_parent(nullptr, true);
    scene().destroy(this);
  }
}

}  // namespace game
