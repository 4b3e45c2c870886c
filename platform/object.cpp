// Scene objects: names, tags, activation, hierarchy and transforms. World values are derived from
// the parent chain on demand, so moving a parent moves its children without bookkeeping.
#include "platform/object.h"

#include "platform/component.h"
#include "platform/scene.h"

namespace gw {

namespace {

// A component whose divisor is nearly zero gives 0 instead of infinity, so (6, 4, 5) by (2, 0, 5)
// is (3, 0, 1). A scale flattened on one axis therefore never puts infinities into stored
// transforms.
Vec3 safe_divide(Vec3 a, Vec3 b) {
  auto div = [](float x, float y) { return std::fabs(y) > 1e-12f ? x / y : 0.0f; };
  return {div(a.x, b.x), div(a.y, b.y), div(a.z, b.z)};
}

}  // namespace

// --- Transform ---

Vec3 Transform::transform_point(Vec3 local) const {
  // Scale, then rotation, then offset. With scale 2, yaw 90 and position (0, 0, 5), local (1, 0,
  // 0) becomes (2, 0, 0), turns to (0, 0, -2) and lands at (0, 0, 3) in the parent's space.
  Vec3 p = local_pos_ + local_rot_ * scale(local_scale_, local);
  const GameObject* parent = owner_.parent();
  return parent ? parent->transform().transform_point(p) : p;
}

Vec3 Transform::inverse_transform_point(Vec3 world) const {
  const GameObject* parent = owner_.parent();
  // The recursion undoes the outermost ancestor first, the reverse of transform_point. An axis
  // scaled to zero comes back as 0, since its original value can't be recovered.
  Vec3 p = parent ? parent->transform().inverse_transform_point(world) : world;
  return safe_divide(local_rot_.inverse() * (p - local_pos_), local_scale_);
}

Vec3 Transform::transform_direction(Vec3 local) const { return rotation() * local; }

Vec3 Transform::position() const {
  const GameObject* parent = owner_.parent();
  return parent ? parent->transform().transform_point(local_pos_) : local_pos_;
}

void Transform::set_position(Vec3 p) {
  const GameObject* parent = owner_.parent();
  local_pos_ = parent ? parent->transform().inverse_transform_point(p) : p;
}

Quat Transform::rotation() const {
  const GameObject* parent = owner_.parent();
  // Normalizing at each level keeps rounding errors from building up along a deep chain.
  return parent ? (parent->transform().rotation() * local_rot_).normalized() : local_rot_;
}

void Transform::set_rotation(Quat q) {
  const GameObject* parent = owner_.parent();
  q = q.normalized();
  // The parent's inverse goes on the left, so that rotation(), which multiplies parent by local,
  // gives q back.
  local_rot_ = parent ? (parent->transform().rotation().inverse() * q).normalized() : q;
}

// Multiplies scales per axis and ignores rotations between levels, so it is only approximate when
// a rotated child sits under an unevenly scaled parent.
Vec3 Transform::lossy_scale() const {
  const GameObject* parent = owner_.parent();
  return parent ? scale(parent->transform().lossy_scale(), local_scale_) : local_scale_;
}

void Transform::look_at(Vec3 target, Vec3 world_up) {
  Vec3 dir = target - position();
  // A target at the object's own position gives no direction, so the rotation stays as it is.
  if (dir.length() < 1e-9f) return;
  set_rotation(Quat::look_rotation(dir, world_up));
}

Mat4 Transform::local_to_world() const {
  const GameObject* parent = owner_.parent();
  Mat4 local = local_matrix();
  return parent ? parent->transform().local_to_world() * local : local;
}

// --- GameObject ---

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::set_name(std::string n) {
  if (n == name_) return;
  std::string old = std::move(name_);
  name_ = std::move(n);
  // The scene gets the old name once the new one is in place. Templates and removed objects are
  // not reported.
  if (!template_ && !removed_) scene_.rename(this, old);
}

void GameObject::set_tag(std::string t) {
  if (t == tag_) return;
  std::string old = std::move(tag_);
  tag_ = std::move(t);
  if (!template_ && !removed_) scene_.retag(this, old);
}

void GameObject::set_active(bool a) {
  if (active_ == a) return;
  active_ = a;
  refresh_hierarchy_active();
  // Reported even under an inactive parent, where the effective state stays false; set_parent
  // reports only an effective change.
  if (!template_) scene_.object_activation_changed(this);
}

void GameObject::refresh_hierarchy_active() {
  // Reads the parent's cached flag, so a parent must be refreshed before its children, as this
  // top-down recursion does.
  hier_active_ = active_ && (!parent_ || parent_->hier_active_);
  for (auto* ch : children_) ch->refresh_hierarchy_active();
}

void GameObject::set_parent(GameObject* p, bool keep_world_pose) {
  if (p == parent_ || p == this) return;
  // A loop would keep the walks up the parent chain from ever ending.
  if (p && p->is_descendant_of(this)) return;  // would make a loop
  // World values depend on the parent chain, so they must be read before the links change.
  Vec3 world_pos = transform_.position();
  Quat world_rot = transform_.rotation();
  Vec3 world_scale = transform_.lossy_scale();
  if (parent_) parent_->detach_child(this);
  parent_ = p;
  if (p) p->children_.push_back(this);
  if (keep_world_pose) {
    transform_.set_position(world_pos);
    transform_.set_rotation(world_rot);
    // A world scale of 2 under a parent of scale 4 is stored as 0.5.
    transform_.set_local_scale(p ? safe_divide(world_scale, p->transform().lossy_scale())
                                 : world_scale);
  }
  bool was = hier_active_;
  refresh_hierarchy_active();
  if (was != hier_active_ && !template_) scene_.object_activation_changed(this);
}

void GameObject::detach_child(GameObject* c) {
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i] == c) {
      children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
}

GameObject* GameObject::child(int index) const {
  if (index < 0 || index >= child_count()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

GameObject* GameObject::find_child(std::string_view name) const {
  for (auto* ch : children_)
    if (ch->name_ == name) return ch;
  return nullptr;
}

// Takes the first child matching each part and never backtracks to a later one of the same name.
// Empty parts are skipped, so "a//b" equals "a/b", and an empty path returns this object.
GameObject* GameObject::find_path(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    if (!part.empty()) {
      at = at->find_child(part);
      if (!at) return nullptr;
    }
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<GameObject*>(at);
}

bool GameObject::is_descendant_of(const GameObject* ancestor) const {
  for (const GameObject* p = parent_; p; p = p->parent_)
    if (p == ancestor) return true;
  return false;
}

// Matches the reported name exactly and skips destroyed components, whereas get_component uses
// dynamic_cast and does not check for destruction.
Component* GameObject::component_by_type(std::string_view type_name) const {
  for (auto& c : components_)
    if (!c->destroyed() && type_name == c->type_name()) return c.get();
  return nullptr;
}

bool GameObject::going_away() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o->pending_destroy_ || o->removed_) return true;
  return false;
}

// Starts with the root's own name, while find_path starts at the children of the object it is
// called on.
std::string GameObject::path() const {
  std::string out = name_;
  for (const GameObject* p = parent_; p; p = p->parent_) out = p->name_ + "/" + out;
  return out;
}

void GameObject::attach(std::shared_ptr<Component> c) {
  Component* raw = c.get();
  // The owner link and list entry are set before the scene starts the component's life, so code
  // run from there can already reach its object.
  raw->object_ = this;
  components_.push_back(std::move(c));
  if (template_) return;  // templates never run hooks
  scene_.register_component(raw);
  scene_.start_life(raw);
}

}  // namespace gw
