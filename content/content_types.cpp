// The content's component types. A new component class in content/ goes on this list; one
// moved out of content/ takes its line to the list of its new library.
#include "content/content_types.h"

#include "content/blast_flash.h"
#include "content/boss_look.h"
#include "content/burst.h"
#include "content/demo_components.h"
#include "content/face_camera.h"
#include "content/fx_components.h"
#include "content/guide_layout.h"
#include "content/menu_anchor.h"
#include "content/menu_fit.h"
#include "content/menu_pose.h"
#include "content/panel_slot.h"
#include "content/row_caption.h"
#include "content/shard_reveal.h"
#include "content/title_hint.h"
#include "content/view_edge.h"
#include "content/view_fit.h"
#include "controller/game_types.h"
#include "platform/component_types.h"

namespace content {

void register_content_types(gw::ComponentTypes& types) {
  // effects
  types.add<lava_flow>();
  types.add<trail_fade>();
  types.add<pulse>();
  types.add<crash_burst>();
  types.add<blast_flash>();
  types.add<shard_reveal>();
  types.add<burst>();
  types.add<face_camera>();
  types.add<boss_look>();
  // menu layout
  types.add<view_fit>();
  types.add<menu_fit>();
  types.add<menu_anchor>();
  types.add<menu_pose>();
  types.add<panel_slot>();
  types.add<view_edge>();
  types.add<guide_layout>();
  types.add<title_hint>();
  types.add<row_caption>();
  // engine demo
  types.add<demo_spin>();
  types.add<demo_orbit>();
  types.add<demo_dropper>();
  types.add<demo_pad>();
  types.add<demo_monitor>();
}

void register_scene_types(gw::ComponentTypes& types) {
  game::register_game_types(types);
  register_content_types(types);
}

}  // namespace content
