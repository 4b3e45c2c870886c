#include "content/menu_focus_frame.h"

#include "content/kit.h"
#include "controller/game.h"
#include "frontend/menu_focus.h"

namespace content {

namespace {

// The first object named `name` in the tree under `root`, or null.
gw::GameObject* find_below(gw::GameObject* root, const char* name) {
  if (!root) return nullptr;
  for (gw::GameObject* child : root->children()) {
    if (child->name() == name) return child;
    if (gw::GameObject* deeper = find_below(child, name)) return deeper;
  }
  return nullptr;
}

}  // namespace

void build_menu_focus(gw::Scene& scene, gw::GameObject* camera, gw::GameObject* controller,
                      const game::GAME& g) {
  // Four bars of one unit, stretched and set around the button by the focus step: a warm white
  // that stands out on the dark panels and the lava alike, drawn over the button it frames.
  auto frame = scene.create("menu_focus", camera);
  auto mat = kit::transparent("menu_focus", gw::ShaderKind::Unlit, {1.0f, 0.93f, 0.55f, 0.95f});
  mat->depth_write = false;
  // After every menu layer (the title's shapes at 10, the panels, veils and overlays at 20), so
  // a veil never covers the highlight of the button in front of it.
  mat->render_queue = 30;
  auto bar = gw::meshes::quad(1, 1);
  for (const char* side : {"top", "bottom", "left", "right"})
    kit::mesh_object(scene, side, frame, bar, mat);
  frame->set_active(false);
  auto* focus = controller->add_component<game::MenuFocus>();
  focus->frame = frame;
  // The labels that ask for a tap anywhere: the title's tap-to-play, the game over's ride-again
  // line, and the hints of the pause panel, the quit dialog and the extra-life offer.
  std::vector<gw::GameObject*> labels = {g.btns.btn_play_checkpoint.get(),
                                         find_below(g.menu.get(), "tap_on")};
  for (const gw::ObjRef& panel : {g._pause, g.Queting, g.life4late_GO})
    labels.push_back(find_below(panel.get(), "hint"));
  for (gw::GameObject* label : labels)
    if (label) focus->tap_labels.push_back(label);
}

}  // namespace content
