// The shop: the skins to ride and the specials to buy, on a side panel of the title menu. The
// player's bike is loaded from the skin in use at start-up and whenever the player changes skin;
// the shop opens over it with a preview of the skin looked at, which stands in for the bike (the
// bike is hidden) until the shop closes. The list is built in shop_list.cpp and worked frame by
// frame in shop_control.cpp.
#include "bike/bike_template.h"
#include "bike/motobike.h"
#include "core/field_lists.h"
#include "platform/app.h"
#include "platform/scene.h"
#include "shop/game_shop.h"
#include "shop/shop_layout.h"

namespace game {

void ShopState::visit_shop_fields(gw::FieldVisitor& v) {
  v.field("shop.cur_spe", shop.cur_spe);
  v.field("shop.cur_player", shop.cur_player);
  v.field("shop.cur_shop_player", shop.cur_shop_player);
  visit_count(v, "shop.skin", skin_count_, shop.skin);
  for (size_t i = 0; i < shop.skin.size(); ++i) {
    auto& s = shop.skin[i];
    v.field(list_item("shop.skin", i, "name"), s.name);
    v.field(list_item("shop.skin", i, "go"), s.go);
    v.field(list_item("shop.skin", i, "enable"), s.enable);
    v.field(list_item("shop.skin", i, "zone_offset"), s.zone_offset);
  }
  v.field("shop.player_place", shop.player_place);
  v.field("shop.button_place", shop.button_place);
  v.field("shop.player_model", shop.player_model);
  v.field("shop.button", shop.button);
  v.field("shop.buttons", shop.buttons);
  v.field("shop.spec_buttons", shop.spec_buttons);
  v.field("shop.twist", shop.twist);
  v.field("shop.no_ad", shop.no_ad);
  v.field("shop.no_zone", shop.no_zone);
  v.field("shop.get_new_hero", shop.get_new_hero);
  v.field("shop.get_new_upgrade", shop.get_new_upgrade);
  v.field("shop.start_twist", shop.start_twist);
  v.field("shop.start_offset", shop.start_offset);
  v.field("shop.shop_offset", shop.shop_offset);
  v.field("shop.shop_offset_old", shop.shop_offset_old);
  v.field("shop.shop_press_tresshold", shop.shop_press_tresshold);
  v.field("shop.shop_tresshold_scrool", shop.shop_tresshold_scrool);
  v.field("shop.shop_offset_max", shop.shop_offset_max);
  v.field("shop.shop_offset_min", shop.shop_offset_min);
  v.field("shop.special", shop.special);
  v.field("tbool", tbool);
  v.field("Spelifes", Spelifes);
}

namespace {
constexpr float kArrivalTwist = -12;  // each new preview arrives spinning
}  // namespace

const ShopState::_skin* GameShop::shop_skin_at(int i) const {
  return i >= 0 && i < static_cast<int>(shop.skin.size()) ? &shop.skin[i] : nullptr;
}

void GameShop::load_shop() {
  deactivate(shop.get_new_upgrade);
  set_active(shop.button_place, true);
  shop.shop_offset = shop.shop_offset_min;  // as the last open frame (or the start-up) left it
  if (shop.button_place)
    shop.button_place->transform().set_local_position({0, shop_layout::kOpeningY, 0});
  shop.cur_shop_player = shop.cur_player;
  deactivate(gr_number);
  shop_reload_player();
  shop.cur_spe = -1;
  update_shop_btns_color();
  app().log().info("load shop");
}

void GameShop::unload_shop() {
  deactivate(shop.get_new_hero);
  deactivate(shop.button_place);
  deactivate(shop.special);
  deactivate(shop.get_new_upgrade);
  if (shop.player_model) scene().destroy(shop.player_model.get());
  shop.player_model.reset();
}

void GameShop::shop_reload_player() {
  deactivate(player);  // the preview stands in for the bike while the shop is open
  deactivate(shop.no_zone);
  if (shop.player_model) scene().destroy(shop.player_model.get());
  shop.player_model.reset();
  const _skin* s = shop_skin_at(shop.cur_shop_player);
  if (!s || !s->go || !shop.player_place) return;
  gw::GameObject* model = scene().instantiate(*s->go, {0, 0, 0}, gw::Quat::identity());
  if (!model) return;  // refused, with the reason logged
  // A copy to look at: it must not drive, steer or crash.
  if (auto* moto = model->get_component<motobike>()) moto->set_enabled(false);
  model->set_parent(shop.player_place.get(), false);
  gw::Transform& t = model->transform();
  t.set_local_position({0, 0, 0});
  t.set_local_rotation(gw::Quat::identity());
  t.set_local_scale(1.0f);
  shop.player_model = model;
  shop.twist = kArrivalTwist;
}

void GameShop::load_player() {
  const int count = static_cast<int>(shop.skin.size());
  if (count == 0) {
    app().log().warning("GAME: the skin list is empty; no player bike");
    return;
  }
  if (shop.cur_player < 0 || shop.cur_player >= count) {
    app().log().warning("GAME: skin " + std::to_string(shop.cur_player) +
                        " does not exist; using skin 0");
    shop.cur_player = 0;
  }
  gw::ObjRef tmpl = shop.skin[shop.cur_player].go;
  if (!tmpl) {
    app().log().warning("GAME: skin " + std::to_string(shop.cur_player) + " has no bike");
    return;
  }
  check_bike_template(*tmpl, app().log());  // names every missing part; the bike still loads
  gw::GameObject* previous = player.get();
  gw::GameObject* bike = scene().instantiate(*tmpl, {0, 0, 0}, gw::Quat::euler(0, 45, 0));
  if (!bike) return;  // refused, with the reason logged
  player = bike;
  _moto = bike->get_component<motobike>();
  if (previous) scene().destroy(previous);
}

}  // namespace game
