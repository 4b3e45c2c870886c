// Weak references to scene objects and components. A reference to something that has been
// destroyed (at the end of the frame in which destruction was asked for) reads as missing.
#pragma once

#include <memory>

namespace gw {

class GameObject;
class Component;

// A weak handle to a scene object or a template (a template is an object kept outside the scene).
class ObjRef {
 public:
  ObjRef() = default;
  ObjRef(std::nullptr_t) {}
  ObjRef(const std::shared_ptr<GameObject>& p) : p_(p), raw_(p.get()) {}
  ObjRef(GameObject* p);  // from a live object; null stays null
  GameObject* get() const;
  GameObject* operator->() const { return get(); }
  GameObject& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ObjRef& o) const { return get() == o.get(); }
  bool operator!=(const ObjRef& o) const { return get() != o.get(); }
  bool operator==(const GameObject* o) const { return get() == o; }
  bool operator!=(const GameObject* o) const { return get() != o; }
  void reset() {
    p_.reset();
    raw_ = nullptr;
  }

 private:
  std::weak_ptr<GameObject> p_;
  GameObject* raw_ = nullptr;  // valid while p_ has not expired
};

// Type-erased weak component handle; CompRef<T> adds the type.
class AnyCompRef {
 public:
  AnyCompRef() = default;
  virtual ~AnyCompRef() = default;
  Component* get_any() const;
  void set_any(Component* c);  // null clears
  // The component type this reference may hold, for checks when a value is assigned by name.
  virtual bool accepts(const Component* c) const = 0;
  explicit operator bool() const { return get_any() != nullptr; }
  void reset() {
    p_.reset();
    raw_ = nullptr;
  }

 protected:
  std::weak_ptr<Component> p_;
  Component* raw_ = nullptr;  // valid while p_ has not expired
};

template <class T>
class CompRef : public AnyCompRef {
 public:
  CompRef() = default;
  CompRef(std::nullptr_t) {}
  CompRef(T* c) { set_any(c); }
  CompRef& operator=(T* c) {
    set_any(c);
    return *this;
  }
  T* get() const { return static_cast<T*>(get_any()); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  bool accepts(const Component* c) const override {
    return c == nullptr || dynamic_cast<const T*>(c) != nullptr;
  }
  bool operator==(const T* o) const { return get() == o; }
  bool operator!=(const T* o) const { return get() != o; }
};

}  // namespace gw
