// The title menu's attract demo, as the game sees it: when the title waits for a player, and the
// way back to it. The built-in player that rides the demo and the clock that starts it are the
// runner's (app/attract_demo.h); while the demo lasts GAME::attract_demo is set and the run keeps
// nothing and offers nothing.
#pragma once

namespace game {

class GameFrontend;

// The title menu is up and waiting: the bike at the start line with the menu shown, no side
// panel open, no promotion, leaderboard screen, quit dialog, pause or screen fade.
bool title_menu_waiting(const GameFrontend& g);
// Back to the title menu through the screen fade, as after a game over: it rises to cover the
// view, the run is rebuilt at the checkpoint and the bike waits at the start line. A bomb the
// demo's bike carries is let go at once, so its fuse cannot go off on the way.
void fade_back_to_title(GameFrontend& g);
// The fade started by fade_back_to_title has rebuilt the run (or there was no fade to wait for).
bool back_at_title(const GameFrontend& g);
// The demo hands the title back: the run the player rides next keeps nothing of it, not even
// what the demo's bike carries (rebuilding the run leaves a carried heart or bomb alone, as a run
// that ended in a game over carries none).
void end_attract_demo(GameFrontend& g);

}  // namespace game
