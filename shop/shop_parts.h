// Reads and writes on the shop's designer objects: a child by its place, the text a child shows,
// the renderer of a marker, a nudge of a button. Every reference may be empty and an object may
// lack the child or component asked for: each then does nothing or gives null.
#pragma once

#include <string>

#include "platform/object.h"
#include "platform/render.h"

namespace game::shop_parts {

inline gw::GameObject* child_of(const gw::GameObject* o, int index) {
  return o && index >= 0 && index < o->child_count() ? o->child(index) : nullptr;
}
inline gw::GameObject* child_of(const gw::ObjRef& o, int index) { return child_of(o.get(), index); }

// The object's own text mesh, else the first one under it (hidden ones too).
inline gw::TextMesh* text_in(const gw::GameObject* o) {
  if (!o) return nullptr;
  if (auto* t = o->get_component<gw::TextMesh>()) return t;
  return o->get_component_in_children<gw::TextMesh>(true);
}
inline void set_text(const gw::GameObject* o, const std::string& text) {
  if (gw::TextMesh* t = text_in(o)) t->text = text;
}

inline void show_renderer(const gw::GameObject* o, bool on) {
  if (auto* r = o ? o->get_component<gw::Renderer>() : nullptr) r->set_enabled(on);
}

inline void set_tint(const gw::GameObject* o, gw::Color c) {
  if (auto* r = o ? o->get_component<gw::Renderer>() : nullptr) r->material().set_tint_color(c);
}

// Pushes a button aside in its parent's frame; the content eases it back.
inline void nudge(const gw::ObjRef& o, gw::Vec3 by) {
  if (o) o->transform().set_local_position(o->transform().local_position() + by);
}

}  // namespace game::shop_parts
