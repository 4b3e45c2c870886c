// Small drawings for the help panel of what the track holds that crashes the bike or throws it
// off its line. Each stands on a tile of the ground it is met on, drawn dark with its shadow as
// the ride shows it, so that the panel teaches the look as well as the name. Each adds its parts
// centred on `at`, about `size` across, in front of z (smaller z is nearer).
#pragma once

#include "content/menu_kit.h"

namespace content::help_icons {

using menu_kit::Parts;

void rock(Parts& p, gw::Vec3 at, float size);
void tree(Parts& p, gw::Vec3 at, float size);
void bush(Parts& p, gw::Vec3 at, float size);
void gravestone(Parts& p, gw::Vec3 at, float size);
void ice_spike(Parts& p, gw::Vec3 at, float size);
void meteorite(Parts& p, gw::Vec3 at, float size);
void zombie(Parts& p, gw::Vec3 at, float size);
void bomb(Parts& p, gw::Vec3 at, float size);
void lava(Parts& p, gw::Vec3 at, float size);
// What does not crash but throws the bike off: a slick of oil and a rolling stone, side by side.
void oil_and_stone(Parts& p, gw::Vec3 at, float size);

}  // namespace content::help_icons
