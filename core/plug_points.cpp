// Steps of the controller that later features fill in. Each is already called from its place in
// the frame order or the start-up, so adding a feature means filling a body here (or moving it
// to the feature's own file), never re-threading the loop.
#include "core/game.h"

namespace game {

// Start-up: the phone platform's game service and its sign-in.
void GAME::activate_game_service() {}
void GAME::sign_in_local_user() {}
void GAME::ProcessAuthentication(bool /*success*/) {}
void GAME::ReportScore(int /*score*/, const std::string& /*leaderboard_id*/) {}
std::shared_ptr<gw::Texture> GAME::current_promo_picture() { return nullptr; }

// Frame order: device keys, pause, promotion overlay, menus, boss, music.
void GAME::control_android() {}
void GAME::control_pause() {}
void GAME::control_promo() {}
void GAME::control_menu() {}
void GAME::control_boss() {}
void GAME::control_music() {}

// The player's carried bomb: its timer and the throw on a tap.
void GAME::control_player_bomb() {}
bool GAME::player_throw_bomb() { return false; }

// Skeletons, score and hearts.
void GAME::control_skelets() {}
void GAME::kill_skelet(gw::GameObject& /*skelet*/) {}
void GAME::control_SC() {}
void GAME::control_heart() {}

// Laying a recycled plane, called by the population scheduler.
void GAME::update_decor(gw::GameObject& /*Gr_plane*/, int /*_zone*/) {}
void GAME::update_universal_decor(gw::GameObject& /*Gr_plane*/, int /*_zone*/) {}
void GAME::update_oil(gw::GameObject& /*gr_plane*/) {}
gw::GameObject* GAME::add_OIL(gw::Vec3 /*Pos*/) { return nullptr; }
void GAME::update_skelets(gw::GameObject& /*Gr_plane*/, int /*_zone*/) {}
void GAME::update_heart(gw::GameObject& /*Gr_plane*/) {}

// Shop.
void GAME::load_shop() {}
void GAME::unload_shop() {}
void GAME::load_shop_btns() {}
void GAME::update_shop_btns_color() {}
void GAME::shop_reload_player() {}
void GAME::control_shop() {}

// Rewarded videos: no advert service yet, so no extra-life offer.
bool GAME::life4late_ad_able() { return false; }
void GAME::REWARD_add4life() {}
void GAME::REWARD_checkpoint() {}
void GAME::REWARD_megabomb() {}
void GAME::REWARD_skin() {}

}  // namespace game
