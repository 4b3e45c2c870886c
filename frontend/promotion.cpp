// The promotion overlay and the outbound links. While the overlay shows, its frame step takes
// the place of the menus and the player step; its body comes with the promotion itself.
#include "core/game.h"

namespace game {

void GAME::visit_promotion_fields(gw::FieldVisitor& v) {
  v.field("WEBLINKS", WEBLINKS);
  {
    // The visitor has no kind for materials: the dump shows the material by its name, and a
    // value set by hand renames the material in place (with none, it goes nowhere).
    std::string none;
    v.field("promoMAT", promoMAT ? promoMAT->name : none);
  }
  v.field("promo_show", promo_show);
  v.field("btn_gw2_promo", btn_gw2_promo);
  v.field("btn_gw2_loading", btn_gw2_loading);
  v.field("btn_gw2_promo_content", btn_gw2_promo_content);
  v.field("promo_scale", promo_scale);
  v.field("promo_waiting_timer", promo_waiting_timer);
  v.field("promo_show_limit", promo_show_limit);
}

void GAME::control_promo() {}
std::shared_ptr<gw::Texture> GAME::current_promo_picture() { return nullptr; }

}  // namespace game
