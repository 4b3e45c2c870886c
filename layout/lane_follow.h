// Keeps the track's centre line clear over one ground plane. While the view turns, the bike rides
// itself along the centre line, not along the path of pieces the track lays; what the path
// pushes away (the decor that slides off the path in its first second) must not stand on the
// centre line either, or it would crash a bike nobody steers. The lane is a trigger tagged like
// the path pieces, so that decor is pushed off it as off the pieces. It cannot be the plane's
// child (what the plane carries goes with each recycle, and the bike crashes on anything directly
// under a plane), so it follows its plane instead.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace content {

class lane_follow : public gw::Component {
  GW_COMPONENT(lane_follow)
 public:
  gw::ObjRef plane;  // the ground plane whose length it covers

  void visit_fields(gw::FieldVisitor& v) override;
  void on_first_run() override { follow(); }
  void on_frame() override { follow(); }

 private:
  void follow();
};

}  // namespace content
