// The mouse cursor stays out of the way of the ride: it hides while the bike rides (off the start
// line, not paused, no menu or dialog on screen) and shows everywhere else.
#pragma once

namespace game {

class GameFrontend;

bool cursor_hidden(const GameFrontend& g);

}  // namespace game
