// The component types a program knows: each one's name as the dump and --set show it, and a
// factory of blanks. Each library registers its own types through one explicit call (the
// engine's below, the game's and the content's in their libraries), because a static library's
// objects that nothing refers to never reach the program, and with them any self-registration.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"

namespace gw {

class ComponentTypes {
 public:
  struct Type {
    std::string name;  // as type_name() reports it
    std::type_index cpp_type;
    // Adds a blank of the type (every field at its starting value) to the object.
    Component* (*add_blank)(GameObject& object);
  };

  // Registering a type again changes nothing, so a scene built twice into one engine leaves one
  // entry per type. A second type under a name already taken is kept, for the check that names
  // never clash to find, but the name goes on naming the first.
  template <class T>
  void add() {
    static_assert(std::is_base_of<Component, T>::value, "only components are registered");
    // A class without its own GW_COMPONENT would dump and copy as the class it derives from.
    static_assert(std::is_same<typename T::ComponentSelf, T>::value,
                  "the type declares no GW_COMPONENT of its own");
    add(Type{T::component_type_name(), typeid(T),
             [](GameObject& o) -> Component* { return o.add_component<T>(); }});
  }

  // The first type registered under the name; null when there is none.
  const Type* find(std::string_view name) const;
  // The registered type of the component's own class (a registered base does not count); null
  // when that class is not registered.
  const Type* find(const Component& c) const;
  // In registration order.
  const std::vector<Type>& all() const { return types_; }

 private:
  void add(Type type);
  std::vector<Type> types_;
  std::map<std::string, size_t, std::less<>> by_name_;
  std::unordered_map<std::type_index, size_t> by_cpp_type_;
};

// The engine's own types: bodies, colliders, renderers, text, particles, cameras, animation and
// audio sources. The engine registers them as it starts, so every engine knows them.
void register_engine_types(ComponentTypes& types);

}  // namespace gw
