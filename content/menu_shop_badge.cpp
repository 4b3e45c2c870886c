// The badge over the title's shop button: a red disc with the count of what can be earned, which
// the controller writes and hides at zero. It turns about its upright every few seconds
// (shop_counter_rotate), resting half round, so its face is built turned half round too; its
// materials draw both sides, as a coin's would while it turns.
#include "content/kit.h"
#include "content/menu_kit.h"
#include "content/menu_shop.h"
#include "content/menus.h"
#include "content/palette.h"
#include "shop/shop_counter_rotate.h"

namespace content {

void build_shop_badge(gw::Scene& scene, gw::GameObject* shop_button) {
  menu_kit::Look look = menu_kit::make_look("shop_badge");
  look.shapes->double_sided = true;
  look.text->double_sided = true;
  auto* badge = scene.create("badge", shop_button);
  badge->transform().set_local_position({0.7f, 0.7f, -0.08f});
  badge->add_component<game::shop_counter_rotate>();
  auto* face = scene.create("face", badge);
  face->transform().set_local_euler_angles({0, 180, 0});
  menu_kit::Parts disc;
  menu_kit::circle(disc, {0, 0, 0}, 0.5f, palette::kBone);
  menu_kit::circle(disc, {0, 0, -0.005f}, 0.43f, palette::kAlarm);
  menu_kit::shapes(scene, "disc", face, disc, look);
  menu_kit::text(scene, "count", face, "", {0, 0.02f, -0.02f}, 0.62f, palette::kBone, look);
  badge->set_active(false);  // the controller shows it with its count
}

}  // namespace content
