// Where the first window of a launch stands: a wanted size and place fitted to the usable area of
// a screen (the screen without its panels and docks), so that its title bar and its bottom row
// are never cut off. Pure arithmetic; the window backend asks the screen and applies the answer.
#pragma once

namespace gw {

struct ScreenRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// A window's size and place on the desktop (its inside, without the frame the desktop draws).
struct WindowPlacement {
  int width = 540, height = 960;
  bool positioned = false;  // false: centred on the screen
  int x = 0, y = 0;
  bool fullscreen = false;
};

// Room kept above the window for the title bar the desktop draws around it, until the desktop
// says how tall its frame is.
inline constexpr int kTitleBarAllowance = 32;

// What the fit may change.
struct FitRules {
  bool shrink = true;                  // a size too big for the screen shrinks, its shape kept
  bool fullscreen_when_short = false;  // a window shrunk below a readable height goes full screen
  int frame_top = kTitleBarAllowance;  // the desktop's frame around the window's inside
  int frame_bottom = 0, frame_left = 0, frame_right = 0;
};
// Below this inside height the menus' small print gets hard to read; a first window that would
// have to shrink below it reads better in full screen.
inline constexpr int kReadableHeight = 640;

WindowPlacement fit_window(const WindowPlacement& wanted, const ScreenRect& usable,
                           const FitRules& rules);

}  // namespace gw
