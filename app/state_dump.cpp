/*
 * Builds one line of JSON by appending to a single string that the helpers pass along by
 * reference. dump_line walks the scene's objects and their components, writing the fixed keys
 * itself and letting each component list its own fields through a JsonFields visitor. Each level
 * keeps its own "first" flag for the commas, and the braces are opened and closed by hand, so a
 * new key must bring its own leading comma and stay inside the right pair.
 */
#include "app/state_dump.h"

#include <cmath>
#include <cstdio>

#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/render.h"

namespace app {

namespace {

void put_float(std::string& out, float v) {
  // JSON has no literal for NaN or infinity, so either would make the whole line unreadable to a
  // parser.
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  if (v == 0.0f) v = 0.0f;  // no "-0" in the output
  char buf[32];
  // Six significant digits: 0.1f prints as 0.1, without the tail its double value has, and 1234567
  // as 1.23457e+06. Values that differ only beyond the sixth digit look the same in the dump.
  std::snprintf(buf, sizeof buf, "%.6g", static_cast<double>(v));
  out += buf;
}

void put_string(std::string& out, const std::string& s) {
  out += '"';
  // Unsigned matters: where char is signed, a byte of 0x80 or more would be negative, pass the `c
  // < 0x20` test and be escaped as a control character. As it is, UTF-8 bytes go through
  // unchanged.
  for (unsigned char c : s) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

void put_vec(std::string& out, std::initializer_list<float> values) {
  out += '[';
  bool first = true;
  for (float v : values) {
    if (!first) out += ',';
    first = false;
    put_float(out, v);
  }
  out += ']';
}

// A missing object becomes a bare null, which differs from the quoted string that an object's path
// gives.
void put_object(std::string& out, const gw::GameObject* o) {
  if (o)
    put_string(out, o->path());
  else
    out += "null";
}

// Sets the brackets and commas only; `put` must append exactly one JSON value per item to the same
// string.
template <class T, class Put>
void put_list(std::string& out, const std::vector<T>& items, Put put) {
  out += '[';
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) out += ',';
    put(items[i]);
  }
  out += ']';
}

// Writes "name":value pairs for every field a component's visitor lists.
class JsonFields : public gw::FieldVisitor {
 public:
  explicit JsonFields(std::string& out) : out_(out) {}

  // The visitor interface passes mutable references, but these overrides should only read: a write
  // could reach the component being dumped. key() writes the name and returns the output string,
  // to which the value is then appended.
  void field(std::string_view n, bool& v) override { key(n) += v ? "true" : "false"; }
  void field(std::string_view n, int& v) override { key(n) += std::to_string(v); }
  void field(std::string_view n, std::uint32_t& v) override { key(n) += std::to_string(v); }
  void field(std::string_view n, float& v) override { put_float(key(n), v); }
  void field(std::string_view n, std::string& v) override { put_string(key(n), v); }
  void field(std::string_view n, gw::Vec3& v) override { put_vec(key(n), {v.x, v.y, v.z}); }
  void field(std::string_view n, gw::Color& v) override { put_vec(key(n), {v.r, v.g, v.b, v.a}); }
  // By name; a value that has none (only a broken cast could make one) as its number.
  void field(std::string_view n, gw::EnumField& v) override {
    if (v.name().empty())
      key(n) += std::to_string(v.index());
    else
      put_string(key(n), std::string(v.name()));
  }
  void field(std::string_view n, gw::ObjRef& v) override { put_object(key(n), v.get()); }
  void field(std::string_view n, gw::AnyCompRef& v) override {
    // The reference is written as the path of the component's object, so references to two
    // components of one object look alike.
    gw::Component* c = v.get_any();
    put_object(key(n), c ? &c->object() : nullptr);
  }
  void field(std::string_view n, std::vector<gw::ObjRef>& v) override {
    // Items go to out_ directly, since calling key() again would put another name inside the
    // array.
    put_list(key(n), v, [this](const gw::ObjRef& r) { put_object(out_, r.get()); });
  }
  void field(std::string_view n, std::vector<gw::Color>& v) override {
    put_list(key(n), v, [this](const gw::Color& c) { put_vec(out_, {c.r, c.g, c.b, c.a}); });
  }
  void field(std::string_view n, std::vector<int>& v) override {
    put_list(key(n), v, [this](int i) { out_ += std::to_string(i); });
  }
  void field(std::string_view n, std::vector<float>& v) override {
    put_list(key(n), v, [this](float f) { put_float(out_, f); });
  }
  void field(std::string_view n, std::shared_ptr<gw::AudioClip>& v) override {
    put_clip(key(n), v);
  }
  void field(std::string_view n, std::vector<std::shared_ptr<gw::AudioClip>>& v) override {
    put_list(key(n), v, [this](const std::shared_ptr<gw::AudioClip>& c) { put_clip(out_, c); });
  }
  // A curve as its keys: [time, value, in tangent, out tangent].
  void field(std::string_view n, gw::FloatCurve& v) override {
    put_list(key(n), v.keys(), [this](const gw::Keyframe& k) {
      put_vec(out_, {k.time, k.value, k.in_tangent, k.out_tangent});
    });
  }

 private:
  static void put_clip(std::string& out, const std::shared_ptr<gw::AudioClip>& c) {
    if (c)
      put_string(out, c->name);
    else
      out += "null";
  }
  // Writes the comma due before every pair but the first, then the quoted name and the colon. Each
  // call must be followed by exactly one value, or the object is malformed.
  std::string& key(std::string_view name) {
    if (!first_) out_ += ',';
    first_ = false;
    put_string(out_, std::string(name));
    out_ += ':';
    return out_;
  }
  std::string& out_;
  bool first_ = true;
};

// The colours the game sets on materials (those this one has) and the main texture's offset.
// Read from the shared material: asking a renderer for its own copy would change what is dumped.
void put_material(std::string& out, const gw::Material& m) {
  // Starts with a comma because the component's "fields" object always comes before it.
  out += ",\"material\":{\"name\":";
  put_string(out, m.name);
  for (const char* prop : {"_Color", "_TintColor", "_Color1", "_Color2"}) {
    // A colour the material lacks is left out altogether, so a reader can tell it from one that is
    // black.
    if (!m.has_color(prop)) continue;
    gw::Color c = m.color(prop);
    out += ",\"";
    out += prop;
    out += "\":";
    put_vec(out, {c.r, c.g, c.b, c.a});
  }
  out += ",\"texture_offset\":";
  put_vec(out, {m.texture_offset.x, m.texture_offset.y});
  out += '}';
}

}  // namespace

std::string dump_line(gw::Engine& engine, uint64_t frame) {
  std::string out;
  // Only a starting capacity; the string grows past it as needed.
  out.reserve(4096);
  out += "{\"frame\":" + std::to_string(frame) + ",\"time\":";
  put_float(out, engine.time().time_since_start());
  out += ",\"seed\":" + std::to_string(engine.config().seed) + ",\"objects\":[";
  const gw::ComponentTypes& types = engine.component_types();
  bool first_object = true;
  // Objects appear in the order all_objects returns them. Nothing is sorted here, so comparing two
  // dumps byte by byte relies on that order being the same in both runs.
  for (gw::GameObject* o : engine.scene().all_objects()) {
    if (!first_object) out += ',';
    first_object = false;
    const gw::Transform& t = o->transform();
    gw::Vec3 p = t.position(), e = t.euler_angles();
    out += "{\"path\":";
    put_string(out, o->path());
    out += ",\"name\":";
    put_string(out, o->name());
    out += ",\"tag\":";
    put_string(out, o->tag());
    out += ",\"active\":";
    out += o->active_in_hierarchy() ? "true" : "false";
    out += ",\"pos\":";
    put_vec(out, {p.x, p.y, p.z});
    out += ",\"euler\":";
    put_vec(out, {e.x, e.y, e.z});
    gw::Vec3 lp = t.local_position(), le = t.local_euler_angles(), ls = t.local_scale();
    out += ",\"local_pos\":";
    put_vec(out, {lp.x, lp.y, lp.z});
    out += ",\"local_euler\":";
    put_vec(out, {le.x, le.y, le.z});
    out += ",\"scale\":";
    put_vec(out, {ls.x, ls.y, ls.z});
    out += ",\"components\":[";
    bool first_comp = true;
    for (const auto& c : o->components()) {
      if (!first_comp) out += ',';
      first_comp = false;
      out += "{\"type\":";
      if (const gw::ComponentTypes::Type* type = types.find(*c)) {
        put_string(out, type->name);
      } else {
        put_string(out, c->type_name());
        out += ",\"unregistered\":true";
      }
      out += ",\"fields\":{";
      // A new visitor for each component, because its first-pair flag must start afresh; a reused
      // one would open the next "fields" object with a comma.
      JsonFields fields(out);
      c->visit_fields(fields);
      out += '}';
      // The cast finds renderers of any derived type. One without a shared material simply gets no
      // "material" key.
      if (auto* r = dynamic_cast<const gw::Renderer*>(c.get()))
        if (r->shared_material) put_material(out, *r->shared_material);
      out += '}';
    }
    out += "]}";
  }
  out += "]}";
  return out;
}

}  // namespace app
