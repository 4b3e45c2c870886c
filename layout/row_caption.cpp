#include "layout/row_caption.h"

#include <algorithm>
#include <cmath>

#include "core/game_core.h"
#include "frontend/menu_focus.h"
#include "layout/flat_shapes.h"
#include "platform/input.h"
#include "platform/meshes.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace content {

namespace {

constexpr float kLetter = 0.33f;   // a capital's average width at the caption's size
constexpr float kPillEnds = 0.8f;  // the pill past the letters, both ends together

}  // namespace

void row_caption::visit_fields(gw::FieldVisitor& v) {
  v.field("buttons", buttons);
  v.field("labels", labels);
  v.field("seconds_each", seconds_each, {0.1f, 60.0f});
  v.field("height", height);
  v.field("half_room", half_room);
  v.field("pill_height", pill_height);
  v.field("pill_color", pill_color);
}

void row_caption::on_first_run() {
  game_ = game::find_game_core(scene());
  split_.clear();
  size_t from = 0;
  while (from <= labels.size()) {
    size_t bar = labels.find('|', from);
    if (bar == std::string::npos) bar = labels.size();
    split_.push_back(labels.substr(from, bar - from));
    from = bar + 1;
  }
  on_late_frame();
}

float row_caption::width_of(const std::string& label) const {
  return kLetter * static_cast<float>(label.size()) + kPillEnds;
}

int row_caption::chosen(double seconds) const {
  const int n = static_cast<int>(std::min(buttons.size(), split_.size()));
  auto shown = [&](int i) { return buttons[i] && buttons[i]->active_in_hierarchy(); };
  if (const game::GameCore* g = game_.get()) {
    auto* focus = g->object().get_component<game::MenuFocus>();
    if (focus && focus->has_focus()) {
      for (int i = 0; i < n; ++i)
        if (focus->focused.get() == buttons[i].get()) return i;
      return -1;  // the highlight stands on something else: the caption keeps out of its way
    }
    if (hovering_)
      for (int i = 0; i < n; ++i)
        if (shown(i) && g->hit(buttons[i])) return i;
  }
  // The walk counts the buttons shown, so a switch's two faces take one turn.
  std::vector<int> order;
  for (int i = 0; i < n; ++i)
    if (shown(i)) order.push_back(i);
  if (order.empty() || seconds_each <= 0) return -1;
  auto step = static_cast<long long>(std::floor(seconds / seconds_each));
  return order[static_cast<size_t>(step % static_cast<long long>(order.size()))];
}

void row_caption::on_late_frame() {
  // A mouse that moves with no button held hovers; a press (a finger's or a click) ends it, so
  // a finger that last tapped a button, or the strip above the row, leaves no caption behind.
  const gw::Input& in = input();
  if (in.button_down(0) || in.button_held(0))
    hovering_ = false;
  else if (in.pointer_moved())
    hovering_ = true;
  int index = chosen(time().time_since_start());
  if (index != shown_) show(index);
}

void row_caption::show(int index) {
  shown_ = index;
  auto* text = get_component<gw::TextMesh>();
  if (!text) return;
  text->set_enabled(index >= 0);
  for (auto* r : object().get_components_in_children<gw::Renderer>(true))
    r->set_enabled(index >= 0);
  if (index < 0) return;
  const std::string& label = split_[static_cast<size_t>(index)];
  text->text = label;
  const float width = width_of(label);
  const float room = std::max(0.0f, half_room - width / 2);
  const float x =
      std::clamp(buttons[static_cast<size_t>(index)]->transform().local_position().x, -room, room);
  gw::Vec3 at = transform().local_position();
  transform().set_local_position({x, height, at.z});
  // The pill round the letters, made again for each label (every 2 s at most: cheap).
  if (gw::GameObject* pill = object().find_child("pill"))
    if (auto* r = pill->get_component<gw::MeshRenderer>()) {
      std::vector<gw::meshes::MeshPart> parts(1);
      parts[0].mesh = menu_kit::rounded_box(width, pill_height, pill_height / 2, pill_color);
      r->mesh = gw::meshes::merge(parts);
    }
}

}  // namespace content
