// Lays out the start guide for the way the view faces. The restarts turn the guide with the
// camera; this keeps what it shows true to the ground: the ring stays where a run starts and its
// two arrows point along the bike's two headings. The guide shows only while the bike waits at
// the start, so a rider thrown soon after never lands on it.
#pragma once

#include "core/game_ref.h"
#include "platform/component.h"
#include "platform/math.h"

namespace content {

class guide_layout : public gw::Component {
  GW_COMPONENT(guide_layout)
 public:
  void on_first_run() override;
  void on_late_frame() override;

 private:
  void lay_out();
  void show(bool visible);

  game::GameRef game_;
  bool laid_ = false, shown_ = true;
  gw::Vec3 last_angles_;
  // World places of the ring and the arrows as laid at the first start.
  gw::Vec3 ring_world_, arrow_world_[2];
  float arrow_height_ = 0;
};

}  // namespace content
