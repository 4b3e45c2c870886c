// A field's value taken out of its component: what a template copy carries from the original to
// the copy, and what tools compare. Values are copies, so they stay valid after the visit that
// listed them has returned, whether the component passed a member or something it made for the
// visit.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/animation.h"
#include "platform/fields.h"

namespace gw {

// The index of an enum's value: kept apart from plain integers so the kinds never mix.
struct EnumValue {
  int index = 0;
  bool operator==(const EnumValue& o) const { return index == o.index; }
};

// How each kind is held once taken out: a component reference as the component it points at
// (only while the original lives: a copy maps it at once), an enum as its index, the rest as is.
template <class T>
struct StoredKind {
  using type = T;
};
template <>
struct StoredKind<AnyCompRef> {
  using type = Component*;
};
template <>
struct StoredKind<EnumField> {
  using type = EnumValue;
};
template <class T>
using Stored = typename StoredKind<T>::type;

#define GW_FIELD_ALTERNATIVE(T) , Stored<T>
// std::monostate: nothing recorded (a field the visitor did not list).
using FieldValue = std::variant<std::monostate GW_FIELD_KINDS(GW_FIELD_ALTERNATIVE)>;
#undef GW_FIELD_ALTERNATIVE

struct NamedFieldValue {
  std::string name;
  FieldValue value;
};

// The values of every field the component lists, in the order listed.
std::vector<FieldValue> field_values(Component& c);
// The same with their names, for comparing components field by field.
std::vector<NamedFieldValue> named_field_values(Component& c);

}  // namespace gw
