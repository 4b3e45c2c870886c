// Taking every listed field's value out of a component.
#include "platform/field_value.h"

#include <utility>

namespace gw {

namespace {

// Non-template overloads win over the template below on an exact match, so references are stored
// as pointers and enums as indices; other kinds are copied.
Stored<AnyCompRef> take(const AnyCompRef& v) { return v.get_any(); }
Stored<EnumField> take(const EnumField& v) { return EnumValue{v.index()}; }
template <class T>
Stored<T> take(const T& v) {
  return v;
}

class ValueRecorder : public FieldVisitor {
 public:
  explicit ValueRecorder(bool keep_names) : keep_names_(keep_names) {}
  std::vector<FieldValue> values;
  std::vector<std::string> names;

#define GW_RECORD_FIELD(T) \
  void field(std::string_view n, T& v) override { add(n, take(v)); }
  GW_FIELD_KINDS(GW_RECORD_FIELD)
#undef GW_RECORD_FIELD

 private:
  void add(std::string_view n, FieldValue v) {
    values.push_back(std::move(v));
    // Names stay parallel to values: with keep_names_ set, entry i of both belongs to the same
    // field; otherwise names stays empty.
    if (keep_names_) names.emplace_back(n);
  }
  bool keep_names_;
};

}  // namespace

std::vector<FieldValue> field_values(Component& c) {
  ValueRecorder rec(false);
  c.visit_fields(rec);
  // A member of a local is not moved by a plain return, so the move is spelled out.
  return std::move(rec.values);
}

std::vector<NamedFieldValue> named_field_values(Component& c) {
  ValueRecorder rec(true);
  c.visit_fields(rec);
  std::vector<NamedFieldValue> out;
  out.reserve(rec.values.size());
  for (size_t i = 0; i < rec.values.size(); ++i)
    out.push_back({std::move(rec.names[i]), std::move(rec.values[i])});
  return out;
}

}  // namespace gw
