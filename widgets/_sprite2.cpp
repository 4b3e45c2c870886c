#include "widgets/_sprite2.h"

#include "widgets/_sprite.h"

namespace game {

void _sprite2::visit_fields(gw::FieldVisitor& v) { v.field("cam", cam); }

void _sprite2::on_first_run() { cam = find_main_camera_object(scene()); }

void _sprite2::on_late_frame() {
  if (!cam) cam = find_main_camera_object(scene());
  if (!cam) return;
  // Euler angles as the camera reports them, applied to this object as world angles.
  transform().set_euler_angles(cam->transform().euler_angles());
}

}  // namespace game
