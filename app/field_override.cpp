#include "app/field_override.h"

#include <vector>

#include "platform/engine.h"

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

namespace {

bool has_field(gw::Component& c, const std::string& field) {
  HasField probe(field);
  c.visit_fields(probe);
  return probe.found;
}

// How a command line names a component of an object: its type, with the index among the
// object's components of that type when there are several ("AudioSource[2]").
std::string component_label(const gw::GameObject& obj, const gw::Component& c) {
  int index = 0, same = 0;
  for (const auto& other : obj.components()) {
    if (std::string_view(other->type_name()) != c.type_name()) continue;
    if (other.get() == &c) index = same;
    ++same;
  }
  std::string label = c.type_name();
  if (same > 1) label += "[" + std::to_string(index) + "]";
  return label;
}

// How a command line names a component: "TYPE", or "TYPE[i]" for the i-th of that type on its
// object (index -1: every one of the type).
struct Label {
  std::string type;
  int index = -1;
};

// False when the brackets hold anything but an index of at most four digits.
bool parse_label(const std::string& text, Label* out) {
  *out = {text, -1};
  auto open = text.find('[');
  if (open == std::string::npos || text.back() != ']') return true;
  std::string digits = text.substr(open + 1, text.size() - open - 2);
  if (digits.empty() || digits.size() > 4 ||
      digits.find_first_not_of("0123456789") != std::string::npos)
    return false;
  *out = {text.substr(0, open), std::stoi(digits)};
  return true;
}

// The object's components of a registered type, or the one at the label's index among them.
std::vector<gw::Component*> components_of(const gw::ComponentTypes& types,
                                          const gw::GameObject& obj,
                                          const gw::ComponentTypes::Type& type, int wanted) {
  std::vector<gw::Component*> out;
  int seen = 0;
  for (const auto& c : obj.components()) {
    if (types.find(*c) != &type) continue;
    if (wanted < 0 || seen == wanted) out.push_back(c.get());
    ++seen;
  }
  return out;
}

// The object an override names, with `o` split again where the object's name holds dots.
gw::GameObject* target_of(gw::Scene& scene, FieldOverride& o) {
  gw::GameObject* target = object_named(scene, o.object);
  // "v1.2.depth": no object "v1", so try "v1.2" with the field "depth".
  for (auto dot = o.field.find('.');
       !target && dot != std::string::npos && dot + 1 < o.field.size(); dot = o.field.find('.')) {
    o.object += "." + o.field.substr(0, dot);
    o.field = o.field.substr(dot + 1);
    target = object_named(scene, o.object);
  }
  return target;
}

}  // namespace

bool apply_override(gw::Scene& scene, const FieldOverride& given, std::string* error) {
  FieldOverride o = given;
  gw::GameObject* target = target_of(scene, o);
  if (!target) {
    *error = "no object named '" + given.object + "'";
    return false;
  }
  // "GAME.GAME.volume": the part before the field's first dot may name a component, by a type
  // the registry knows. Otherwise the whole rest is the field ("GAME.shop.cur_player"), which
  // must then be on one component.
  std::vector<gw::Component*> candidates;
  std::string field = o.field;
  std::string why_not_named;  // what the part before the dot names, should the field be missing
  auto dot = o.field.find('.');
  if (dot != std::string::npos && dot + 1 < o.field.size()) {
    std::string text = o.field.substr(0, dot), rest = o.field.substr(dot + 1);
    const gw::ComponentTypes& types = scene.engine().component_types();
    Label label;
    if (parse_label(text, &label)) {
      if (const gw::ComponentTypes::Type* type = types.find(label.type)) {
        std::vector<gw::Component*> named = components_of(types, *target, *type, label.index);
        for (gw::Component* c : named)
          if (has_field(*c, rest)) candidates.push_back(c);
        if (!candidates.empty())
          field = rest;
        else if (named.empty())
          why_not_named = " (it has no " + text + ")";
        else
          why_not_named = " (nor has its " + text + " a field '" + rest + "')";
      } else {
        why_not_named = " (and no component type is called '" + label.type + "')";
      }
    }
  }
  if (candidates.empty())
    for (const auto& c : target->components())
      if (has_field(*c, field)) candidates.push_back(c.get());
  if (candidates.empty()) {
    *error = "object '" + o.object + "' has no field '" + o.field + "'" + why_not_named;
    return false;
  }
  if (candidates.size() > 1) {
    *error = "'" + o.object + "." + field + "' is on more than one component; name one of";
    for (size_t i = 0; i < candidates.size(); ++i)
      *error += (i ? ", " : " ") + o.object + "." + component_label(*target, *candidates[i]) + "." +
                field;
    return false;
  }
  std::string why;
  if (!gw::set_field_from_text(*candidates.front(), field, o.value, &why)) {
    *error = "cannot set " + o.object + "." + o.field + " to '" + o.value + "'" +
             (why.empty() ? "" : ": " + why);
    return false;
  }
  return true;
}

bool apply_overrides(gw::Scene& scene, const std::vector<FieldOverride>& overrides,
                     std::string* error) {
  auto apply = [&](const FieldOverride& o) {
    std::string why;
    if (apply_override(scene, o, &why)) return true;
    *error = "--set " + o.object + "." + o.field + "=" + o.value + ": " + why;
    return false;
  };
  std::vector<const FieldOverride*> after_creation;
  for (const FieldOverride& o : overrides) {
    FieldOverride split = o;
    if (!target_of(scene, split))
      after_creation.push_back(&o);
    else if (!apply(o))
      return false;
  }
  scene.release_creation();
  for (const FieldOverride* o : after_creation)
    if (!apply(*o)) return false;
  return true;
}

}  // namespace app
