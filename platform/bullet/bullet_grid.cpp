// A uniform grid over the ground plane (x and z) holding the bounding boxes of static
// colliders, for finding which of them a moving trigger or body may touch. Statics rarely move,
// so updates are cheap; a query looks at the few cells under a box.
#include <cmath>

#include "platform/bullet/bullet_world.h"

namespace gw {

namespace {

constexpr int kMaxCells = 64;      // larger boxes go on the list every query looks at
constexpr double kMaxIndex = 1e9;  // cell numbers beyond this would not fit an int

int64_t cell_key(int x, int z) {
  uint64_t k = (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(z);
  return static_cast<int64_t>(k);
}

}  // namespace

bool StaticGrid::range(Vec3 lo, Vec3 hi, int* x0, int* x1, int* z0, int* z1) const {
  // Counted in floating point first: a box too wide, too far out or not finite never reaches the
  // conversion to int, which it would overflow (a NaN fails every comparison and lands here too).
  const double fx0 = std::floor(lo.x / kCell), fx1 = std::floor(hi.x / kCell);
  const double fz0 = std::floor(lo.z / kCell), fz1 = std::floor(hi.z / kCell);
  if (!((fx1 - fx0 + 1) * (fz1 - fz0 + 1) <= kMaxCells)) return false;
  if (!(std::fabs(fx0) < kMaxIndex && std::fabs(fx1) < kMaxIndex && std::fabs(fz0) < kMaxIndex &&
        std::fabs(fz1) < kMaxIndex))
    return false;
  *x0 = static_cast<int>(fx0);
  *x1 = static_cast<int>(fx1);
  *z0 = static_cast<int>(fz0);
  *z1 = static_cast<int>(fz1);
  return true;
}

void StaticGrid::insert(ColliderEntry& e) {
  int x0, x1, z0, z1;
  if (!range(e.aabb_min, e.aabb_max, &x0, &x1, &z0, &z1)) {
    e.grid_big = true;
    big_.push_back(&e);
    return;
  }
  for (int x = x0; x <= x1; ++x)
    for (int z = z0; z <= z1; ++z) {
      int64_t k = cell_key(x, z);
      cells_[k].push_back(&e);
      e.grid_cells.push_back(k);
    }
}

void StaticGrid::remove(ColliderEntry& e) {
  auto drop = [&e](std::vector<ColliderEntry*>& v) {
    for (size_t i = 0; i < v.size(); ++i)
      if (v[i] == &e) {
        v[i] = v.back();
        v.pop_back();
        return;
      }
  };
  if (e.grid_big) drop(big_);
  for (int64_t k : e.grid_cells) {
    auto it = cells_.find(k);
    if (it == cells_.end()) continue;
    drop(it->second);
    if (it->second.empty()) cells_.erase(it);
  }
  e.grid_cells.clear();
  e.grid_big = false;
}

void StaticGrid::query(Vec3 lo, Vec3 hi, std::vector<ColliderEntry*>* out) {
  ++stamp_;
  auto visit = [&](ColliderEntry* e) {
    if (e->grid_stamp == stamp_) return;  // spans several cells
    e->grid_stamp = stamp_;
    if (boxes_touch(lo, hi, e->aabb_min, e->aabb_max)) out->push_back(e);
  };
  for (ColliderEntry* e : big_) visit(e);
  int x0, x1, z0, z1;
  if (!range(lo, hi, &x0, &x1, &z0, &z1)) {
    for (auto& [k, v] : cells_)
      for (ColliderEntry* e : v) visit(e);
    return;
  }
  for (int x = x0; x <= x1; ++x)
    for (int z = z0; z <= z1; ++z) {
      auto it = cells_.find(cell_key(x, z));
      if (it == cells_.end()) continue;
      for (ColliderEntry* e : it->second) visit(e);
    }
}

}  // namespace gw
