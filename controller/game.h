// The game controller: the one component on the scene object "GAME". It is built up layer by
// layer (GameCore, GameEnemies, GameShop, GameFrontend), each adding its features' state and
// steps; this top layer joins them: the frame step and its order, creation and first run, the
// two rebuilds of a run, and the fields kept for saved scenes. ARCHITECTURE.md at the repository
// root has the map and the rules.
//
//   game_fields.cpp    the field list in its order (copying, state dump, --set)
//   game_startup.cpp   creation and first-run steps
//   frame_loop.cpp     frame step, control_player, control_fon, GO_updater
//   restart.cpp        game_restart, game_restart_checkpoint
//   game_types.cpp     the game library's component types
#pragma once

#include "frontend/game_frontend.h"

namespace game {

class GAME : public GameFrontend {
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

  // ---------------------------------------------------------------- operations
  // Frame loop (frame_loop.cpp).
  void control_player();
  void control_fon();
  void GO_updater();
  // Restarts (restart.cpp).
  void game_restart() override;
  void game_restart_checkpoint(bool first_start) override;

 private:
  // Shared steps of both rebuilds (restart.cpp).
  void reset_offers_and_shots();
  // The first zone of a fresh layout, in colour index `zone`, with `zones_to_boss` zones to the
  // next boss and a new distance to the next heart; the test mode starts in a boss zone.
  void reset_zones(int zones_to_boss, int zone);
  void reset_planes();
  void reset_run_counters();
  void reset_guides_and_path();
  void reset_next_zone_and_lava();
};

// The controller on the scene object named "GAME", or null when there is none.
GAME* find_game(gw::Scene& scene);
// The whole controller behind a reference to its ride, for the built-in player and the attract
// demo, which read every feature. Null for none.
inline GAME* whole_game(const GameRef& g) { return dynamic_cast<GAME*>(g.get()); }

}  // namespace game
