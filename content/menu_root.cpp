// The menu root: a holder in front of the camera that the fit scales to the window, and the
// controller's inactive "menu" under it, which the controller zooms and slides.
#include "content/menus.h"
#include "layout/menu_fit.h"

namespace content {

MenuRoot build_menu_root(gw::Scene& scene, gw::GameObject* camera) {
  MenuRoot root;
  root.holder = scene.create("menu_holder", camera);
  root.holder->add_component<menu_fit>();
  // Placed at once as on a phone, so that whatever is laid out before the first frame already
  // stands where it will be seen.
  root.holder->transform().set_local_position({0, 0, menu_frame::kHolderDistance});
  root.holder->transform().set_local_scale(menu_holder_scale(kFramedAspect, 56.0f));
  root.menu = scene.create("menu", root.holder);
  root.menu->set_active(false);
  return root;
}

}  // namespace content
