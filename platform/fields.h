// The field visitor: one per component, listing its public (designer) and inspectable fields by
// name. It serves copying templates, the state dump and setting designer values by name.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/math.h"
#include "platform/ref.h"

namespace gw {

class AudioClip;
class FloatCurve;
class EnumField;

// Every kind of value a visitor can be shown, in one list. The visitor's overloads, the do-nothing
// base, the recorded values of a copy and every visitor that treats all kinds alike are made from
// it, so a new kind is one line here (and a compile error wherever it still needs handling).
#define GW_FIELD_KINDS(X)                          \
  X(bool)                                          \
  X(int)                                           \
  X(std::uint32_t)                                 \
  X(float)                                         \
  X(std::string)                                   \
  X(::gw::Vec3)                                    \
  X(::gw::Color)                                   \
  X(::gw::EnumField)                               \
  X(::gw::ObjRef)                                  \
  X(::gw::AnyCompRef)                              \
  X(std::vector<::gw::ObjRef>)                     \
  X(std::vector<::gw::Color>)                      \
  X(std::vector<int>)                              \
  X(std::vector<float>)                            \
  X(std::shared_ptr<::gw::AudioClip>)              \
  X(std::vector<std::shared_ptr<::gw::AudioClip>>) \
  X(::gw::FloatCurve)

// The names of an enum's values, index by index. An enum shown to visitors declares
// `const EnumNames& enum_names(TheEnum)` next to itself, with one name per value from 0 up.
using EnumNames = std::vector<std::string_view>;

// An enum field seen as the index of its value among its names: the dump prints the name, the
// command line accepts the names and a copy carries the index.
class EnumField {
 public:
  template <class E>
  explicit EnumField(E& e)
      : target_(&e),
        names_(&enum_names(E{})),
        get_([](const void* p) { return static_cast<int>(*static_cast<const E*>(p)); }),
        set_([](void* p, int i) { *static_cast<E*>(p) = static_cast<E>(i); }) {}
  int index() const { return get_(target_); }
  const EnumNames& names() const { return *names_; }
  // The current value's name; empty when the value lies outside the names.
  std::string_view name() const;
  // False, and the value unchanged, for an index that has no name.
  bool set_index(int i);
  // False, and the value unchanged, for a text that is none of the names.
  bool set_name(std::string_view name);

 private:
  void* target_;
  const EnumNames* names_;
  int (*get_)(const void*);
  void (*set_)(void*, int);
};

// The values a number field can sensibly hold, both ends included. Values set by hand outside it
// are refused; the game itself stays inside.
template <class T>
struct FieldRange {
  T min, max;
  bool contains(T v) const { return v >= min && v <= max; }
};

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
#define GW_FIELD_PURE(T) virtual void field(std::string_view name, T& v) = 0;
  GW_FIELD_KINDS(GW_FIELD_PURE)
#undef GW_FIELD_PURE

  // A number with the range it may take. Only visitors that set values care; the others see a
  // plain number.
  void field(std::string_view name, int& v, FieldRange<int> range) {
    field_in_range(name, v, range);
  }
  void field(std::string_view name, float& v, FieldRange<float> range) {
    field_in_range(name, v, range);
  }
  virtual void field_in_range(std::string_view name, int& v, FieldRange<int>) { field(name, v); }
  virtual void field_in_range(std::string_view name, float& v, FieldRange<float>) {
    field(name, v);
  }

  // Any enum with enum_names: shown as an EnumField that reads and writes it in place.
  template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
  void field(std::string_view name, E& v) {
    EnumField e(v);
    field(name, e);
  }
};

// A visitor that ignores every field; derive from it to handle only some kinds.
class FieldVisitorBase : public FieldVisitor {
 public:
#define GW_FIELD_IGNORE(T) \
  void field(std::string_view, T&) override {}
  GW_FIELD_KINDS(GW_FIELD_IGNORE)
#undef GW_FIELD_IGNORE
};

class Component;

// Sets one field of a component from text ("4.5", "true", "1,2,3", "#RRGGBBAA", an object name,
// an enum value's name). Returns false with a message when the field is unknown, the text does
// not fit its type or the number lies outside the field's range.
bool set_field_from_text(Component& c, std::string_view field, std::string_view text,
                         std::string* error);

}  // namespace gw
