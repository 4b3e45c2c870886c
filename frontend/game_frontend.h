// The controller up to the front end: everything below it, plus the screens around the ride
// (title and game-over menus, pause and quit dialog, the extra-life offer, music and switches,
// leaderboard, photo card, promotion). The front end is the top feature layer: its steps may use
// every feature below, and it answers what the shop asks of its screens.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frontend/game_over_state.h"
#include "frontend/intro_switch_state.h"
#include "frontend/leaderboard_state.h"
#include "frontend/menu_state.h"
#include "frontend/photo_state.h"
#include "frontend/promotion_state.h"
#include "platform/game_service.h"
#include "shop/game_shop.h"

namespace game {

// The pause panel's switch for the view's shake at blasts and crashes, full and reduced faces.
inline constexpr const char* kPauseShakeOn = "btn_P_shake";
inline constexpr const char* kPauseShakeOff = "btn_P_noshake";

class GameFrontend : public GameShop,
                     public MenuState,
                     public GameOverState,
                     public LeaderboardState,
                     public PhotoState,
                     public PromotionState,
                     public IntroSwitchState {
 public:
  // Losing the window's focus in the middle of a ride opens the pause screen (pause.cpp).
  void on_focus(bool focused) override;

  // The rebuilds of the run, which every layer takes part in: the controller's (restart.cpp).
  // A game over's fade and the end of the attract demo ask for them.
  virtual void game_restart() = 0;
  virtual void game_restart_checkpoint(bool first_start) = 0;

  // Menus, pause, device keys, promotion.
  void control_menu();
  void control_pause();
  void control_android();
  void control_promo();
  // The promotion's picture, or none when there is no current promotion.
  std::shared_ptr<gw::Texture> current_promo_picture();
  // The sound and music switches, as every screen that shows them works them (music.cpp): the
  // choice is stored and saved at once, and the click plays at the new effect volume, so turning
  // sound off clicks silently. show_switches shows the face of each switch's state and sets the
  // music player's volume from the music switch.
  void switch_sound(bool on);
  void switch_music(bool on);
  // The pause screen's intro switch (intro_switch.cpp): the stored choice, and its face.
  void switch_intro(bool on);
  void show_intro_switch();
  void show_switches(const gw::ObjRef& sound_on_face, const gw::ObjRef& sound_off_face,
                     const gw::ObjRef& music_on_face, const gw::ObjRef& music_off_face);
  // Steps of control_menu: the restart label and the visibility decision (menus.cpp), the title
  // branch with its buttons (menu_title.cpp), the extra-life offer (life_offer.cpp), the set-up of
  // a new showing and the game-over branch (game_over.cpp).
  void control_restart_label();
  bool menu_hidden();
  void control_title_menu();
  void title_buttons();
  // A side panel (help, shop) shows on the title menu at the start line; closing it, as the
  // bottom strip and the Back key do, slides the title back and, from the shop, brings the bike
  // back with a click.
  bool side_panel_open() const;
  void close_side_panel();
  void show_title_switches();
  void control_life_offer();
  void game_over_setup();
  void control_game_over();
  bool checkpoint_offer_applies();
  // The extra-life offer goes once its life is granted; a video for it that ended without being
  // watched to the end ends the hold and counts the offer as declined for this run
  // (life_offer.cpp).
  void close_life_offer() override;
  void life_offer_video_unfinished() override;
  // Whether the offers a video was asked for still stand (life_offer.cpp, game_over.cpp).
  bool life_offer_stands() override;
  bool checkpoint_offer_stands() override;
  // The shop's panel is the title's side panel at 20; its badge is the second child of the shop
  // button (menu_title.cpp).
  bool shop_panel_open() const override { return menu3_offs > 0; }
  void show_shop_badge(int count) override;
  // The card shows the photo the rig has taken (photo.cpp).
  void show_photo_card() override;
  // The music step (music.cpp).
  void control_music();
  // Leaderboard (leaderboard.cpp).
  void activate_game_service();
  void sign_in_local_user();  // answers through ProcessAuthentication
  void ProcessAuthentication(bool success);
  void ReportScore(int score, const std::string& leaderboard_id);
  // Tells the service the rider in use, at start-up and whenever it changed since.
  void tell_player_skin();
  // The service's leaderboard screen, drawn by the game, stands over the menus; while a name is
  // written on it, it takes every key.
  bool leaderboard_on_screen() const;
  bool leaderboard_typing() const;

 protected:
  // The photo's fields with the rig's (photo.cpp).
  void visit_photo_fields(gw::FieldVisitor& v);
  // This run beat the best score (game_over.cpp): a game-over screen set up again in the same run
  // (after the quit dialog hid the menu) still shows the new best. Cleared with the run's score.
  bool new_best_this_run_ = false;

 private:
  // The scores read at sign-in, reconciled with the local best (leaderboard.cpp).
  void reconcile_board_scores(const std::vector<gw::ScoreEntry>& entries);
  // The skin last told to the game service.
  bool told_skin_ = false;
  std::string told_skin_name_;
  // The game-over screen's buttons, on a tap (game_over.cpp).
  void game_over_taps();
  // The extra-life offer's hold is over, answered or not (life_offer.cpp).
  void end_life_offer_hold();
  // The pause screen (pause.cpp): the ride's display (the skeleton counter's parent) and its
  // pause button (the display's second child), either may be none; the pause panel's switches
  // shown as the settings stand; pausing with the score line written.
  gw::GameObject* ride_display() const;
  gw::GameObject* pause_button() const;
  // The pause panel's shake switch: its face while shaking at full strength, and while reduced
  // (children of the panel named kPauseShakeOn and kPauseShakeOff; either may be none).
  gw::GameObject* pause_shake_switch(bool full) const;
  void show_pause_switches();
  void open_pause();
  // Opens the pause screen for a lost window focus when a ride is in progress and its pause
  // button shows, as the stored setting allows; the loss is answered then (window_unfocused_).
  void pause_for_focus_loss();
  // The promotion (promotion.cpp): one showing counted off this version's limit and saved; the
  // sound switch as stored, once the overlay is gone.
  void count_promo_showing();
  void restore_sound_after_promo();
  // Which form the menu took last frame (menus.cpp): a bike that crashes while the title menu
  // still shows moves straight into the game-over form, which must then set itself up.
  enum class MenuForm { Hidden, Title, GameOver };
  MenuForm last_menu_form_ = MenuForm::Hidden;
  // The window lost its focus and no pause has answered it yet: the ride display may show only
  // from the next frame (the ride starts in a frame the title menu still stands in).
  bool window_unfocused_ = false;
};

}  // namespace game
