// On an ice spike: while the spike is whole it is drawn as one mesh with its shards baked in, so
// a spike costs one draw; once it has shattered, its own mesh becomes the bare stump and the
// shards' own renderers take over. Only looks: the spike's behaviour is its ice component's.
#pragma once

#include <memory>
#include <vector>

#include "platform/component.h"

namespace gw {
struct Mesh;
}

namespace content {

class shard_reveal : public gw::Component {
  GW_COMPONENT(shard_reveal)
 public:
  std::vector<gw::ObjRef> shards;  // children whose renderers show once the spike has shattered
  bool revealed = false;
  std::shared_ptr<gw::Mesh> stump;  // the spike's mesh without the shards

  void visit_fields(gw::FieldVisitor& v) override;
  void copy_extra_from(const gw::Component& src) override;
  void on_frame() override;
};

}  // namespace content
