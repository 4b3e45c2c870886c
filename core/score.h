// The run's score: skeletons, combos, zones and bosses passed, the best score, and the displays
// that count them.
#pragma once

#include "platform/fields.h"
#include "platform/ref.h"

namespace game {

struct ScoreState {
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

  void visit_score_fields(gw::FieldVisitor& v);
};

}  // namespace game
