// Small reads and writes on the designers' menu objects, shared by the menu, game-over, pause,
// quit and promotion steps. Every reference may be empty, and an object may lack the child or
// component asked for: each of these then does nothing or gives null.
#pragma once

#include <string>

#include "platform/animation.h"
#include "platform/object.h"
#include "platform/render.h"

namespace game {

// The child at `index`, or null.
inline gw::GameObject* child_of(const gw::ObjRef& o, int index) {
  return o && index >= 0 && index < o->child_count() ? o->child(index) : nullptr;
}

// The object's own text mesh, or null.
inline gw::TextMesh* text_on(gw::GameObject* o) {
  return o ? o->get_component<gw::TextMesh>() : nullptr;
}
inline gw::TextMesh* text_on(const gw::ObjRef& o) { return text_on(o.get()); }
// The object's own text mesh, else the first one under it (hidden ones too), or null: for labels
// whose text sits on a child of the object the controller knows.
inline gw::TextMesh* text_in(const gw::ObjRef& o) {
  if (gw::TextMesh* t = text_on(o)) return t;
  return o ? o->get_component_in_children<gw::TextMesh>(true) : nullptr;
}

inline void set_text(gw::TextMesh* t, const std::string& text) {
  if (t) t->text = text;
}
inline void set_text(gw::TextMesh* t, const std::string& text, int font_size) {
  if (!t) return;
  t->text = text;
  t->font_size = font_size;
}

// Plays an animation state on the object's animation player, if it has one.
inline void play_state(const gw::ObjRef& o, const char* state) {
  if (auto* a = o ? o->get_component<gw::Animator>() : nullptr) a->play(state);
}

}  // namespace game
