// Flat meshes in the xy plane, seen from a camera in front (-z), in one colour carried by their
// vertices. The menu kit builds the panels' shapes from them, and the row caption remakes its
// pill with them while the game runs, so they live with the game rather than with the content.
#pragma once

#include <memory>
#include <vector>

#include "platform/math.h"
#include "platform/render.h"

namespace content::menu_kit {

// A convex outline filled from its first corner; its texture coordinates are its positions.
std::shared_ptr<gw::Mesh> fan(const std::vector<gw::Vec2>& convex, gw::Color c);
// A w x h box centred on the origin whose corners are rounded to `corner` (at most half the
// shorter side).
std::shared_ptr<gw::Mesh> rounded_box(float w, float h, float corner, gw::Color c);

}  // namespace content::menu_kit
