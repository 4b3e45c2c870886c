/*
 * Chooses among screen points by geometry alone and keeps nothing between calls: one function
 * scores points against an arrow's direction, the other sorts their indices into rows.
 */
#include "frontend/focus_order.h"

#include <algorithm>
#include <cmath>

namespace game {

int nearest_in_direction(gw::Vec2 from, FocusStep step, const std::vector<gw::Vec2>& targets,
                         int skip) {
  gw::Vec2 dir;
  switch (step) {
    case FocusStep::Up:
      dir = {0, 1};
      break;
    case FocusStep::Down:
      dir = {0, -1};
      break;
    case FocusStep::Left:
      dir = {-1, 0};
      break;
    case FocusStep::Right:
      dir = {1, 0};
      break;
    default:
      return -1;
  }
  int best = -1;
  float best_cost = 0;
  for (size_t i = 0; i < targets.size(); ++i) {
    if (static_cast<int>(i) == skip) continue;
    const gw::Vec2 d = targets[i] - from;
    const float along = d.x * dir.x + d.y * dir.y;
    if (along < 1) continue;  // level with it or behind: not that way
    // The cross product gives the sideways distance. Going Right, an offset of (30, 0) costs 30,
    // while the nearer (10, 15) costs 10 + 2 * 15 = 40 and loses.
    const float across = std::fabs(d.x * dir.y - d.y * dir.x);
    const float cost = along + 2 * across;
    if (best < 0 || cost < best_cost) best = static_cast<int>(i), best_cost = cost;
  }
  return best;
}

std::vector<int> reading_order(const std::vector<gw::Vec2>& targets, float row_height) {
  std::vector<int> order(targets.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  // Sorted from the top down first, then grouped into rows, each row read left to right.
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return targets[a].y > targets[b].y; });
  // Each row is measured from its topmost point, so small drops don't chain: with row_height 10,
  // heights 100, 94 and 88 make two rows, 100 with 94, then 88.
  for (size_t row = 0; row < order.size();) {
    size_t end = row + 1;
    while (end < order.size() && targets[order[row]].y - targets[order[end]].y < row_height) ++end;
    std::stable_sort(order.begin() + row, order.begin() + end,
                     [&](int a, int b) { return targets[a].x < targets[b].x; });
    row = end;
  }
  return order;
}

}  // namespace game
