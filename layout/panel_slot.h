// Hides the panels that rest beside the one in view: a wide window shows more than the 20 menu
// units that part them.
#pragma once

#include "layout/menu_fit.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/scene.h"

namespace content {

// On a panel of the row that slides sideways (title, help, shop, 20 or more apart): shows its
// `content` only while the panel stands less than `reach` across from the middle of `frame` (the
// holder), so the panels resting beside the one in view stay hidden on a wide window, and both
// show while one slides in and the other out.
class panel_slot : public gw::Component {
  GW_COMPONENT(panel_slot)
 public:
  gw::ObjRef content;
  gw::ObjRef frame;
  float reach = menu_frame::kSlotReach;

  void visit_fields(gw::FieldVisitor& v) override;
  void on_first_run() override { show(); }
  // Late, after the controller's frame step has slid the panels.
  void on_late_frame() override { show(); }

 private:
  void show();
};

// Gives `panel` a slot in `frame` and returns its content group, a new child.
gw::GameObject* slot_content(gw::Scene& scene, gw::GameObject* panel, gw::GameObject* frame);

}  // namespace content
