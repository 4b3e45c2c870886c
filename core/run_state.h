// The run's flow: the one-action latch, the crash timer, pause and exit, the screen fade, the
// checkpoint, and the pointer's motion. Every layer reads it; the frame loop and the restarts
// write most of it.
#pragma once

#include "platform/fields.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace game {

struct RunState {
  bool busy = false;  // one action per frame: cleared each frame, set by every handled tap
  float restart = 0;  // seconds since the bike stopped riding (-0.1 while it rides, max 10)
  bool pause = false;
  bool isExiting = false;
  gw::ObjRef fon;  // the screen fade; its local y is its state
  float fon_timer = 0;
  int checkpoint_zone = 0;
  int checkpoint_type = 3;
  int checkpoint_saves = 0;  // checkpoints saved since launch: each one is confirmed on screen
  bool start_from_start_mode = false;
  int started_zone = 0;
  float rfst = 0;
  int life4late_ad = 0;
  // The built-in player rides the title menu's attract demo: the run's results are shown but never
  // kept (no best score, checkpoint or leaderboard entry) and no offer is made.
  bool attract_demo = false;
  gw::Vec3 DeltaCMP;  // pointer motion on the plane 25 units in front of the camera
  gw::Vec3 OldCMP;

  void visit_run_fields(gw::FieldVisitor& v);
};

}  // namespace game
