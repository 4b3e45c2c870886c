// The game's component types, by folder. A new component class in the game library goes on
// this list; one moved to another folder only moves its line.
#include "controller/game_types.h"

#include "bike/motobike.h"
#include "bike/rider_ridja.h"
#include "bike/shadow.h"
#include "controller/game.h"
#include "core/decor2path.h"
#include "core/effects.h"
#include "core/photo_rig.h"
#include "core/sound.h"
#include "enemies/bomb.h"
#include "enemies/bomb_arrow.h"
#include "enemies/boss_head.h"
#include "enemies/boss_score.h"
#include "enemies/zombe.h"
#include "frontend/menu_focus.h"
#include "frontend/web_links_controller.h"
#include "hazards/ice.h"
#include "hazards/meteorit.h"
#include "hazards/rstone.h"
#include "hazards/tree.h"
#include "platform/component_types.h"
#include "shop/AdsInitializer.h"
#include "widgets/_sprite.h"
#include "widgets/_sprite2.h"
#include "widgets/button_offseter.h"
#include "widgets/button_scale.h"
#include "widgets/font_alpha.h"
#include "widgets/rotator.h"
#include "widgets/ruller.h"

namespace game {

void register_game_types(gw::ComponentTypes& types) {
  // core
  types.add<GAME>();
  types.add<GROUND_zones>();
  types.add<sound>();
  types.add<F>();
  types.add<decor2path>();
  // bike
  types.add<motobike>();
  types.add<rider_ridja>();
  types.add<shadow>();
  // hazards
  types.add<rstone>();
  types.add<tree>();
  types.add<ice>();
  types.add<meteorit>();
  // enemies
  types.add<zombe>();
  types.add<bomb>();
  types.add<bomb_arrow>();
  types.add<boss_head>();
  types.add<boss_score>();
  // frontend
  types.add<PhotoRig>();
  types.add<MenuFocus>();
  types.add<web_links_controller>();
  // shop
  types.add<AdsInitializer>();
  // widgets
  types.add<button_offseter>();
  types.add<button_scale>();
  types.add<font_alpha>();
  types.add<rotator>();
  types.add<ruller>();
  types.add<_sprite>();
  types.add<_sprite2>();
}

}  // namespace game
