// The game scene: the controller "GAME" and everything it is wired to. The pieces are built by
// concern in scene_*.cpp and template_*.cpp; here they are put together and handed to the
// controller and the effects component as their designer values.
#include "content/content.h"
#include "content/content_types.h"
#include "content/decor_build.h"
#include "content/menu_focus_frame.h"
#include "content/menus.h"
#include "content/palette.h"
#include "content/scene_build.h"
#include "content/skins.h"
#include "content/synth.h"
#include "content/template_boss.h"
#include "controller/game.h"
#include "core/effects.h"
#include "core/photo_rig.h"
#include "platform/audio.h"
#include "platform/engine.h"

namespace content {

namespace {

constexpr int kEffectVoices = 8;  // sound effects that can ring at once
constexpr int kZoneLength = 5;    // ground planes per zone: the controller and GROUND must agree

// Copies a template into the scene under the template's own name. Components that act when
// they are created see their designer values this way, as they would loading a saved scene.
gw::GameObject* spawn(gw::Scene& scene, gw::GameObject* tmpl) {
  auto* obj = scene.instantiate(*tmpl);
  obj->set_name(tmpl->name());
  return obj;
}

void set_sounds(game::GAME& g, const SoundBank& bank) {
  auto& s = g.snd;
#define GW_SET_SOUND(name, maker) s.name = bank.name;
  GW_EFFECT_SOUNDS(GW_SET_SOUND)
#undef GW_SET_SOUND
  g.music = bank.music;
}

}  // namespace

void build_game_scene(gw::Engine& engine) {
  register_scene_types(engine.component_types());
  auto& scene = engine.scene();
  setup_lighting(engine);
  const SoundBank& bank = shared_sound_bank();

  TrackParts track = build_track(scene);
  gw::GameObject* lava = build_lava(scene);
  CameraParts cam = build_camera_rig(scene);
  EffectParts fx = build_effects(scene);

  // The controller, built as a template so that its creation steps (which copy the player's
  // bike from the skin list) already see every value set here.
  auto* tmpl = scene.create_template("GAME");
  auto* music = tmpl->add_component<gw::AudioSource>();  // the music player comes first
  music->loop = false;
  auto* g = tmpl->add_component<game::GAME>();
  auto* voices = scene.create("sfx", tmpl);
  for (int i = 0; i < kEffectVoices; ++i)
    g->audio_src.push_back(voices->add_component<gw::AudioSource>());

  for (auto* p : track.planes) g->gr_planes.push_back(p);
  g->zone_color = palette::zone_colors();
  g->zone_length = kZoneLength;
  g->_cur_zone = 3;  // the first run looks like every run rebuilt from the start
  g->path = track.path;
  g->gr_number = track.zone_label;
  g->start_guide = track.start_guide;
  g->gr_lava = lava;
  g->cam = cam.rig;
  g->sign_left = cam.sign_left;
  g->sign_right = cam.sign_right;
  g->sign_alarm = cam.sign_alarm;
  g->fon = cam.fade;
  g->cam_hearts = cam.cam_hearts;
  g->hearts_trail = fx.hearts_trail;
  g->bomb_arrow = fx.bomb_arrow;
  g->player_heart_src = build_heart_template(scene);
  g->skelet = build_skeleton_template(scene);
  SkeletonBursts bursts = build_skeleton_bursts(scene);
  g->skelet_prts = bursts.kill;
  g->skelet_prts2 = bursts.rider;
  g->skelet_counter = build_score_display(scene, cam.camera);
  g->boss_score = build_score_label(scene);
  DecorParts decor = build_decor(scene);
  for (auto* u : decor.universal) g->universal_decor.push_back(u);
  for (const auto& set : decor.zone_sets) {
    game::GAME::Decors zone_decor;
    for (auto* t : set) zone_decor.decor.push_back(t);
    g->zone.push_back(zone_decor);
  }
  g->OIL = decor.oil;
  g->boss_source = build_boss_template(scene, bank.engine_loop);
  g->bomb_source = build_bomb_template(scene);
  build_bomb_marker(scene);
  // The photo rig: keeps the picture of a dramatic moment of the run.
  g->photo_rig = build_photo_rig(scene);
  set_sounds(*g, bank);
  // The menus, in front of the camera.
  MenuRoot menu_root = build_menu_root(scene, cam.camera);
  g->menu = menu_root.menu;
  build_title_menu(scene, menu_root, *g);
  build_game_over_menu(scene, menu_root, cam.camera, *g);
  build_ride_overlays(scene, cam.camera, *g);
  build_options_panel(scene, cam.camera, *g);
  build_promotion_overlay(engine, menu_root, *g);
  build_menu_focus(scene, cam.camera, tmpl, *g);
  // The links, with the promoted one: the controller reads them when it is created.
  g->WEBLINKS = build_web_links(engine);
  for (const auto& look : skin_looks()) {
    game::GAME::_skin skin;
    skin.name = look.name;
    skin.go = build_bike_template(scene, look, bank.engine_loop);
    skin.zone_offset = look.zone_offset;
    g->shop.skin.push_back(skin);
  }
  spawn(scene, tmpl);
  game::GAME* game = game::find_game(scene);

  // The zone colours for the components that look them up on "GROUND".
  auto* zones = track.ground->add_component<game::GROUND_zones>();
  zones->zone_color = palette::zone_colors();
  zones->zone_length = kZoneLength;

  // Shared effects: the dirt every bike sprays, and the emitters that must not run on their own.
  auto* f = fx.fx->get_component<game::F>();
  f->GAME = game;
  f->allFX = {cam.cam_hearts, fx.hearts_trail};
  spawn(scene, fx.fx);

  if (game) build_service_objects(engine, *game);
}

}  // namespace content
