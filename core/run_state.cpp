/*
 * Lists the run's flow fields for a field visitor and turns the zone just reached into the stored
 * checkpoint, confirmed by a click.
 */
#include "core/run_state.h"

#include "core/field_lists.h"
#include "core/game_core.h"
#include "core/stored_settings.h"

namespace game {

namespace {
constexpr float kCheckpointSavedPitch = 1.25f;  // the click of a checkpoint saved
}  // namespace

void RunState::visit_run_fields(gw::FieldVisitor& v) {
  v.field("busy", busy);
  v.field("restart", restart);
  v.field("pause", pause);
  v.field("isExiting", isExiting);
  v.field("fon", fon);
  v.field("fon_timer", fon_timer);
  v.field("checkpoint_zone", checkpoint_zone, kZoneCount);
  v.field("checkpoint_type", checkpoint_type);
  v.field("checkpoint_saves", checkpoint_saves);
  v.field("start_from_start_mode", start_from_start_mode);
  v.field("started_zone", started_zone, kZoneCount);
  v.field("rfst", rfst);
  v.field("life4late_ad", life4late_ad);
  v.field("attract_demo", attract_demo);
  v.field("DeltaCMP", DeltaCMP);
  v.field("OldCMP", OldCMP);
}

// The two checkpoint fields are set first because the save call writes them, not the live zone
// values. The counter rises on each call, even if the same zone is saved again, so a repeat still
// counts as a new save.
void GameCore::save_reached_zone_as_checkpoint() {
  checkpoint_zone = stat_cur_zones;
  checkpoint_type = _cur_zone;
  stored::save_checkpoint(settings(), checkpoint_zone, checkpoint_type);
  ++checkpoint_saves;
  s_play_pitch(snd.take_bomb, kCheckpointSavedPitch);
}

}  // namespace game
