#include "app/field_override.h"

#include "platform/scene.h"

namespace app {

namespace {

// Answers whether a component's visitor lists a field of the given name, of any type.
class HasField : public gw::FieldVisitor {
 public:
  explicit HasField(std::string_view name) : name_(name) {}
  bool found = false;

#define GW_HAS_FIELD(T) \
  void field(std::string_view n, T&) override { found = found || n == name_; }
  GW_FIELD_KINDS(GW_HAS_FIELD)
#undef GW_HAS_FIELD

 private:
  std::string_view name_;
};

}  // namespace

bool parse_override(const std::string& text, FieldOverride* out) {
  auto eq = text.find('=');
  if (eq == std::string::npos) return false;
  std::string left = text.substr(0, eq);
  // Split at the first dot: fields of nested records carry dots of their own
  // ("shop.cur_player"); apply_override moves the split right for object names with dots.
  auto dot = left.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == left.size()) return false;
  *out = {left.substr(0, dot), left.substr(dot + 1), text.substr(eq + 1)};
  return true;
}

namespace {

gw::GameObject* object_named(gw::Scene& scene, const std::string& name) {
  for (gw::GameObject* obj : scene.all_objects())
    if (obj->name() == name) return obj;
  return nullptr;
}

}  // namespace

bool apply_override(gw::Scene& scene, const FieldOverride& given, std::string* error) {
  FieldOverride o = given;
  gw::GameObject* target = object_named(scene, o.object);
  // "v1.2.depth": no object "v1", so try "v1.2" with the field "depth".
  for (auto dot = o.field.find('.');
       !target && dot != std::string::npos && dot + 1 < o.field.size(); dot = o.field.find('.')) {
    o.object += "." + o.field.substr(0, dot);
    o.field = o.field.substr(dot + 1);
    target = object_named(scene, o.object);
  }
  if (!target) {
    *error = "no object named '" + given.object + "'";
    return false;
  }
  for (const auto& c : target->components()) {
    HasField probe(o.field);
    c->visit_fields(probe);
    if (!probe.found) continue;
    std::string why;
    if (!gw::set_field_from_text(*c, o.field, o.value, &why)) {
      *error = "cannot set " + o.object + "." + o.field + " to '" + o.value + "'" +
               (why.empty() ? "" : ": " + why);
      return false;
    }
    return true;
  }
  *error = "object '" + o.object + "' has no field '" + o.field + "'";
  return false;
}

}  // namespace app
