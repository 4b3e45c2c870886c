// Small components that only dress the scene: flowing lava, trails that fade out once left
// behind, and a gentle pulse for signs. None of them touches the run's state.
#pragma once

#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/render.h"

namespace content {

// Scrolls the tiling textures of the renderers below its object, so the lava seems to flow, and
// breathes the glow of those that shine.
class lava_flow : public gw::Component {
  GW_COMPONENT(lava_flow)
 public:
  gw::Vec3 flow_speed{0.07f, 0.025f, 0};  // texture offset per second (x, y)
  float glow_base = 1.0f;                 // emission at rest
  float glow_swing = 0.25f;               // added emission at the peak of a breath
  float breath_rate = 1.7f;               // radians per second

  void visit_fields(gw::FieldVisitor& v) override;
  void on_first_run() override;
  void on_frame() override;

 private:
  std::vector<std::shared_ptr<gw::Material>> materials_;
  std::vector<float> base_emission_;
};

// On a trail emitter: once the trail has been left behind (it has no parent any more), it stops
// emitting and removes its object after its last particle has died.
class trail_fade : public gw::Component {
  GW_COMPONENT(trail_fade)
 public:
  float max_linger = 3.0f;  // seconds after which it goes whatever is left

  void visit_fields(gw::FieldVisitor& v) override;
  void on_frame() override;

 private:
  float lingered_ = 0;
};

// Pulses its object's local scale around the scale it had when it first ran.
class pulse : public gw::Component {
  GW_COMPONENT(pulse)
 public:
  float amplitude = 0.12f;  // share of the base scale
  float rate = 6.0f;        // radians per second

  void visit_fields(gw::FieldVisitor& v) override;
  void on_first_run() override;
  void on_frame() override;

 private:
  gw::Vec3 base_scale_ = gw::Vec3::one();
};

// On a bike (the lava ride's or the free ride's): the moment the bike crashes, its spark emitter
// and its dust emitter burst once. The dust is dark, so the crash reads on pale ground where
// glowing sparks only whiten it.
class crash_burst : public gw::Component {
  GW_COMPONENT(crash_burst)
 public:
  gw::ObjRef sparks;   // a child with a particle emitter
  int count = 45;      // sparks per crash
  gw::ObjRef dust;     // a child with a particle emitter
  int dust_count = 0;  // dust puffs per crash

  void visit_fields(gw::FieldVisitor& v) override;
  void on_frame() override;

 private:
  bool was_riding_ = true;
};

}  // namespace content
