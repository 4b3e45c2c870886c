/*
 * Lists the run's score state for a field visitor. The run's counters pass a count constant along
 * with the value; the best score, the kill timer and the two object references go without one.
 */
#include "core/score.h"

#include "core/field_lists.h"

namespace game {

void ScoreState::visit_score_fields(gw::FieldVisitor& v) {
  v.field("stat_cur_score", stat_cur_score, kScoreCount);
  v.field("stat_cur_skeletons", stat_cur_skeletons, kScoreCount);
  v.field("stat_cur_combo", stat_cur_combo, kScoreCount);
  v.field("stat_cur_zones", stat_cur_zones, kZoneCount);
  v.field("stat_cur_boss", stat_cur_boss, kZoneCount);
  v.field("stat_max_score", stat_max_score);
  v.field("sc_kill_timet", sc_kill_timet);
  v.field("kill_combo", kill_combo, kStreakKills);
  v.field("skelet_counter", skelet_counter);
  v.field("boss_score", boss_score);
}

}  // namespace game
