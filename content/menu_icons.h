// Icons for the menus' buttons and the help panel, drawn from flat shapes so that a whole panel
// merges into few meshes. Each adds its parts centred on `at`, about `size` across.
#pragma once

#include "content/menu_kit.h"

namespace content::menu_icons {

using menu_kit::Parts;

void question(Parts& p, gw::Vec3 at, float size, gw::Color c);
void helmet(Parts& p, gw::Vec3 at, float size, gw::Color c, gw::Color visor);
void podium(Parts& p, gw::Vec3 at, float size, gw::Color c, gw::Color top);
void speaker(Parts& p, gw::Vec3 at, float size, gw::Color c, bool on, gw::Color off_mark);
void notes(Parts& p, gw::Vec3 at, float size, gw::Color c, bool on, gw::Color off_mark);
// A picture frame; on, it rattles (strokes beside it), off, it is struck through.
void shaking_frame(Parts& p, gw::Vec3 at, float size, gw::Color c, bool on, gw::Color off_mark);
void wheel(Parts& p, gw::Vec3 at, float size, gw::Color rim, gw::Color spokes);
// A film frame with a play mark, for the intro; off, it is crossed out as the speaker is.
void film(Parts& p, gw::Vec3 at, float size, gw::Color c, bool on, gw::Color off_mark);
void padlock(Parts& p, gw::Vec3 at, float size, gw::Color body, gw::Color mark);
void globe(Parts& p, gw::Vec3 at, float size, gw::Color c);
void pause_bars(Parts& p, gw::Vec3 at, float size, gw::Color c);
void back_arrow(Parts& p, gw::Vec3 at, float size, gw::Color c);
void power(Parts& p, gw::Vec3 at, float size, gw::Color c);
void house(Parts& p, gw::Vec3 at, float size, gw::Color c);
// For the help panel's lines.
void tap(Parts& p, gw::Vec3 at, float size, gw::Color c);
void lava_wall(Parts& p, gw::Vec3 at, float size, gw::Color hot, gw::Color deep);
void flag(Parts& p, gw::Vec3 at, float size, gw::Color pole, gw::Color cloth);
void heart(Parts& p, gw::Vec3 at, float size, gw::Color c);
void hazard(Parts& p, gw::Vec3 at, float size, gw::Color c, gw::Color mark);
void bomb(Parts& p, gw::Vec3 at, float size, gw::Color body, gw::Color fuse);

}  // namespace content::menu_icons
