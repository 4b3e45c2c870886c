// The game controller: the one component on the scene object "GAME", composed of every
// feature's state. The ride's part (GameCore: run flow, zones and path, track content, lava,
// camera, player, score, audio) is core's; each feature above it owns a state struct in its own
// header and lists its own fields. This class adds the steps that join features: the frame step
// and its order, creation and first run, the restarts, and the steps of the boss, the menus,
// pause, game over, leaderboard, photo, promotion, shop and rewards, each in its feature's file.
// ARCHITECTURE.md at the repository root has the map and the rules.
//
//   game_fields.cpp    the field list in its order (copying, state dump, --set)
//   game_startup.cpp   creation and first-run steps, load_player
//   frame_loop.cpp     frame step, control_player, control_fon, GO_updater
//   restart.cpp        game_restart, game_restart_checkpoint
#pragma once

#include <memory>
#include <string>

#include "frontend/game_over_state.h"
#include "frontend/leaderboard_state.h"
#include "frontend/menu_state.h"
#include "frontend/photo_state.h"
#include "frontend/promotion_state.h"
#include "shop/game_shop.h"

namespace game {

class GAME : public GameShop,
             public MenuState,
             public GameOverState,
             public LeaderboardState,
             public PhotoState,
             public PromotionState {
  GW_COMPONENT(GAME)
 public:
  GAME();

  // ---------------------------------------------------------------- kept, never read
  bool AD_on = true;
  bool need_ads = false;
  bool isLoggingIn = false;
  bool loggedIn = false;
  gw::ObjRef ads;
  int stat_cur_lives = 0;
  float skelet_counter_F = 0;
  float part_oil = 0;
  float mcam_off = 0;
  gw::ObjRef m_Leaderboard;

  // ---------------------------------------------------------------- hooks
  void visit_fields(gw::FieldVisitor& v) override;
  void copy_extra_from(const gw::Component& src) override;
  void on_created() override;
  void on_first_run() override;
  void on_frame() override;
  void on_late_frame() override;
  // Losing the window's focus in the middle of a ride opens the pause screen (frontend/pause.cpp).
  void on_focus(bool focused) override;

  // ---------------------------------------------------------------- operations
  // Frame loop (frame_loop.cpp).
  void control_player();
  void control_fon();
  void GO_updater();
  // Restarts (restart.cpp).
  void game_restart();
  void game_restart_checkpoint(bool first_start);
  // Menus, pause, device keys, promotion (frontend/).
  void control_menu();
  void control_pause();
  void control_android();
  void control_promo();
  // The promotion's picture, or none when there is no current promotion.
  std::shared_ptr<gw::Texture> current_promo_picture();
  // The sound and music switches, as every screen that shows them works them (frontend/music.cpp):
  // the choice is stored and saved at once, and the click plays at the new effect volume, so
  // turning sound off clicks silently. show_switches shows the face of each switch's state and
  // sets the music player's volume from the music switch.
  void switch_sound(bool on);
  void switch_music(bool on);
  void show_switches(const gw::ObjRef& sound_on_face, const gw::ObjRef& sound_off_face,
                     const gw::ObjRef& music_on_face, const gw::ObjRef& music_off_face);
  // Steps of control_menu: the restart label and the visibility decision (menus.cpp), the title
  // branch with its buttons (menu_title.cpp), the extra-life offer (life_offer.cpp), the set-up of
  // a new showing and the game-over branch (game_over.cpp).
  void control_restart_label();
  bool menu_hidden();
  void control_title_menu();
  void title_buttons();
  void show_title_switches();
  void control_life_offer();
  void game_over_setup();
  void control_game_over();
  bool checkpoint_offer_applies();
  // The extra-life video ended without being watched to the end: the hold ends and the offer
  // counts as declined for this run (life_offer.cpp).
  void life_offer_video_unfinished() override;
  void close_life_offer() override;
  // The music step (frontend/music.cpp).
  void control_music();
  // Leaderboard (frontend/leaderboard.cpp).
  void activate_game_service();
  void sign_in_local_user();  // answers through ProcessAuthentication
  void ProcessAuthentication(bool success);
  void ReportScore(int score, const std::string& leaderboard_id);

 private:
  // The game-over screen's buttons, on a tap (game_over.cpp).
  void game_over_taps();
  // The extra-life offer's hold is over, answered or not (life_offer.cpp).
  void end_life_offer_hold();
  // Shared steps of both rebuilds (restart.cpp).
  void reset_offers_and_shots();
  // The first zone of a fresh layout, in colour index `zone`, with `zones_to_boss` zones to the
  // next boss and a new distance to the next heart; the test mode starts in a boss zone.
  void reset_zones(int zones_to_boss, int zone);
  void reset_planes();
  void reset_run_counters();
  void reset_guides_and_path();
  void reset_next_zone_and_lava();
  // The pause screen (frontend/pause.cpp): the ride's display (the skeleton counter's parent) and
  // its pause button (the display's second child), either may be none; the pause panel's
  // switches shown as the settings stand; pausing with the score line written.
  gw::GameObject* ride_display() const;
  gw::GameObject* pause_button() const;
  void show_pause_switches();
  void open_pause();
  // Opens the pause screen for a lost window focus when a ride is in progress and its pause
  // button shows, as the stored setting allows; the loss is answered then (window_unfocused_).
  void pause_for_focus_loss();
  // The promotion (frontend/promotion.cpp): one showing counted off this version's limit and
  // saved; the sound switch as stored, once the overlay is gone.
  void count_promo_showing();
  void restore_sound_after_promo();
  // Slices of visit_fields, each in its feature's file.
  void visit_photo_fields(gw::FieldVisitor& v);
  // Which form the menu took last frame (menus.cpp): a bike that crashes while the title menu
  // still shows moves straight into the game-over form, which must then set itself up.
  enum class MenuForm { Hidden, Title, GameOver };
  MenuForm last_menu_form_ = MenuForm::Hidden;
  // The window lost its focus and no pause has answered it yet: the ride display may show only
  // from the next frame (the ride starts in a frame the title menu still stands in).
  bool window_unfocused_ = false;
  // This run beat the best score (game_over.cpp): a game-over screen set up again in the same run
  // (after the quit dialog hid the menu) still shows the new best. Cleared with the run's score.
  bool new_best_this_run_ = false;
};

// The controller on the scene object named "GAME", or null when there is none.
GAME* find_game(gw::Scene& scene);
// The whole controller behind a reference to its ride, for the features' components that run
// the controller's steps (a reward's grant). Null for none.
inline GAME* whole_game(const GameRef& g) { return static_cast<GAME*>(g.get()); }

}  // namespace game
