#include "content/guide_layout.h"

#include <cmath>

#include "bike/motobike.h"
#include "core/game.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace content {

namespace {

constexpr float kGap = 0.12f;   // between two things on the guide
constexpr float kStep = 0.25f;  // of the search for a free place
constexpr int kReach = 20;      // search steps either way

// A heading's direction on the ground (yaw 0 faces +z, 90 faces +x).
gw::Vec3 heading(float degrees) {
  float a = degrees * gw::kDeg2Rad;
  return {std::sin(a), 0, std::cos(a)};
}

}  // namespace

void guide_layout::visit_fields(gw::FieldVisitor& v) {
  v.field("clear_ahead_of_x", clear_ahead_of_x);
  v.field("clear_of_lava", clear_of_lava);
  v.field("title_half", title_half);
  v.field("text_half", text_half);
}

void guide_layout::on_first_run() {
  game_ = game::find_game(scene());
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
  gw::Vec3 title = local("title"), shadow = local("title_shadow"), text = local("text");
  title_offset_ = {title.x - ring.x, title.y - ring.y, 0};
  shadow_offset_ = {shadow.x - title.x, shadow.y - title.y, 0};
  text_offset_ = {text.x - ring.x, text.y - ring.y, 0};
  title_height_ = title.z;
  shadow_height_ = shadow.z;
  text_height_ = text.z;
}

void guide_layout::on_late_frame() {
  game::GAME* g = game_.get();
  bool waiting = !g || !g->_moto || g->_moto->stay;
  if (waiting != shown_) show(waiting);
  gw::Vec3 angles = transform().euler_angles();
  if (!laid_ || (angles - last_angles_).length() > 0.01f) lay_out();
}

void guide_layout::show(bool visible) {
  shown_ = visible;
  for (auto* r : object().get_components_in_children<gw::Renderer>(true)) r->set_enabled(visible);
}

bool guide_layout::fits(const Box& b, const Box* taken, int count) const {
  for (int i = 0; i < count; ++i) {
    const Box& t = taken[i];
    if (std::fabs(b.x - t.x) < b.hx + t.hx + kGap && std::fabs(b.y - t.y) < b.hy + t.hy + kGap)
      return false;
  }
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f}) {
      gw::Vec3 w = transform().transform_point({b.x + sx * b.hx, b.y + sy * b.hy, 0});
      if (w.x < clear_ahead_of_x || std::fabs(w.z) > clear_of_lava) return false;
    }
  return true;
}

guide_layout::Box guide_layout::place(gw::Vec3 preferred, gw::Vec3 half, const Box* taken,
                                      int count) const {
  Box best{preferred.x, preferred.y, half.x, half.y};
  float best_d = -1;
  for (int i = -kReach; i <= kReach; ++i)
    for (int j = -kReach; j <= kReach; ++j) {
      Box b{preferred.x + i * kStep, preferred.y + j * kStep, half.x, half.y};
      float d = static_cast<float>(i * i + j * j);
      if ((best_d < 0 || d < best_d) && fits(b, taken, count)) {
        best = b;
        best_d = d;
      }
    }
  return best;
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
  Box taken[5];
  int count = 0;
  const float ring_radius = 0.7f, arrow_radius = 0.55f;
  taken[count++] = {ring.x, ring.y, ring_radius, ring_radius};
  const char* arrows[2] = {"arrow_up", "arrow_right"};
  for (int i = 0; i < 2; ++i) {
    gw::Vec3 a = transform().inverse_transform_point(arrow_world_[i]);
    float angle = std::atan2(a.y - ring.y, a.x - ring.x) * gw::kRad2Deg;
    if (gw::GameObject* obj = object().find_child(arrows[i])) {
      obj->transform().set_local_position({a.x, a.y, arrow_height_});
      obj->transform().set_local_euler_angles({0, 0, angle});
    }
    taken[count++] = {a.x, a.y, arrow_radius, arrow_radius};
  }
  // The words, upright on screen, in the nearest free places to where they were first laid.
  Box text = place(ring + text_offset_, text_half, taken, count);
  taken[count++] = text;
  Box title = place(ring + title_offset_, title_half, taken, count);
  set("text", {text.x, text.y, text_height_});
  set("title", {title.x, title.y, title_height_});
  set("title_shadow", {title.x + shadow_offset_.x, title.y + shadow_offset_.y, shadow_height_});
}

}  // namespace content
