#include "core/decor2path.h"

#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace game {

namespace {
constexpr float kPushStep = 0.5f;  // across the track, per physics step of overlap
}  // namespace

void decor2path::visit_fields(gw::FieldVisitor& v) {
  v.field("autodestruct", autodestruct, gw::FieldRange<float>{-1, 60});
}

void decor2path::on_frame() {
  autodestruct -= time().delta_time();
  if (autodestruct < 0) dstr();
}

void decor2path::on_trigger_stay(gw::Collider& other) {
  if (other.object().compare_tag("path")) {
    // Away from the middle of the track, toward the nearer lava.
    gw::Vec3 p = transform().position();
    p.z += p.z > 0 ? kPushStep : -kPushStep;
    transform().set_position(p);
  }
  if (object().name() == "universal_gates(Clone)") scene().destroy(&object());
}

void decor2path::dstr() { scene().destroy(this); }

}  // namespace game
