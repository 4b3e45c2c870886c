/*
 * Caches the camera found by name, so late frames search the scene only while that reference is
 * empty.
 */
#include "widgets/_sprite.h"

#include "platform/scene.h"

namespace game {

gw::GameObject* find_main_camera_object(gw::Scene& scene) { return scene.find("Main Camera"); }

void _sprite::visit_fields(gw::FieldVisitor& v) { v.field("cam", cam); }

void _sprite::on_first_run() { cam = find_main_camera_object(scene()); }

void _sprite::on_late_frame() {
  if (!cam) cam = find_main_camera_object(scene());
  // Without a camera the object keeps its rotation, and the next late frame searches again.
  if (!cam) return;
  transform().look_at(cam->transform().position());
}

}  // namespace game
