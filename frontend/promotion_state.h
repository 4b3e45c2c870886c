// The sequel's promotion overlay and the outbound links. The steps are the controller's
// (promotion.cpp).
#pragma once

#include <memory>

#include "frontend/web_links_controller.h"
#include "platform/animation.h"
#include "platform/fields.h"
#include "platform/ref.h"
#include "platform/render.h"

namespace game {

struct PromotionState {
  gw::CompRef<web_links_controller> WEBLINKS;  // the outbound links
  std::shared_ptr<gw::Material> promoMAT;
  gw::FloatCurve promo_show;
  gw::ObjRef btn_gw2_promo, btn_gw2_loading, btn_gw2_promo_content;
  float promo_scale = 0.4f;
  float promo_waiting_timer = 0;
  int promo_show_limit = 3;

  void visit_promotion_fields(gw::FieldVisitor& v);
};

}  // namespace game
