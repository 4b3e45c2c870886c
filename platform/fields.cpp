// Setting one visited field from text, for designer overrides on the command line.
#include "platform/fields.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "platform/component.h"
#include "platform/scene.h"

namespace gw {

namespace {

// The result is a view into the caller's text. Only spaces and tabs go: a trailing newline stays
// and makes the number parsers fail.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The whole trimmed text must be one number: "12x" stops before the end and fails, as does a value
// too large for int. from_chars takes no leading plus, so one is dropped first.
bool parse_int(std::string_view s, int* v) {
  s = trim(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), *v);
  return ec == std::errc() && end == s.data() + s.size();
}

// Decimal, or hexadecimal after "0x" (layer masks read best that way).
bool parse_unsigned(std::string_view s, std::uint32_t* v) {
  s = trim(s);
  int base = 10;
  // from_chars does not take the 0x prefix itself, even in base 16. A bare "0x" is too short for
  // this branch, is read as decimal, stops at the x and fails.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    s.remove_prefix(2);
    base = 16;
  }
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), *v, base);
  return ec == std::errc() && end == s.data() + s.size();
}

bool parse_float(std::string_view s, float* v) {
  s = trim(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), *v);
  // from_chars also reads "inf" and "nan", which isfinite turns away.
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(*v);
}

bool parse_floats(std::string_view s, std::vector<float>* out) {
  out->clear();
  for (;;) {
    size_t comma = s.find(',');
    float f;
    // Each piece up to the next comma must be a number, so "1,,2", a trailing comma and an empty
    // text all fail. With no comma left, substr takes the rest.
    if (!parse_float(s.substr(0, comma), &f)) return false;
    out->push_back(f);
    if (comma == std::string_view::npos) return true;
    s.remove_prefix(comma + 1);
  }
}

bool parse_color(std::string_view s, Color* c) {
  s = trim(s);
  if (!s.empty() && s.front() == '#') return parse_hex_color(s, c);
  std::vector<float> f;
  // Three numbers give an opaque colour: "1,0,0" becomes (1, 0, 0, 1).
  if (!parse_floats(s, &f) || (f.size() != 3 && f.size() != 4)) return false;
  *c = Color(f[0], f[1], f[2], f.size() == 4 ? f[3] : 1.0f);
  return true;
}

// Finds the named field and assigns the text to it.
class TextSetter : public FieldVisitor {
 public:
  TextSetter(Component& c, std::string_view name, std::string_view text)
      : comp_(c), name_(name), text_(text) {}
  // Set once the name matches, even if the text then fails to parse; success means found with an
  // empty error.
  bool found = false;
  std::string error;

  void field(std::string_view n, bool& v) override {
    if (!match(n)) return;
    std::string_view t = trim(text_);
    if (t == "true" || t == "1")
      v = true;
    else if (t == "false" || t == "0")
      v = false;
    else
      fail("a bool (true, false, 1 or 0)");
  }
  void field(std::string_view n, int& v) override {
    // Plain integers take the ranged path with the full range of int. The base class forwards the
    // other way, so field_in_range must stay overridden here or the two would call each other
    // without end.
    field_in_range(n, v, {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()});
  }
  void field_in_range(std::string_view n, int& v, FieldRange<int> range) override {
    if (!match(n)) return;
    int x;
    if (!parse_int(text_, &x))
      fail("an integer");
    else if (!range.contains(x))
      fail("an integer from " + std::to_string(range.min) + " to " + std::to_string(range.max));
    else
      v = x;
  }
  void field(std::string_view n, std::uint32_t& v) override {
    if (!match(n)) return;
    std::uint32_t x;
    if (parse_unsigned(text_, &x))
      v = x;
    else
      fail("an unsigned 32-bit integer (decimal or 0x hexadecimal)");
  }
  void field(std::string_view n, float& v) override {
    // The lower end is minus max(), because min() of a float type is its smallest positive normal
    // value.
    field_in_range(n, v, {-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()});
  }
  void field_in_range(std::string_view n, float& v, FieldRange<float> range) override {
    if (!match(n)) return;
    float x;
    if (!parse_float(text_, &x))
      fail("a finite number");
    else if (!range.contains(x))
      fail("a number from " + number_text(range.min) + " to " + number_text(range.max));
    else
      v = x;
  }
  void field(std::string_view n, EnumField& v) override {
    // match comes first so that set_name, which assigns on success, touches only the named field.
    if (!match(n) || v.set_name(trim(text_))) return;
    std::string names;
    for (std::string_view name : v.names())
      names += (names.empty() ? "" : ", ") + std::string(name);
    fail("one of " + names);
  }
  void field(std::string_view n, std::string& v) override {
    // Taken untrimmed, so leading and trailing spaces become part of the value.
    if (match(n)) v = std::string(text_);
  }
  void field(std::string_view n, Vec3& v) override {
    if (!match(n)) return;
    std::vector<float> f;
    if (parse_floats(text_, &f) && f.size() == 3)
      v = Vec3(f[0], f[1], f[2]);
    else
      fail("a vector x,y,z");
  }
  void field(std::string_view n, Color& v) override {
    if (!match(n)) return;
    Color c;
    if (parse_color(text_, &c))
      v = c;
    else
      fail("a colour r,g,b[,a] or #RRGGBB[AA]");
  }
  void field(std::string_view n, ObjRef& v) override {
    if (!match(n)) return;
    GameObject* o = lookup();
    // Blank text that finds no object stores a null reference; other text must name something.
    if (o || trim(text_).empty())
      v = ObjRef(o);
    else
      fail("the name of an object or template");
  }
  void field(std::string_view n, AnyCompRef& v) override {
    if (!match(n)) return;
    if (trim(text_).empty()) {
      v.reset();
      return;
    }
    GameObject* o = lookup();
    if (!o) return fail("the name of an object with a fitting component");
    // Several components may fit: the first one not destroyed, in the object's component order,
    // wins.
    for (auto& c : o->components())
      if (!c->destroyed() && v.accepts(c.get())) {
        v.set_any(c.get());
        return;
      }
    fail("the name of an object with a fitting component");
  }
  void field(std::string_view n, std::vector<ObjRef>&) override { unsupported(n); }
  void field(std::string_view n, std::vector<Color>&) override { unsupported(n); }
  void field(std::string_view n, std::vector<int>&) override { unsupported(n); }
  void field(std::string_view n, std::vector<float>&) override { unsupported(n); }
  void field(std::string_view n, std::shared_ptr<AudioClip>&) override { unsupported(n); }
  void field(std::string_view n, std::vector<std::shared_ptr<AudioClip>>&) override {
    unsupported(n);
  }
  void field(std::string_view n, FloatCurve&) override { unsupported(n); }

 private:
  bool match(std::string_view n) {
    // Only the first field of this name is handled; a later one with the same name is left alone.
    if (found || n != name_) return false;
    found = true;
    return true;
  }
  void unsupported(std::string_view n) {
    if (match(n)) error = "field " + std::string(name_) + " cannot be set from text";
  }
  // Records the message only; the callers leave the field's value as it was.
  void fail(const std::string& wanted) {
    error =
        "field " + std::string(name_) + " wants " + wanted + ", not \"" + std::string(text_) + "\"";
  }
  static std::string number_text(float f) {
    char buf[32];
    // %g keeps range ends short: 0.5 prints as "0.5", where std::to_string would give "0.500000".
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(f));
    return buf;
  }
  GameObject* lookup() {
    std::string_view t = trim(text_);
    Scene& s = comp_.object().scene();
    // Scene objects are searched before templates, so an object hides a template of the same name.
    if (GameObject* o = s.find(t)) return o;
    return s.find_template(t);
  }
  Component& comp_;
  std::string_view name_, text_;
};

}  // namespace

std::string_view EnumField::name() const {
  int i = index();
  return i >= 0 && i < static_cast<int>(names_->size()) ? (*names_)[static_cast<size_t>(i)]
                                                        : std::string_view();
}

bool EnumField::set_index(int i) {
  // set_ casts the index to the enum unchecked, so the bounds are enforced here. With three names,
  // 0 to 2 are assigned, while -1 and 3 leave the value alone.
  if (i < 0 || i >= static_cast<int>(names_->size())) return false;
  set_(target_, i);
  return true;
}

bool EnumField::set_name(std::string_view name) {
  for (size_t i = 0; i < names_->size(); ++i)
    if ((*names_)[i] == name) return set_index(static_cast<int>(i));
  return false;
}

bool set_field_from_text(Component& c, std::string_view field, std::string_view text,
                         std::string* error) {
  TextSetter setter(c, field, text);
  c.visit_fields(setter);
  std::string err = setter.error;
  // When no field matched, the setter's error is still empty, so the message is made here. The
  // caller's error may be null and is written only on failure.
  if (!setter.found) err = std::string("unknown field ") + c.type_name() + "." + std::string(field);
  if (err.empty()) return true;
  if (error) *error = err;
  return false;
}

}  // namespace gw
