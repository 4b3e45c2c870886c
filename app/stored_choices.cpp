/*
 * Writes the given flags into the settings store first and reads the video choice back from it
 * last, so a flag from an earlier run counts like one given now. An empty option leaves its stored
 * value alone.
 */
#include "app/stored_choices.h"

#include "core/stored_settings.h"
#include "platform/board_service.h"
#include "platform/desktop_services.h"
#include "platform/engine.h"

namespace app {

void apply_stored_choices(gw::Engine& engine, const Options& opts) {
  namespace stored = game::stored;
  gw::SettingsStore& settings = engine.settings();
  if (!opts.pause_on_focus_loss.empty())
    stored::save_switch(settings, stored::kPauseOnFocusLoss, opts.pause_on_focus_loss == "on");
  if (!opts.screen_shake.empty())
    stored::save_switch(settings, stored::kScreenShake, opts.screen_shake == "on");
  if (!opts.video_ready.empty())
    stored::save_switch(settings, stored::kDesktopVideoReady, opts.video_ready == "on");
  // "local" is kept as the absence of the server key, so the word itself is never stored as an
  // address.
  if (opts.leaderboard == "local") {
    settings.remove(gw::kLeaderboardServerKey);
    settings.save();
  } else if (!opts.leaderboard.empty()) {
    settings.set_string(gw::kLeaderboardServerKey, opts.leaderboard);
    settings.save();
  }
  // Scripted services take their readiness from the script's answers instead.
  if (auto* desktop = dynamic_cast<gw::DesktopRewardedVideo*>(&engine.rewarded_video()))
    desktop->set_ready(stored::switch_on(settings, stored::kDesktopVideoReady));
}

}  // namespace app
