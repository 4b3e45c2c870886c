#include "layout/guide_layout.h"

#include <cmath>

#include "bike/motobike.h"
#include "core/game_core.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace content {

namespace {

// A heading's direction on the ground (yaw 0 faces +z, 90 faces +x).
gw::Vec3 heading(float degrees) {
  float a = degrees * gw::kDeg2Rad;
  return {std::sin(a), 0, std::cos(a)};
}

}  // namespace

void guide_layout::on_first_run() {
  game_ = game::find_game_core(scene());
  // The layout as built, seen at the first start's yaw: what stays put on the ground.
  const gw::Quat first = gw::Quat::euler(90, 45, 0);
  const gw::Vec3 centre = transform().position();
  auto local = [&](const char* name) {
    gw::GameObject* c = object().find_child(name);
    return c ? c->transform().local_position() : gw::Vec3{};
  };
  gw::Vec3 ring = local("ring");
  ring_world_ = centre + first * gw::Vec3{ring.x, ring.y, 0};
  arrow_height_ = local("arrow_up").z;
  // The arrows' lengths from the ring along the two headings: up the screen is heading 45,
  // right is heading 135 at the first start.
  gw::Vec3 up = local("arrow_up"), right = local("arrow_right");
  arrow_world_[0] = ring_world_ + heading(45) * (up.y - ring.y);
  arrow_world_[1] = ring_world_ + heading(135) * (right.x - ring.x);
}

void guide_layout::on_late_frame() {
  game::GameCore* g = game_.get();
  bool waiting = !g || !g->_moto || g->_moto->stay;
  if (waiting != shown_) show(waiting);
  gw::Vec3 angles = transform().euler_angles();
  if (!laid_ || (angles - last_angles_).length() > 0.01f) lay_out();
}

void guide_layout::show(bool visible) {
  shown_ = visible;
  for (auto* r : object().get_components_in_children<gw::Renderer>(true)) r->set_enabled(visible);
}

void guide_layout::lay_out() {
  laid_ = true;
  last_angles_ = transform().euler_angles();
  auto set = [&](const char* name, gw::Vec3 local) {
    if (gw::GameObject* c = object().find_child(name)) c->transform().set_local_position(local);
  };
  // The ring and its dot stay where the run starts.
  gw::Vec3 ring = transform().inverse_transform_point(ring_world_);
  gw::GameObject* ring_obj = object().find_child("ring");
  float ring_height = ring_obj ? ring_obj->transform().local_position().z : 0;
  set("ring", {ring.x, ring.y, ring_height});
  if (gw::GameObject* dot = object().find_child("dot")) {
    float h = dot->transform().local_position().z;
    dot->transform().set_local_position({ring.x, ring.y, h});
  }
  // The arrows along the bike's two headings, however the guide is turned.
  const char* arrows[2] = {"arrow_up", "arrow_right"};
  for (int i = 0; i < 2; ++i) {
    gw::Vec3 a = transform().inverse_transform_point(arrow_world_[i]);
    float angle = std::atan2(a.y - ring.y, a.x - ring.x) * gw::kRad2Deg;
    if (gw::GameObject* obj = object().find_child(arrows[i])) {
      obj->transform().set_local_position({a.x, a.y, arrow_height_});
      obj->transform().set_local_euler_angles({0, 0, angle});
    }
  }
}

}  // namespace content
