// The player's choices that the command line keeps with the settings, applied to a new engine
// before its scene starts: whether losing the window's focus pauses a ride, whether blasts and
// crashes shake the view at full strength, whether the desktop stand-in has a rewarded video
// ready, and which leaderboard the desktop game service keeps (local, or a shared server's
// address). A flag given is stored (and saved) first, so this
// run and later ones without the flag follow it.
#pragma once

#include "app/options.h"

namespace gw {
class Engine;
class SettingsStore;
struct WindowOptions;
struct WindowPlacement;
}  // namespace gw

namespace app {

void apply_stored_choices(gw::Engine& engine, const Options& opts);

// The first window of a played game: the size of --window as given; otherwise the window kept
// from the last launch, or the default one, fitted to the screen's usable area (a first launch on
// a short screen starts in full screen). --fullscreen starts in full screen in any case.
void choose_window(gw::Engine& engine, const Options& opts, gw::WindowOptions* out);
// Keeps the window's size, place and full screen for the next launch (not after --window, whose
// size is the run's own).
void keep_window(gw::Engine& engine, const Options& opts, const gw::WindowPlacement& placement);

}  // namespace app
