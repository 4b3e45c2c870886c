// The first window's fit, on the cases a virtual screen cannot show: a desktop's real frame,
// a screen with panels that does not start at the origin, a place kept on another screen.
#include <gtest/gtest.h>

#include "platform/window_fit.h"

namespace {

using gw::FitRules;
using gw::ScreenRect;
using gw::WindowPlacement;

TEST(WindowFitRules, TheWholeFrameStaysOnTheUsableArea) {
  FitRules framed;
  framed.frame_top = 37;
  framed.frame_bottom = 4;
  framed.frame_left = framed.frame_right = 4;
  FitRules no_shrink;
  no_shrink.shrink = false;
  struct Case {
    const char* what;
    WindowPlacement wanted;
    ScreenRect usable;
    FitRules rules;
    WindowPlacement want;
  } cases[] = {
      {"a panel on top, a frame drawn",
       {540, 960},
       {0, 32, 1280, 768},
       framed,
       {408, 727, true, 436, 69, false}},
      {"the place kept on a second screen stays",
       {540, 960, true, 2100, 60},
       {1920, 0, 1280, 1024},
       FitRules{},
       {540, 960, true, 2100, 60, false}},
      {"a place half off the screen is centred again",
       {540, 960, true, 1000, 60},
       {0, 0, 1280, 1024},
       FitRules{},
       {540, 960, true, 370, 48, false}},
      {"an explicit size keeps its size",
       {700, 900},
       {0, 0, 800, 600},
       no_shrink,
       {700, 900, true, 50, 32, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WindowPlacement got = gw::fit_window(c.wanted, c.usable, c.rules);
    EXPECT_EQ(got.width, c.want.width);
    EXPECT_EQ(got.height, c.want.height);
    EXPECT_EQ(got.x, c.want.x);
    EXPECT_EQ(got.y, c.want.y);
    EXPECT_EQ(got.fullscreen, c.want.fullscreen);
  }
}

}  // namespace
