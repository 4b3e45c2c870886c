// The game library's component types, by folder. A new component class in the game library goes on
// this list; one moved to another folder only moves its line.
#include "controller/game_types.h"

#include "bike/biker.h"
#include "bike/motobike.h"
#include "bike/rider_ridja.h"
#include "bike/shadow.h"
#include "controller/game.h"
#include "core/decor2path.h"
#include "core/effects.h"
#include "core/photo_rig.h"
#include "core/screen_flash.h"
#include "core/screen_shake.h"
#include "core/sound.h"
#include "demo/demo_components.h"
#include "effects/blast_flash.h"
#include "effects/burst.h"
#include "effects/fx_components.h"
#include "effects/grid_follow.h"
#include "effects/shard_reveal.h"
#include "enemies/bomb.h"
#include "enemies/bomb_arrow.h"
#include "enemies/boss_head.h"
#include "enemies/boss_look.h"
#include "enemies/boss_score.h"
#include "enemies/zombe.h"
#include "frontend/leaderboard_screen.h"
#include "frontend/demo_banner.h"
#include "layout/lane_follow.h"
#include "frontend/menu_focus.h"
#include "frontend/offer_feedback.h"
#include "frontend/options_panel.h"
#include "frontend/scene_button.h"
#include "frontend/scene_exit.h"
#include "frontend/web_links_controller.h"
#include "hazards/ice.h"
#include "hazards/meteorit.h"
#include "hazards/rstone.h"
#include "hazards/tree.h"
#include "intro/cutscene.h"
#include "intro/intro_handover.h"
#include "layout/face_camera.h"
#include "layout/guide_layout.h"
#include "layout/menu_fit.h"
#include "layout/menu_pose.h"
#include "layout/panel_slot.h"
#include "layout/row_caption.h"
#include "layout/title_hint.h"
#include "layout/view_edge.h"
#include "layout/view_fit.h"
#include "platform/component_types.h"
#include "shop/AdsInitializer.h"
#include "shop/rewarded_video_screen.h"
#include "shop/shop_bomb.h"
#include "shop/shop_counter_rotate.h"
#include "shop/shop_life.h"
#include "widgets/_sprite.h"
#include "widgets/_sprite2.h"
#include "widgets/button_offseter.h"
#include "widgets/button_scale.h"
#include "widgets/font_alpha.h"
#include "widgets/rotator.h"
#include "widgets/ruller.h"

namespace game {

// Each call passes only the class, with no name or options, and none uses the result of another,
// so the headings group the lines for the reader and carry no meaning for the registry. A new
// class needs its header included above as well as its own line here.
void register_game_types(gw::ComponentTypes& types) {
  // core and the controller
  types.add<GAME>();
  // GAME, added just above, is the concrete controller: find_game casts what find_game_core
  // returns to it, and gives null for a controller of another class.
  types.add<GROUND_zones>();
  types.add<sound>();
  // find_effects looks for this type on the object "FX" and returns null when the object lacks it.
  types.add<F>();
  // Decor copies carry this one only briefly: it removes itself when its timer runs out, or at
  // once when update_universal_decor calls dstr on a turn marker.
  types.add<decor2path>();
  types.add<screen_shake>();
  types.add<screen_flash>();
  // bike
  types.add<motobike>();
  types.add<rider_ridja>();
  types.add<shadow>();
  types.add<biker>();
  // hazards
  types.add<rstone>();
  types.add<tree>();
  types.add<ice>();
  types.add<meteorit>();
  // enemies
  types.add<zombe>();
  types.add<bomb>();
  // Here the name means the component class. Inside control_camera the same unqualified name is
  // the controller's reference to the arrow object.
  types.add<bomb_arrow>();
  types.add<boss_head>();
  types.add<boss_score>();
  // This class sits in the nested namespace content, unlike the other enemies, so the unqualified
  // name would not be found from here. The layout, effects and demo groups below need the same
  // prefix.
  types.add<content::boss_look>();
  // frontend
  types.add<PhotoRig>();
  // PhotoRig, just above, is declared in core although it is listed with the frontend. The
  // controller reaches it through photo_rig, and reset_offers_and_shots clears its shot flags only
  // when that reference is set.
  types.add<MenuFocus>();
  types.add<LeaderboardScreen>();
  types.add<web_links_controller>();
  types.add<offer_feedback>();
  types.add<demo_banner>();
  types.add<SceneButton>();
  types.add<OptionsPanel>();
  types.add<scene_exit>();
  // shop
  types.add<AdsInitializer>();
  types.add<RewardedVideoScreen>();
  types.add<shop_bomb>();
  types.add<shop_life>();
  types.add<shop_counter_rotate>();
  // widgets
  types.add<button_offseter>();
  types.add<button_scale>();
  types.add<font_alpha>();
  types.add<rotator>();
  types.add<ruller>();
  types.add<_sprite>();
  types.add<_sprite2>();
  // intro
  types.add<cutscene>();
  types.add<intro_handover>();
  // layout
  types.add<content::view_fit>();
  types.add<content::lane_follow>();
  types.add<content::menu_fit>();
  types.add<content::menu_pose>();
  types.add<content::panel_slot>();
  types.add<content::view_edge>();
  types.add<content::guide_layout>();
  types.add<content::title_hint>();
  types.add<content::row_caption>();
  types.add<content::face_camera>();
  // effects
  types.add<content::lava_flow>();
  types.add<content::trail_fade>();
  types.add<content::pulse>();
  types.add<content::crash_burst>();
  types.add<content::blast_flash>();
  types.add<content::shard_reveal>();
  types.add<content::burst>();
  types.add<content::grid_follow>();
  // the engine's demo scene
  types.add<content::demo_spin>();
  // The demo classes go into the same registry as the game's own, with no condition around them.
  types.add<content::demo_orbit>();
  types.add<content::demo_dropper>();
  types.add<content::demo_pad>();
  types.add<content::demo_monitor>();
}

}  // namespace game
