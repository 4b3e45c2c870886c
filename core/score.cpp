#include "core/score.h"

namespace game {

void ScoreState::visit_score_fields(gw::FieldVisitor& v) {
  v.field("stat_cur_score", stat_cur_score);
  v.field("stat_cur_skeletons", stat_cur_skeletons);
  v.field("stat_cur_combo", stat_cur_combo);
  v.field("stat_cur_zones", stat_cur_zones);
  v.field("stat_cur_boss", stat_cur_boss);
  v.field("stat_max_score", stat_max_score);
  v.field("sc_kill_timet", sc_kill_timet);
  v.field("kill_combo", kill_combo);
  v.field("skelet_counter", skelet_counter);
  v.field("boss_score", boss_score);
}

}  // namespace game
