// What the builders of the title, side and ride panels share: the names they use unqualified, and
// a way to draw an icon in place where a button takes its parts.
#pragma once

#include "content/menu_icons.h"
#include "content/menu_kit.h"

namespace content::menu_build {

using gw::Color;
using gw::Vec3;
using menu_kit::alpha;
using menu_kit::Parts;
namespace icons = menu_icons;

// The parts `draw` adds to an empty list.
template <class Draw>
Parts drawn(Draw draw) {
  Parts parts;
  draw(parts);
  return parts;
}

}  // namespace content::menu_build
