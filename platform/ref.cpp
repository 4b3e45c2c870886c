// Weak references read as missing once the scene has let go of the object or component. The raw
// pointer is only handed out while the weak pointer has not expired and the target has not been
// removed from the scene.
#include "platform/ref.h"

#include "platform/component.h"
#include "platform/object.h"

namespace gw {

ObjRef::ObjRef(GameObject* p) {
  if (!p) return;
  p_ = p->weak_from_this();
  raw_ = p_.expired() ? nullptr : p;
}

GameObject* ObjRef::get() const {
  if (!raw_ || p_.expired() || raw_->destroyed()) return nullptr;
  return raw_;
}

Component* AnyCompRef::get_any() const {
  if (!raw_ || p_.expired() || raw_->destroyed()) return nullptr;
  return raw_;
}

void AnyCompRef::set_any(Component* c) {
  if (!c) {
    reset();
    return;
  }
  p_ = c->weak_from_this();
  raw_ = p_.expired() ? nullptr : c;
}

}  // namespace gw
