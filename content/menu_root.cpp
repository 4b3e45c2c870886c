// The menu root: a holder in front of the camera that the fit scales to the window, and the
// controller's inactive "menu" under it, which the controller zooms and slides.
#include "content/menus.h"
#include "layout/menu_fit.h"

namespace content {

gw::GameObject* fitted_holder(gw::Scene& scene, gw::GameObject* camera, const std::string& name,
                              float distance, float fov_degrees) {
  auto* holder = scene.create(name, camera);
  holder->add_component<menu_fit>()->distance = distance;
  // Placed at once as on a phone, so that whatever is laid out before the first frame already
  // stands where it will be seen.
  holder->transform().set_local_position({0, 0, distance});
  holder->transform().set_local_scale(menu_holder_scale(kFramedAspect, fov_degrees, distance));
  return holder;
}

MenuRoot build_menu_root(gw::Scene& scene, gw::GameObject* camera) {
  MenuRoot root;
  root.holder = fitted_holder(scene, camera, "menu_holder", menu_frame::kHolderDistance, 56.0f);
  root.menu = scene.create("menu", root.holder);
  root.menu->set_active(false);
  return root;
}

}  // namespace content
