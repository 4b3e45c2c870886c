#include "content/menu_focus_frame.h"

#include "content/kit.h"
#include "frontend/menu_focus.h"

namespace content {

void build_menu_focus(gw::Scene& scene, gw::GameObject* camera, gw::GameObject* controller) {
  // Four bars of one unit, stretched and set around the button by the focus step: a warm white
  // that stands out on the dark panels and the lava alike, drawn over the button it frames.
  auto frame = scene.create("menu_focus", camera);
  auto mat = kit::transparent("menu_focus", gw::ShaderKind::Unlit, {1.0f, 0.93f, 0.55f, 0.95f});
  mat->depth_write = false;
  mat->render_queue = 10;
  auto bar = gw::meshes::quad(1, 1);
  for (const char* side : {"top", "bottom", "left", "right"})
    kit::mesh_object(scene, side, frame, bar, mat);
  frame->set_active(false);
  auto* focus = controller->add_component<game::MenuFocus>();
  focus->frame = frame;
}

}  // namespace content
