// Where the menus' keyboard and gamepad highlight goes next among points on the screen: the
// nearest one in an arrow's direction, or the next in reading order for Tab and Shift+Tab.
#pragma once

#include <vector>

#include "platform/math.h"

namespace game {

enum class FocusStep { None, Up, Down, Left, Right, Next, Previous };

// Of `targets` (screen points, y up), the one nearest `from` in the direction of `step` (Up to
// Right): it must lie ahead along that direction, and distance across it counts twice as much as
// distance along it, so a button straight ahead wins over a nearer one off to the side. `skip`
// (an index, or -1) is never chosen. -1 when nothing lies that way.
int nearest_in_direction(gw::Vec2 from, FocusStep step, const std::vector<gw::Vec2>& targets,
                         int skip);
// The indices of `targets` in reading order: rows from the top, left to right within a row;
// points less than `row_height` apart in height share a row.
std::vector<int> reading_order(const std::vector<gw::Vec2>& targets, float row_height);

}  // namespace game
