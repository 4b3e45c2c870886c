// Which leaderboards the desktop game service keeps: the local board in the player's database
// when the run has a data folder (in memory otherwise), and the shared server that the settings
// name (kLeaderboardServerKey, written by --leaderboard), if any.
#pragma once

namespace gw {
class Engine;
}

namespace app {

// Sets up the engine's game service when it is the desktop one; any other is left alone. A
// played game makes its player at random the first time; every other run draws it from the
// seed, so it repeats.
void setup_board_service(gw::Engine& engine, bool played, unsigned long long seed);

}  // namespace app
