// The boss rider's heads: the big head shows while the boss bike still has it, the rider's own
// head once a bomb has knocked it off. Only looks: it reads the bike and changes nothing else.
#pragma once

#include "platform/component.h"

namespace content {

class boss_look : public gw::Component {
  GW_COMPONENT(boss_look)
 public:
  gw::ObjRef big_head;     // the big head, on the rider figure
  gw::ObjRef normal_head;  // the rider's own head, its first child

  void visit_fields(gw::FieldVisitor& v) override;
  void on_frame() override;
};

}  // namespace content
