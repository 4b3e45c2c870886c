/*
 * Registered types sit in one vector, and both maps hold indexes into it, which stay right when
 * the vector reallocates.
 */
#include "platform/component_types.h"

#include <utility>

namespace gw {

void ComponentTypes::add(Type type) {
  if (by_cpp_type_.count(type.cpp_type)) return;
  size_t at = types_.size();
  by_cpp_type_.emplace(type.cpp_type, at);
  by_name_.emplace(type.name, at);  // keeps the first holder of a name
  types_.push_back(std::move(type));
}

// The returned pointer lasts only until a later add makes the vector reallocate.
const ComponentTypes::Type* ComponentTypes::find(std::string_view name) const {
  auto it = by_name_.find(name);
  return it == by_name_.end() ? nullptr : &types_[it->second];
}

const ComponentTypes::Type* ComponentTypes::find(const Component& c) const {
  auto it = by_cpp_type_.find(typeid(c));
  return it == by_cpp_type_.end() ? nullptr : &types_[it->second];
}

}  // namespace gw
