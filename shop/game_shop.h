// The controller up to the shop: the ride, the enemies, and the shop of skins and specials with
// the rewarded videos that pay for them. Its steps see nothing of the menus; what a reward must
// change on a screen, or know of one, is a step the front end answers.
#pragma once

#include <string>

#include "enemies/game_enemies.h"
#include "shop/shop_state.h"

namespace game {

class GameShop : public GameEnemies, public ShopState {
 public:
  // The player's bike of the skin in use, in place of the one before (shop.cpp).
  void load_player();
  // The shop panel: opening, closing and the preview (shop.cpp), the list (shop_list.cpp), the
  // frame step (shop_control.cpp). control_shop runs every frame of the title menu: the badge
  // always, the rest while the shop is open.
  void load_shop();
  void unload_shop();
  void load_shop_btns();
  void update_shop_btns_color();
  void shop_reload_player();
  void control_shop();
  // Keys and the pad on the list (shop_list_view.cpp): whether `o` is one of the list's buttons
  // (a skin or a special); the list's target scroll set so that such a row comes whole into the
  // list's window, as a drag would scroll it (the list eases there); and the list put at its
  // target at once, for a press that must find its row where the player sees it.
  bool shop_list_row(const gw::GameObject* o) const;
  void shop_scroll_to_row(const gw::GameObject* row);
  void shop_settle_list();
  // Whether a list row stands in the list's window (its middle between the header and the back
  // strip). A row scrolled under either is hidden by it and takes no press: a tap on the back
  // strip never picks the rider behind it.
  bool shop_row_in_view(const gw::GameObject& row) const;
  // A row's face and label are drawn only while some of it shows in the list's window.
  void shop_draw_row_if_shown(gw::GameObject& row) const;
  // Rewards (rewards.cpp): whether the extra-life offer applies, and the grant of each video.
  bool life4late_ad_able();
  void REWARD_add4life();
  void REWARD_checkpoint();
  void REWARD_megabomb();
  void REWARD_skin();

  // The offer on screen that a reward's video would pay for (rewards.cpp), as a number that
  // tells one offer from the next: the previewed skin ("skin"), the selected special
  // ("megabomb"), 0 for the crash's extra life ("add4life") and for the game-over screen's
  // checkpoint ("checkpoint"); kNoRewardOffer when that offer is not on screen. A video pays only
  // while the offer it was asked for still stands.
  static constexpr int kNoRewardOffer = -1;
  int reward_offer(const std::string& reward);
  // A video the game draws itself (the desktop stand-in's) has the screen: while it plays the
  // game takes no tap and no key, and the music keeps quiet.
  bool video_on_screen();

  // Answered by the front end, whose game-over screen shows the extra-life offer: the offer goes
  // once its life is granted; a video for it that ended unfinished ends the offer's hold and
  // counts the offer as declined for this run.
  virtual void close_life_offer() = 0;
  virtual void life_offer_video_unfinished() = 0;
  // Also the front end's: the extra-life offer stands while the bike still lies crashed and the
  // offer's hold runs; the checkpoint offer while the game-over screen of this crash shows and
  // the player has not moved on from it.
  virtual bool life_offer_stands() = 0;
  virtual bool checkpoint_offer_stands() = 0;

  // Answered by the front end, whose title menu holds the shop's panel and its button: whether
  // the title has slid over to the shop, and the count of things to earn on the shop button's
  // badge (none: the badge hides).
  virtual bool shop_panel_open() const = 0;
  virtual void show_shop_badge(int count) = 0;

 private:
  // The steps of control_shop, in its order (shop_control.cpp).
  void shop_track_scroll();
  void shop_show_badge();
  void shop_offer_specials();
  void shop_scroll_limits();
  void shop_special_buttons();
  void shop_earn_special();
  void shop_video_buttons();
  void shop_move_list();
  void shop_spin_preview();
  void shop_skin_buttons();
  void shop_choose_skin(int k);
  // The skin at `i`, or null when the list has none there.
  const _skin* shop_skin_at(int i) const;
  // How far a list row stands from the middle of the list's window, in the window's units (the
  // list's holder must be there).
  float shop_row_off_middle(const gw::GameObject& row) const;
  // The special buttons shown now.
  int shop_specials_shown() const;
  bool shop_video_ready();
};

// The controller behind a reference to its ride, for the shop's components (the rewarded videos
// grant through it). Null for none.
inline GameShop* shop_game(const GameRef& g) { return dynamic_cast<GameShop*>(g.get()); }

}  // namespace game
