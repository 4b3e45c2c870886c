#include "app/stored_choices.h"

#include "core/stored_settings.h"
#include "platform/board_service.h"
#include "platform/desktop_services.h"
#include "platform/engine.h"
#include "platform/window.h"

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

namespace app {

void choose_window(gw::Engine& engine, const Options& opts, gw::WindowOptions* out) {
  out->width = opts.width;
  out->height = opts.height;
  out->fullscreen = opts.fullscreen;
  out->fit_to_screen = true;
  if (opts.window_given) {
    out->fit.shrink = false;
    return;
  }
  if (auto kept = game::stored::read_window(engine.settings(), &engine.log())) {
    out->width = kept->width;
    out->height = kept->height;
    out->positioned = kept->positioned;
    out->x = kept->x;
    out->y = kept->y;
    out->fullscreen = out->fullscreen || kept->fullscreen;
    return;
  }
  out->fit.fullscreen_when_short = true;
}

void keep_window(gw::Engine& engine, const Options& opts, const gw::WindowPlacement& placement) {
  if (opts.window_given) return;
  game::stored::save_window(engine.settings(), placement);
}

}  // namespace app
