// Helpers for listing the controller's fields: lists of records and of component references,
// which the visitor has no kind for, are listed as a count ("shop.skin.count") followed by one
// entry per element ("shop.skin[0].name").
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/fields.h"

namespace game {

constexpr int kMaxListLength = 4096;  // a count set by hand beyond this is cut back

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
