// Lays out the start guide for the way the view faces. The restarts turn the guide with the
// camera, so that its words read upright; this keeps what it shows true to the ground: the ring
// stays where a run starts, its two arrows point along the bike's two headings, and the title
// and the "TAP TO RIDE" line go to the nearest places on screen (below the ring and above it,
// as at the first start) that keep clear of the ring, the arrows, each other, the start line
// and the bike behind it, and the lava. The guide shows only while the bike waits at the start,
// so a rider thrown soon after never lands on it.
#pragma once

#include "core/game_ref.h"
#include "platform/component.h"
#include "platform/math.h"

namespace content {

class guide_layout : public gw::Component {
  GW_COMPONENT(guide_layout)
 public:
  float clear_ahead_of_x = 1.6f;  // everything lies ahead of this x: the line and the bike
  float clear_of_lava = 3.6f;     // and this close to the middle of the narrowest start corridor
  gw::Vec3 title_half{2.2f, 0.42f, 0};  // half extents of the title on screen
  gw::Vec3 text_half{1.45f, 0.26f, 0};  // and of the "TAP TO RIDE" line

  void visit_fields(gw::FieldVisitor& v) override;
  void on_first_run() override;
  void on_late_frame() override;

 private:
  struct Box {
    float x, y, hx, hy;
  };
  void lay_out();
  // The best place for a box of these half extents near `preferred` (guide coordinates), clear
  // of everything in `taken`; the preferred place itself when nothing better is found.
  Box place(gw::Vec3 preferred, gw::Vec3 half, const Box* taken, int count) const;
  bool fits(const Box& b, const Box* taken, int count) const;
  void show(bool visible);

  game::GameRef game_;
  bool laid_ = false, shown_ = true;
  gw::Vec3 last_angles_;
  // World places of the ring and the arrows as laid at the first start, and the guide's local
  // offsets of the title and the line from the ring then.
  gw::Vec3 ring_world_, arrow_world_[2];
  gw::Vec3 title_offset_, shadow_offset_, text_offset_;
  float arrow_height_ = 0, title_height_ = 0, shadow_height_ = 0, text_height_ = 0;
};

}  // namespace content
