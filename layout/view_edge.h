// Keeps an object before the camera at a set place against a window edge.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace content {

// On an object of the camera's own frame (a child of an unscaled, unturned object before the
// camera, such as the ride's display): its local position is `rest` plus (`edge_x`, `edge_y`)
// times the half extents of the camera's view at the object's depth, so that it keeps its place
// against a window edge.
class view_edge : public gw::Component {
  GW_COMPONENT(view_edge)
 public:
  gw::Vec3 rest;
  float edge_x = 0, edge_y = 0;

  void visit_fields(gw::FieldVisitor& v) override;
  void on_first_run() override { place(); }
  void on_frame() override { place(); }

 private:
  void place();
};

}  // namespace content
