#include "content/menus.h"

namespace content {

MenuRoot build_menu_root(gw::Scene& scene, gw::GameObject* camera) {
  MenuRoot root;
  root.holder = scene.create("menu_holder", camera);
  root.menu = scene.create("menu", root.holder);
  root.menu->set_active(false);
  return root;
}

}  // namespace content
