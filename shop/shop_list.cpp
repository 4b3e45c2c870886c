// The shop's list, built once at start-up from the designers' button template: the special slots
// first (at the top of the list, in a warm tint, without the in-use marker), then one button per
// skin. The skins' labels and tints are refreshed each time the shop opens and whenever a skin
// changes hands, since a checkpoint reached on a ride may have brought a zone within reach.
#include <algorithm>

#include "platform/scene.h"
#include "shop/game_shop.h"
#include "shop/shop_layout.h"
#include "shop/shop_parts.h"

namespace game {

namespace {

enum ButtonChild { kLabel = 0, kLockMarker = 1, kInUseMarker = 2 };

// A copy of the button template under the list's holder at `at`, or null when refused.
gw::GameObject* copy_button(gw::Scene& scene, const gw::ObjRef& button, const gw::ObjRef& place,
                            gw::Vec3 at) {
  gw::GameObject* b = scene.instantiate(*button, {0, 0, 0}, gw::Quat::identity());
  if (!b) return nullptr;
  if (place) b->set_parent(place.get(), false);
  b->transform().set_local_position(at);
  b->transform().set_local_rotation(gw::Quat::identity());
  return b;
}

}  // namespace

void GameShop::load_shop_btns() {
  using namespace shop_parts;
  if (!shop.button) return;  // a scene without a shop
  for (size_t k = 0; k < shop.spec_buttons.size(); ++k) {
    gw::GameObject* b = copy_button(scene(), shop.button, shop.button_place,
                                    shop_layout::special_position(static_cast<int>(k), false));
    shop.spec_buttons[k] = b;
    if (!b) continue;
    set_text(child_of(b, kLabel), "");
    set_tint(b, shop_layout::kSpecialTint);
    show_renderer(child_of(b, kInUseMarker), false);
  }
  shop.buttons.clear();
  for (size_t k = 0; k < shop.skin.size(); ++k) {
    gw::GameObject* b = copy_button(scene(), shop.button, shop.button_place,
                                    shop_layout::skin_position_built(static_cast<int>(k)));
    shop.buttons.push_back(b);
    if (!b) continue;
    const _skin& s = shop.skin[k];
    set_text(child_of(b, kLabel), shop_layout::skin_label(s, checkpoint_zone));
    // Built, a skin only takes the locked tint; the others keep the template's until a refresh.
    gw::Color tint;
    if (shop_layout::skin_tint(s, checkpoint_zone, &tint) && tint == shop_layout::kLockedTint)
      set_tint(b, tint);
  }
  deactivate(shop.button_place);
  // The first opening starts the list at the lower limit of the specials offered now; from then
  // on every frame of the open shop keeps the limit.
  shop.shop_offset_min = shop_layout::offset_min(shop.shop_offset_max, shop_specials_shown(),
                                                 static_cast<int>(shop.skin.size()));
}

void GameShop::update_shop_btns_color() {
  using namespace shop_parts;
  for (size_t k = 0; k < shop.skin.size() && k < shop.buttons.size(); ++k) {
    gw::GameObject* b = shop.buttons[k].get();
    if (!b) continue;
    const _skin& s = shop.skin[k];
    set_text(child_of(b, kLabel), shop_layout::skin_label(s, checkpoint_zone));
    gw::Color tint;
    if (shop_layout::skin_tint(s, checkpoint_zone, &tint)) set_tint(b, tint);
  }
}

int GameShop::shop_specials_shown() const {
  const int slots = static_cast<int>(shop.spec_buttons.size());
  int shown = Spe.lifes < shop_layout::kMaxHeartSlots ? 1 : 0;
  if (!Spe.megabomb) ++shown;
  return std::min(shown, slots);
}

}  // namespace game
