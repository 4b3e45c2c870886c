// The game's icon, drawn in code at any size: the window shows it, and the build draws the
// desktop's icon files from it (packaging/make_icons.cpp), so both are the same picture.
#pragma once

#include <memory>

#include "platform/render.h"

namespace content {

// A wheel ablaze: a dark treaded tyre and pale spokes over a disc of fire, on a clear ground.
// `size` is clamped to 1..1024; edges are smoothed by 4x4 samples per pixel.
std::shared_ptr<gw::Texture> draw_app_icon(int size);

}  // namespace content
