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
}

namespace app {

void apply_stored_choices(gw::Engine& engine, const Options& opts);

}  // namespace app
