// The shop (rider skins and specials) and the rewarded videos that pay for them. The steps are
// the controller's (shop.cpp, rewards.cpp).
#pragma once

#include <string>
#include <vector>

#include "platform/fields.h"
#include "platform/ref.h"
#include "shop/AdsInitializer.h"

namespace game {

struct ShopState {
  // One rider skin of the shop.
  struct _skin {
    std::string name;     // the label on the skin's button
    gw::ObjRef go;        // template: a complete player bike with its motobike
    bool enable = false;  // unlocked
    int zone_offset = 0;  // zone to reach before the skin can be earned; 0 or less: none
  };
  // The shop's state.
  struct Shop_elements {
    int cur_spe = -1;  // selected special button, -1 for none
    int cur_player = 0;
    int cur_shop_player = 0;
    std::vector<_skin> skin;
    gw::ObjRef player_place, button_place, player_model, button;
    std::vector<gw::ObjRef> buttons;
    std::vector<gw::ObjRef> spec_buttons;
    float twist = 0;
    gw::ObjRef no_ad, no_zone, get_new_hero, get_new_upgrade;
    bool start_twist = false;
    bool start_offset = false;
    float shop_offset = 0;
    float shop_offset_old = 0;
    float shop_press_tresshold = 0.25f;
    bool shop_tresshold_scrool = false;
    float shop_offset_max = 2.2f;
    float shop_offset_min = 0;
    gw::ObjRef special;
  };
  Shop_elements shop;
  bool tbool = false;
  int Spelifes = 0;
  gw::CompRef<AdsInitializer> ADS;  // the rewarded videos
  float ads_timer = -1;
  gw::ObjRef ads_source;

  void visit_shop_fields(gw::FieldVisitor& v);
  void visit_reward_fields(gw::FieldVisitor& v);

 private:
  int skin_count_ = 0;  // the count of `shop.skin` while it is listed (field_lists.h)
};

}  // namespace game
