// The list's window seen from the keys and the pad: the menus' highlight may go to any row of
// the list, and a row outside the window (under the header or the back strip) scrolls into it,
// through the same target scroll the drag moves, so what the highlight frames is what the player
// sees and what a press on it reaches.
#include <algorithm>
#include <cmath>

#include "platform/render.h"
#include "shop/game_shop.h"
#include "shop/shop_layout.h"

namespace game {

bool GameShop::shop_list_row(const gw::GameObject* o) const {
  if (!o) return false;
  auto is = [o](const gw::ObjRef& b) { return b.get() == o; };
  return std::any_of(shop.buttons.begin(), shop.buttons.end(), is) ||
         std::any_of(shop.spec_buttons.begin(), shop.spec_buttons.end(), is);
}

float GameShop::shop_row_off_middle(const gw::GameObject& row) const {
  return std::abs(shop.button_place->transform().local_position().y +
                  row.transform().local_position().y);
}

bool GameShop::shop_row_in_view(const gw::GameObject& row) const {
  return !shop.button_place || shop_row_off_middle(row) <= shop_layout::kWindowHalf;
}

void GameShop::shop_draw_row_if_shown(gw::GameObject& row) const {
  if (!shop.button_place) return;
  // A row wholly under the header or the back strip cannot be seen: its face and label are not
  // drawn (each is a draw of its own, the face's tint being the row's own material).
  const bool seen = shop_row_off_middle(row) < shop_layout::kWindowHalf + shop_layout::kRowHalf;
  if (auto* face = row.get_component<gw::Renderer>()) face->set_enabled(seen);
  if (row.child_count() > 0)
    if (auto* label = row.child(0)->get_component<gw::Renderer>()) label->set_enabled(seen);
}

void GameShop::shop_scroll_to_row(const gw::GameObject* row) {
  if (!shop_list_row(row) || !shop.button_place) return;
  shop.shop_offset =
      shop_layout::offset_showing(row->transform().local_position().y, shop.shop_offset,
                                  shop.shop_offset_min, shop.shop_offset_max);
}

void GameShop::shop_settle_list() {
  if (!shop.button_place) return;
  gw::Transform& t = shop.button_place->transform();
  const float lowest = std::min(shop.shop_offset_min, shop.shop_offset_max);
  const float y = std::clamp(shop.shop_offset, lowest, shop.shop_offset_max);
  const gw::Vec3 p = t.local_position();
  t.set_local_position({p.x, y, p.z});
}

}  // namespace game
