// The game controller: the one component on the scene object "GAME". It owns the state of the
// run (zones, path, lava, score, lives, camera, restarts) and of the front end (menus, sound,
// shop, adverts, promotion), and does all of its per-frame work in one frame step whose order
// matters: the steps talk to each other through these fields within the frame.
//
// Public fields are designer values that content/ sets; the rest start at the values given here
// and are changed only by code. Operations are split by concern:
//   game_fields.cpp     the field list (copying, state dump, --set); field_lists.h its helpers
//   game_startup.cpp    creation and first-run steps, load_player
//   frame_loop.cpp      frame step, control_player, control_fon, GO_updater
//   ground.cpp          control_gr_planes, update_path, find_z_path, GROUND_zones
//   stored_settings.*   the keys kept between launches
//   restart.cpp         game_restart, game_restart_checkpoint
//   sound_pool.cpp      s_play, s_play_pitch, GetAudioSource; sound_names.h the effect list
//   lava.cpp            control_lava
//   camera.cpp          the late step (camera rig, signs, score display hook)
//   decor.cpp, oil.cpp, skeletons.cpp, hearts.cpp   laying a recycled plane, and their steps
//   bombs.cpp           the bomb the player carries
//   effects.*           the shared effects record (F), found on the scene by find_effects
//   game_ref.*          GameRef and find_game, for headers that cannot include this one
//   enemies/boss.cpp    the boss
//   frontend/           menus, pause, device_keys, music, leaderboard, photo, promotion (the
//                       photo rig itself is photo_rig.*)
//   shop/               shop (skins and specials), rewards (rewarded videos)
// Steps whose feature is still to come are empty bodies in their feature's file, already called
// from their place in the frame order or the start-up. A feature's file also holds its slice of
// the field list (visit_*_fields).
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bike/motobike.h"
#include "core/sound_names.h"
#include "frontend/photo_rig.h"
#include "frontend/web_links_controller.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/render.h"
#include "platform/time.h"
#include "shop/AdsInitializer.h"

namespace game {

// The smoothing factor of every easing: frame time x a, limited to [0.001, 1] (upper limit
// first). v eases toward a target as v + (target - v) * line_cof(dt, a): frame-rate independent
// and never overshooting.
inline float line_cof(float dt, float a) {
  float k = dt * a;
  if (k > 1) k = 1;
  if (k < 0.001f) k = 0.001f;
  return k;
}

// Sine and cosine of an angle in degrees.
inline float sin_deg(float d) { return std::sin(d * gw::kDeg2Rad); }
inline float cos_deg(float d) { return std::cos(d * gw::kDeg2Rad); }

// Designer references may be left empty: an object is shown or hidden only when there is one.
inline void set_active(const gw::ObjRef& o, bool on) {
  if (o) o->set_active(on);
}
inline void deactivate(const gw::ObjRef& o) { set_active(o, false); }
// The particle emitter on an optional object, or null.
inline gw::ParticleEmitter* emitter_of(const gw::ObjRef& o) {
  return o ? o->get_component<gw::ParticleEmitter>() : nullptr;
}

// The zone colours and length, on the scene object "GROUND", for components that look them up
// there. The controller keeps its own copies and does not read this.
class GROUND_zones : public gw::Component {
  GW_COMPONENT(GROUND_zones)
 public:
  std::vector<gw::Color> zone_color;
  int zone_length = 5;
  void visit_fields(gw::FieldVisitor& v) override;
};

class GAME : public gw::Component {
  GW_COMPONENT(GAME)
 public:
  // ---------------------------------------------------------------- nested records
  // The bought specials.
  struct Specials {
    bool megabomb = false;  // every bomb picked up becomes a mega bomb
    int lifes = 1;          // spare lives (hearts) the player can carry at once
  };
  // Decor templates of one zone colour index.
  struct Decors {
    std::vector<gw::ObjRef> decor;
  };
  // Every effect clip (core/sound_names.h), played through s_play / s_play_pitch.
  struct Sounds {
    gw::ObjRef GOsound;  // not read
#define GW_SOUND_FIELD(name, maker) std::shared_ptr<gw::AudioClip> name;
    GW_EFFECT_SOUNDS(GW_SOUND_FIELD)
#undef GW_SOUND_FIELD
  };
  // The menu buttons.
  struct Menu_btns {
    gw::ObjRef btn_rateme, btn_checkpoint, btn_help, btn_noadv, btn_sound, btn_nosound, btn_rating,
        btn_awards, btn_story, btn_reset_score, btn_play_checkpoint, btn_P_sound, btn_P_nosound,
        btn_P_music, btn_P_nomusic, btn_P_menu, btn_grimwheel2_link, btn_tolvex_site_link,
        btn_gw2_promo_game, btn_gw2_promo_close;
  };
  // One rider skin of the shop.
  struct _skin {
    std::string name;     // the label on the skin's button
    gw::ObjRef go;        // template: a complete player bike with its motobike
    bool enable = false;  // unlocked
    int zone_offset = 0;  // zone to reach before the skin can be earned; 0 or less: none
  };
  // The shop's state.
  struct Shop_elements {
    int cur_spe = -1;  // selected special button, -1 for none
    int cur_player = 0;
    int cur_shop_player = 0;
    std::vector<_skin> skin;
    gw::ObjRef player_place, button_place, player_model, button;
    std::vector<gw::ObjRef> buttons;
    std::vector<gw::ObjRef> spec_buttons;
    float twist = 0;
    gw::ObjRef no_ad, no_zone, get_new_hero, get_new_upgrade;
    bool start_twist = false;
    bool start_offset = false;
    float shop_offset = 0;
    float shop_offset_old = 0;
    float shop_press_tresshold = 0.25f;
    bool shop_tresshold_scrool = false;
    float shop_offset_max = 2.2f;
    float shop_offset_min = 0;
    gw::ObjRef special;
  };

  GAME();

  // ---------------------------------------------------------------- run flow
  bool busy = false;  // one action per frame: cleared each frame, set by every handled tap
  float restart = 0;  // seconds since the bike stopped riding (-0.1 while it rides, max 10)
  bool pause = false;
  bool isExiting = false;
  gw::ObjRef fon;  // the screen fade; its local y is its state
  float fon_timer = 0;
  int checkpoint_zone = 0;
  int checkpoint_type = 3;
  bool start_from_start_mode = false;
  int started_zone = 0;
  float rfst = 0;
  int life4late_ad = 0;
  // The built-in player rides the title menu's attract demo: the run's results are shown but never
  // kept (no best score, checkpoint or leaderboard entry) and no offer is made.
  bool attract_demo = false;
  gw::Vec3 DeltaCMP;  // pointer motion on the plane 25 units in front of the camera
  gw::Vec3 OldCMP;

  // ---------------------------------------------------------------- zones and ground
  std::vector<gw::ObjRef> gr_planes;
  std::vector<gw::Color> zone_color;
  int zone_length = 5;
  int _cur_zone = 0;
  int _old_zone = 0;
  int _next_zone = 1;
  int _cur_zone_part = 0;
  int to_boss = 2;
  int boss_dist = 3;
  int to_heart = 1;
  int heart_dist = 2;
  gw::ObjRef gr_number;  // the zone label
  gw::ObjRef GO_obj;     // the plane recycled last, being populated
  int GO_timer = 0;      // frames since GO_obj was recycled; 0: nothing to populate

  // ---------------------------------------------------------------- path
  static constexpr int kPathPieces = 40;
  gw::ObjRef path;  // template of one path piece
  std::vector<gw::ObjRef> paths = std::vector<gw::ObjRef>(kPathPieces);
  int path_cur = 0;
  float path_z = 0;
  float path_minus = 1;
  float path_minus_go = 1;

  // ---------------------------------------------------------------- track content
  std::vector<Decors> zone;  // per zone colour index
  std::vector<gw::ObjRef> universal_decor;
  gw::ObjRef OIL, skelet, skelet_prts, skelet_prts2, player_heart_src;
  bool decor_on = true, universal_decor_on = true, oil_on = true, skelet_on = true;

  // ---------------------------------------------------------------- lava
  gw::ObjRef gr_lava;  // children "lava1", "lava2", "lava1_add", "lava2_add"
  float Set_lava_border = 4.2f;
  float lava_border = 4.2f;
  float lava_timer = 0;

  // ---------------------------------------------------------------- camera
  gw::ObjRef cam;  // the rig; child "cam_root"
  float cam2ang = 90;
  float cam_ang = 90;
  float cam_ang_go = 90;
  bool turn_cam_on = true;
  float turn_timer = 0;
  gw::ObjRef sign_left, sign_right, sign_alarm;
  gw::ObjRef start_guide;

  // ---------------------------------------------------------------- player, lives, bombs
  gw::ObjRef player;
  gw::CompRef<motobike> _moto;
  bool god_on = false;
  std::vector<gw::ObjRef> player_hearts;
  gw::ObjRef cam_hearts;
  gw::ObjRef hearts_trail;
  Specials Spe;
  float player_take_bomb = 0;
  gw::ObjRef bomb_arrow;

  // ---------------------------------------------------------------- score
  int stat_cur_score = 0;
  int stat_cur_skeletons = 0;
  int stat_cur_combo = 0;
  int stat_cur_zones = 0;
  int stat_cur_boss = 0;
  int stat_max_score = 0;
  float sc_kill_timet = 0;
  int kill_combo = 0;
  gw::ObjRef skelet_counter;
  gw::ObjRef boss_score;

  // ---------------------------------------------------------------- boss
  gw::ObjRef boss;
  gw::ObjRef boss_source;
  gw::ObjRef bomb_source;
  float boss_b_timer = 0;
  int boss_b_count = 3;
  float boss_flag = 0;
  bool test_boss_mode = false;

  // ---------------------------------------------------------------- menus, pause
  gw::ObjRef menu, menu1, menu2, menu3;
  float menu3_offs = 0;
  float menu_size = 1;
  Menu_btns btns;
  gw::ObjRef _pause, restart_from_start, Queting;

  // ---------------------------------------------------------------- game-over screen
  gw::ObjRef stat_go_stat, stat_go_max_score, stat_go_max_score2, stat_go_score, stat_go_new_score,
      stat_go_old_score;
  int show_game_rate = 4;
  bool game_rated4 = false;
  gw::ObjRef life4late_GO;
  float adv_hold = 0;

  // ---------------------------------------------------------------- audio
  Sounds snd;
  std::vector<gw::CompRef<gw::AudioSource>> audio_src;  // the effect pool
  int cur_audio_src = 0;
  std::vector<std::shared_ptr<gw::AudioClip>> music;  // the playlist
  int cur_music = 100;
  float volume = 1;
  bool sound_on = true;
  bool music_on = true;

  // ---------------------------------------------------------------- leaderboard
  bool GC_on = true;
  std::string leaderboardName = "leaderboard01";
  std::string leaderboardID = "leaderboard01";

  // ---------------------------------------------------------------- photo and share
  gw::CompRef<game::PhotoRig> photo_rig;  // listed as "_FB"
  gw::ObjRef FB_shot, FB_share;
  bool FB_watch_shot = false;  // the card is enlarged

  // ---------------------------------------------------------------- promotion and links
  gw::CompRef<web_links_controller> WEBLINKS;  // the outbound links
  std::shared_ptr<gw::Material> promoMAT;
  gw::FloatCurve promo_show;
  gw::ObjRef btn_gw2_promo, btn_gw2_loading, btn_gw2_promo_content;
  float promo_scale = 0.4f;
  float promo_waiting_timer = 0;
  int promo_show_limit = 3;

  // ---------------------------------------------------------------- shop and rewards
  Shop_elements shop;
  bool tbool = false;
  int Spelifes = 0;
  gw::CompRef<AdsInitializer> ADS;  // the rewarded videos
  float ads_timer = -1;
  gw::ObjRef ads_source;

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
  // Brings the crashed bike back on the spot, invulnerable for a while, with the ground cleared
  // around it: a spare heart spent, or an extra life earned by a video.
  void revive_bike();
  void GO_updater();
  // Ground, zones and path (ground.cpp).
  void control_gr_planes();
  void update_path(gw::GameObject& Gr_plane);
  float find_z_path(float x) const;
  float find_z_path_spline(float x) const;
  // Track population: decor.cpp, oil.cpp, skeletons.cpp (with the score), hearts.cpp.
  void update_decor(gw::GameObject& Gr_plane, int _zone);
  void update_universal_decor(gw::GameObject& Gr_plane, int _zone);
  void update_oil(gw::GameObject& gr_plane);
  gw::GameObject* add_OIL(gw::Vec3 Pos);
  void update_skelets(gw::GameObject& Gr_plane, int _zone);
  void control_skelets();
  void kill_skelet(gw::GameObject& skelet);
  void control_SC();
  void update_heart(gw::GameObject& Gr_plane);
  void control_heart();
  // Lava (lava.cpp).
  void control_lava();
  // Camera, late in the frame (camera.cpp).
  void control_camera();
  // Restarts (restart.cpp).
  void game_restart();
  void game_restart_checkpoint(bool first_start);
  // Bombs carried by the player (bombs.cpp): the timer of a carried bomb, run in the player step,
  // and the throw on a tap; the throw returns false when the tap is not taken.
  void control_player_bomb();
  bool player_throw_bomb();
  // Boss (enemies/boss.cpp); menus, pause, device keys, promotion (frontend/).
  void control_boss();
  void control_menu();
  void control_pause();
  void control_android();
  void control_promo();
  // The promotion's picture, or none when there is no current promotion.
  std::shared_ptr<gw::Texture> current_promo_picture();
  // The tap test every menu button uses (frontend/tap_test.cpp): a tap is the primary pointer
  // going down this frame; a button is hit when the main camera's ray through the pointer meets
  // its own collider within 100 units, whatever stands in front of it. An inactive button (or one
  // under an inactive parent) and one without a collider are never hit. act() is hit() on a free
  // latch, and takes the latch.
  bool tapped() const;
  bool hit(const gw::ObjRef& button) const;
  bool act(const gw::ObjRef& button);
  void click() { s_play(snd.s_menubtn); }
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
  // The zone reached becomes the saved checkpoint (the free overwrite; the checkpoint reward).
  void save_reached_zone_as_checkpoint();
  // The extra-life video ended without being watched to the end: the hold ends and the offer
  // counts as declined for this run (life_offer.cpp).
  void life_offer_video_unfinished();
  // Audio (sound_pool.cpp; control_music in frontend/music.cpp).
  gw::AudioSource* GetAudioSource();
  void s_play(const std::shared_ptr<gw::AudioClip>& a_clip);
  void s_play_pitch(const std::shared_ptr<gw::AudioClip>& a_clip, float pitch);
  void control_music();
  // Leaderboard (frontend/leaderboard.cpp).
  void activate_game_service();
  void sign_in_local_user();  // answers through ProcessAuthentication
  void ProcessAuthentication(bool success);
  void ReportScore(int score, const std::string& leaderboard_id);
  // Shop (load_player in game_startup.cpp; the rest in shop/shop.cpp).
  void load_player();
  void load_shop();
  void unload_shop();
  void load_shop_btns();
  void update_shop_btns_color();
  void shop_reload_player();
  void control_shop();
  // Rewards (shop/rewards.cpp).
  bool life4late_ad_able();
  void REWARD_add4life();
  void REWARD_checkpoint();
  void REWARD_megabomb();
  void REWARD_skin();

  float line_cof(float A) const { return game::line_cof(time().delta_time(), A); }

 private:
  // The game-over screen's buttons, on a tap (game_over.cpp).
  void game_over_taps();
  // The extra-life offer's hold is over, answered or not (life_offer.cpp).
  void end_life_offer_hold();
  // Shared steps of both rebuilds (restart.cpp).
  void reset_offers_and_shots();
  void remove_boss();
  // The boss drops the next bomb of its series (enemies/boss.cpp).
  void drop_boss_bomb();
  // The first zone of a fresh layout, in colour index `zone`, with `zones_to_boss` zones to the
  // next boss and a new distance to the next heart; the test mode starts in a boss zone.
  void reset_zones(int zones_to_boss, int zone);
  void reset_planes();
  void reset_run_counters();
  void reset_guides_and_path();
  void reset_next_zone_and_lava();
  void set_zone_label_text();
  // Next colour index: moves on by 1 to 3, modulo 5.
  int next_zone_after(int zone);
  void set_plane_colors(gw::GameObject& plane, gw::Color c1, gw::Color c2);
  gw::Color zone_color_at(int index) const;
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
  void visit_decor_fields(gw::FieldVisitor& v);
  void visit_oil_fields(gw::FieldVisitor& v);
  void visit_skeleton_fields(gw::FieldVisitor& v);
  void visit_heart_fields(gw::FieldVisitor& v);
  void visit_boss_fields(gw::FieldVisitor& v);
  void visit_menu_fields(gw::FieldVisitor& v);
  void visit_pause_fields(gw::FieldVisitor& v);
  void visit_music_fields(gw::FieldVisitor& v);
  void visit_leaderboard_fields(gw::FieldVisitor& v);
  void visit_photo_fields(gw::FieldVisitor& v);
  void visit_promotion_fields(gw::FieldVisitor& v);
  void visit_shop_fields(gw::FieldVisitor& v);
  void visit_reward_fields(gw::FieldVisitor& v);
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
  // The counts of the list fields the visitor has no kind for (field_lists.h).
  int audio_src_count_ = 0;
  int skin_count_ = 0;
  int zone_count_ = 0;
};

}  // namespace game
