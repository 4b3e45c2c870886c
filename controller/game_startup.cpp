// What the controller does when it is created (frame pacing, the player's bike, the game
// service, the promotion) and when it first runs (stored settings, menus parked, the 40 path
// pieces, the first zone, and the checkpoint layout when one is saved).
#include <string>

#include "bike/bike_template.h"
#include "bike/motobike.h"
#include "controller/game.h"
#include "core/stored_settings.h"
#include "platform/app.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "shop/shop_layout.h"

namespace game {

GAME::GAME() = default;

GAME* find_game(gw::Scene& scene) { return dynamic_cast<GAME*>(find_game_core(scene)); }

void GAME::on_created() {
  activate_game_service();
  set_frame_pacing(60, 0.05f);
  // The selected skin's bike: the player's choice, or the designer's skin (0 unless set) for a
  // player who has chosen none yet.
  shop.cur_player = stored::cur_player(settings(), shop.cur_player);
  load_player();
  // The game service is on wherever this game runs, the headless runner included, so the
  // sign-in starts.
  // The service hears the rider before anything is reported.
  tell_player_skin();
  if (GC_on) {
    deactivate(btns.btn_reset_score);
    sign_in_local_user();
  }
  // The promotion shows only with a picture and while its show limit lasts, once a launch: not
  // again when the player comes back to the game scene from another (the free ride).
  stored::read_promo_limit(settings(), app().version(), promo_show_limit, &app().log());
  if (btn_gw2_promo_content) btn_gw2_promo_content->transform().set_local_scale(0.0f);
  std::shared_ptr<gw::Texture> picture = current_promo_picture();
  if (promo_show_limit <= 0 || !picture || app().times_built("game") > 1) {
    deactivate(btn_gw2_promo);
  } else if (promoMAT) {
    promoMAT->main_texture = picture;
  }
}

void GAME::on_first_run() {
  gw::SettingsStore& store = settings();
  // Screens and offers start hidden; the stored purchases, rating, checkpoint and skins are read
  // in between, in this order.
  deactivate(Queting);
  shop.shop_offset_max = shop_layout::offset_max(static_cast<int>(shop.skin.size()));
  deactivate(FB_share);
  deactivate(FB_shot);
  deactivate(life4late_GO);
  Spe.lifes = stored::spe_lifes(store, &app().log());  // at least one slot
  if (stored::spe_megabomb(store)) Spe.megabomb = true;
  deactivate(shop.special);
  deactivate(shop.get_new_upgrade);
  deactivate(shop.no_ad);
  deactivate(shop.no_zone);
  if (stored::game_rated(store)) game_rated4 = true;
  stored::Checkpoint cp = stored::read_checkpoint(store, &app().log());
  checkpoint_zone = cp.zone;
  checkpoint_type = cp.type;
  for (size_t i = 0; i < shop.skin.size(); ++i) {
    if (stored::skin_owned(store, static_cast<int>(i))) {
      app().log().info(stored::player_on_key(static_cast<int>(i)));
      shop.skin[i].enable = true;
    }
  }
  load_shop_btns();
  deactivate(_pause);
  // The run's counters: zones to the boss and to the next heart.
  _old_zone = _cur_zone;
  stat_max_score = stored::max_score(store, &app().log());
  to_boss = boss_dist - 1;
  if (menu3) menu3->transform().set_local_position({0, 0, 2});
  to_heart = rng().int_from_to(1, heart_dist - 1);
  if (auto* e = emitter_of(cam_hearts)) e->emission_rate = 0;
  deactivate(menu);
  deactivate(sign_left);
  deactivate(sign_right);
  deactivate(sign_alarm);
  // The path pieces wait out of sight until the first plane is recycled.
  paths.assign(kPathPieces, gw::ObjRef());
  if (path) {
    for (int i = 0; i < kPathPieces; ++i) {
      paths[i] = scene().instantiate(*path, {-100, 0, 0}, gw::Quat::identity(), &object());
      if (!paths[i]) break;  // refused (the logged reason holds for every piece)
    }
  } else {
    app().log().warning("GAME: no path piece template; the track has no centre line");
  }
  for (auto& plane : gr_planes)
    if (plane) set_plane_colors(*plane, zone_color_at(_cur_zone), zone_color_at(_cur_zone));
  if (test_boss_mode) {  // test mode: a short first zone, then the boss
    _cur_zone_part = 2;
    to_boss = 1;
  }
  music_on = stored::switch_on(store, stored::kMusic);
  sound_on = stored::switch_on(store, stored::kSound);
  _next_zone = next_zone_after(_cur_zone);
  if (checkpoint_zone >= 1) game_restart_checkpoint(true);  // a saved checkpoint's layout
}

}  // namespace game
