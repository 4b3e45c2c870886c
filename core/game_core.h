// The ride: the part of the game controller every layer may see. It holds the state of the run
// (flow, zones and path, track content, lava, camera, player, score, audio) and the steps that
// need nothing more: laying and recycling the ground, populating planes, reviving the bike, the
// lava, the camera, the effect pool and the tap test. Each layer above core adds its features'
// state and steps to it in turn: GameEnemies (enemies/), GameShop (shop/), GameFrontend
// (frontend/), and GAME (controller/), which joins them in the frame order. A component holds the
// controller through a GameRef, which sees only this; what a lower layer must ask of a higher one
// is a virtual step here that the higher layer answers.
#pragma once

#include <memory>

#include "core/audio.h"
#include "core/camera_rig.h"
#include "core/game_ref.h"
#include "core/game_util.h"
#include "core/lava.h"
#include "core/player.h"
#include "core/run_state.h"
#include "core/score.h"
#include "core/track_content.h"
#include "core/zones.h"
#include "platform/component.h"
#include "platform/time.h"

namespace game {

class GameCore : public gw::Component,
                 public RunState,
                 public ZoneState,
                 public PathState,
                 public TrackContent,
                 public LavaState,
                 public CameraState,
                 public PlayerState,
                 public ScoreState,
                 public AudioState {
 public:
  // Ground, zones and path (ground.cpp).
  void control_gr_planes();
  void update_path(gw::GameObject& Gr_plane);
  float find_z_path(float x) const;
  float find_z_path_spline(float x) const;
  // Next colour index: moves on by 1 to 3, modulo 5.
  int next_zone_after(int zone);
  void set_plane_colors(gw::GameObject& plane, gw::Color c1, gw::Color c2);
  gw::Color zone_color_at(int index) const;
  void set_zone_label_text();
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
  // Brings the crashed bike back on the spot, invulnerable for a while, with the ground cleared
  // around it: a spare heart spent, or an extra life earned by a video.
  void revive_bike();
  // The zone reached becomes the saved checkpoint (the free overwrite; the checkpoint reward).
  void save_reached_zone_as_checkpoint();
  // Lava (lava.cpp).
  void control_lava();
  // Camera, late in the frame (camera.cpp).
  void control_camera();

  // The tap test every menu button uses (tap_test.cpp): a tap is the primary pointer going down
  // this frame; a button is hit when the main camera's ray through the pointer meets its own
  // collider within 100 units, whatever stands in front of it. An inactive button (or one under
  // an inactive parent) and one without a collider are never hit. act() is hit() on a free latch,
  // and takes the latch.
  bool tapped() const;
  bool hit(const gw::ObjRef& button) const;
  bool act(const gw::ObjRef& button);

  // The effect pool (sound_pool.cpp).
  gw::AudioSource* GetAudioSource();
  void s_play(const std::shared_ptr<gw::AudioClip>& a_clip);
  void s_play_pitch(const std::shared_ptr<gw::AudioClip>& a_clip, float pitch);
  void click() { s_play(snd.s_menubtn); }

  // The boss's bike on the track, or none; the enemies' layer knows it. The ride's bikes ask
  // whether they are the boss's.
  virtual const gw::GameObject* boss_bike() const { return nullptr; }
  // A photo of the run was taken: the game-over screen's card, which shows it, becomes active.
  // The front end holds the card.
  virtual void show_photo_card() {}

  float line_cof(float A) const { return game::line_cof(time().delta_time(), A); }
};

}  // namespace game
