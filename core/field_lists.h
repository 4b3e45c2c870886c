// Helpers for listing the controller's fields: lists of records and of component references,
// which the visitor has no kind for, are listed as a count ("shop.skin.count") followed by one
// entry per element ("shop.skin[0].name").
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/stored_settings.h"
#include "platform/fields.h"

namespace game {

constexpr int kMaxListLength = 4096;  // a count set by hand beyond this is cut back

// What the counters the game adds to or counts down can hold. Values set by hand (--set)
// outside are refused: each stays so far inside the int limits that the game's own steps (one
// zone, one kill, a boss's points, one frame) never overflow it in any run a player can ride.
constexpr gw::FieldRange<int> kScoreCount{0, stored::kMaxReachableScore};  // points, kills, combos
constexpr gw::FieldRange<int> kZoneCount{0, stored::kMaxReachableZone};    // zones, bosses
// Steps down by one per zone or per game over and may pass below zero while it waits.
constexpr gw::FieldRange<int> kCountdown{-stored::kMaxReachableZone, stored::kMaxReachableZone};
constexpr gw::FieldRange<int> kFrameCount{0, 1'000'000'000};  // frames, about six months of them
constexpr gw::FieldRange<int> kStreakKills{0, 1000};  // kills of a streak not yet made a combo
constexpr gw::FieldRange<int> kListIndex{0, kMaxListLength};  // past the list's end: its start

// The name of element i of a list, or of one field of that element.
inline std::string list_item(const char* list, size_t i, const char* field = nullptr) {
  std::string s = std::string(list) + "[" + std::to_string(i) + "]";
  if (field) s += std::string(".") + field;
  return s;
}

// The count is a member of the controller so that a copy can read it after the visit of its
// source has ended.
template <class T>
void visit_count(gw::FieldVisitor& v, const char* name, int& count, std::vector<T>& list) {
  count = static_cast<int>(list.size());
  v.field(std::string(name) + ".count", count);
  count = std::clamp(count, 0, kMaxListLength);
  list.resize(static_cast<size_t>(count));
}

}  // namespace game
