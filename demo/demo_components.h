// The engine demo's small behaviours: things that spin, orbit and bob, a dropper that copies a
// crate template (more on every tap), a trigger pad that counts the crates landing in it, and a
// monitor that shows what a second camera sees.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/render.h"

namespace content {

// Turns its object about a local axis.
class demo_spin : public gw::Component {
  GW_COMPONENT(demo_spin)
 public:
  gw::Vec3 degrees_per_second{0, 45, 0};
  void visit_fields(gw::FieldVisitor& v) override;
  void on_frame() override;
};

// Circles a centre point in the horizontal plane and bobs up and down.
class demo_orbit : public gw::Component {
  GW_COMPONENT(demo_orbit)
 public:
  gw::Vec3 centre;
  float radius = 2.0f;
  float degrees_per_second = 40.0f;
  float phase = 0.0f;  // degrees
  float bob_height = 0.3f;
  float bob_rate = 2.0f;  // radians per second
  void visit_fields(gw::FieldVisitor& v) override;
  void on_frame() override;
};

// Copies the crate template above the pad: a few at the start, one more now and then and on
// every tap; the oldest go when there are too many.
class demo_dropper : public gw::Component {
  GW_COMPONENT(demo_dropper)
 public:
  gw::ObjRef crate;  // the template
  int initial = 4;
  int max_crates = 12;
  float interval = 1.5f;  // seconds between automatic drops
  float drop_height = 6.0f;
  float spread = 1.4f;  // drop points within this distance of the centre in x and z
  void visit_fields(gw::FieldVisitor& v) override;
  void on_first_run() override;
  void on_frame() override;
  int dropped() const { return dropped_; }

 private:
  void drop();
  std::vector<gw::ObjRef> live_;
  float timer_ = 0;
  int dropped_ = 0;
};

// A trigger volume: counts bodies entering it, shows the count and bursts its particles.
class demo_pad : public gw::Component {
  GW_COMPONENT(demo_pad)
 public:
  gw::ObjRef label;   // an object with a text mesh
  gw::ObjRef sparks;  // an object with a particle emitter
  int burst = 30;
  int count = 0;
  void visit_fields(gw::FieldVisitor& v) override;
  void on_first_run() override;
  void on_trigger_enter(gw::Collider& other) override;

 private:
  void show();
};

// Asks its camera to draw into the monitor's texture every few frames.
class demo_monitor : public gw::Component {
  GW_COMPONENT(demo_monitor)
 public:
  int every_frames = 6;
  std::shared_ptr<gw::Texture> screen;
  void on_late_frame() override;
  void copy_extra_from(const gw::Component& src) override;
  void visit_fields(gw::FieldVisitor& v) override;
};

}  // namespace content
