/*
 * Switches a panel's content by the panel's sideways distance from the frame, measured in the
 * frame's own space so that the holder's scale does not affect the reach.
 */
#include "layout/panel_slot.h"

#include <cmath>

namespace content {

void panel_slot::visit_fields(gw::FieldVisitor& v) {
  v.field("content", content);
  v.field("frame", frame);
  v.field("reach", reach);
}

void panel_slot::show() {
  if (!content || !frame) return;
  float across = frame->transform().inverse_transform_point(transform().position()).x;
  bool near = std::fabs(across) < reach;
  if (content->active_self() != near) content->set_active(near);
}

gw::GameObject* slot_content(gw::Scene& scene, gw::GameObject* panel, gw::GameObject* frame) {
  // A separate child, so hiding it leaves the panel and its slot active to show it again.
  auto* content = scene.create("content", panel);
  auto* slot = panel->add_component<panel_slot>();
  slot->content = content;
  slot->frame = frame;
  return content;
}

}  // namespace content
