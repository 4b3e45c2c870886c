// Float curves and a small animation player that poses an object's children from clips.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/component.h"

namespace gw {

struct Keyframe {
  float time = 0, value = 0;
  float in_tangent = 0, out_tangent = 0;
  bool operator==(const Keyframe& o) const {
    return time == o.time && value == o.value && in_tangent == o.in_tangent &&
           out_tangent == o.out_tangent;
  }
};

// Piecewise cubic Hermite curve; outside its keys it holds the first or last value.
class FloatCurve {
 public:
  FloatCurve() = default;
  explicit FloatCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {}
  static FloatCurve linear(float t0, float v0, float t1, float v1);
  static FloatCurve constant(float v) { return FloatCurve({{0, v, 0, 0}}); }
  float evaluate(float t) const;
  void add_key(Keyframe k);
  const std::vector<Keyframe>& keys() const { return keys_; }
  std::vector<Keyframe>& keys() { return keys_; }
  bool operator==(const FloatCurve& o) const { return keys_ == o.keys_; }

 private:
  std::vector<Keyframe> keys_;
};

// A track drives one axis of a local position, Euler angle (degrees) or scale; the other axes
// keep what the transform reports. Euler tracks should keep the pitch (x) within +-90 degrees,
// where the angles read back as they were set.
enum class AnimProperty {
  PositionX, PositionY, PositionZ,
  EulerX, EulerY, EulerZ,
  ScaleX, ScaleY, ScaleZ,
};

struct AnimTrack {
  std::string path;  // child path from the animated object; empty for the object itself
  AnimProperty property = AnimProperty::PositionY;
  FloatCurve curve;
};

struct AnimClip {
  std::string name;
  float length = 1.0f;
  bool loop = true;
  std::vector<AnimTrack> tracks;
};

// Plays named clips (called states) on its object's subtree, cross-fading between them.
class Animator : public Component {
  GW_COMPONENT(Animator)
 public:
  std::map<std::string, AnimClip> clips;
  std::string default_clip;  // starts on creation when set
  float speed = 1.0f;

  void play(const std::string& state);
  void cross_fade(const std::string& clip, float seconds);
  void stop();
  bool is_playing() const;
  bool is_playing(const std::string& clip) const;
  const std::string& current() const { return current_; }
  float current_time() const { return time_; }

  void on_created() override;
  // Called by the engine after the frame step, with the scaled frame time.
  void advance(float dt);
  void copy_extra_from(const Component& src) override;
  void visit_fields(FieldVisitor& v) override;

 private:
  void apply(const AnimClip& clip, float t, float weight);
  std::string current_, previous_;
  float time_ = 0, prev_time_ = 0;
  float fade_ = 0, fade_len_ = 0;
  bool playing_ = false;
};

}  // namespace gw
