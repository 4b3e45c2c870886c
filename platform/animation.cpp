// Float curves and the animation player. Clips pose the animated object and its children by
// path; a cross-fade blends the previous clip's pose into the new one over the fade time.
#include "platform/animation.h"

#include <algorithm>
#include <cmath>

namespace gw {

FloatCurve FloatCurve::linear(float t0, float v0, float t1, float v1) {
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return FloatCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

void FloatCurve::add_key(Keyframe k) {
  auto it = std::upper_bound(keys_.begin(), keys_.end(), k.time,
                             [](float t, const Keyframe& key) { return t < key.time; });
  keys_.insert(it, k);
}

// Cubic Hermite between neighbouring keys, with the left key's out tangent and the right
// key's in tangent (value change per second). An infinite tangent makes a step: the segment
// holds the left value. Keys are expected in time order; out-of-order keys give odd values but
// never read out of bounds.
float FloatCurve::evaluate(float t) const {
  if (keys_.empty()) return 0.0f;
  if (keys_.size() == 1 || !(t > keys_.front().time)) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  for (size_t i = 0; i + 1 < keys_.size(); ++i) {
    const Keyframe& a = keys_[i];
    const Keyframe& b = keys_[i + 1];
    if (t >= b.time) continue;
    float span = b.time - a.time;
    if (!(span > 0.0f)) return b.value;
    if (!std::isfinite(a.out_tangent) || !std::isfinite(b.in_tangent)) return a.value;
    float s = (t - a.time) / span, s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.out_tangent + h01 * b.value + h11 * span * b.in_tangent;
  }
  return keys_.back().value;
}

namespace {

float& axis(Vec3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

void set_property(Transform& t, AnimProperty prop, float value, float weight) {
  int p = static_cast<int>(prop);
  int kind = p / 3, ax = p % 3;
  if (kind == 0) {
    Vec3 v = t.local_position();
    axis(v, ax) += (value - axis(v, ax)) * weight;
    t.set_local_position(v);
  } else if (kind == 1) {
    // Angles come back in [0, 360): blend the short way round, or a fade from 335 to -95
    // would swing through half a turn.
    Vec3 v = t.local_euler_angles();
    float turn = std::remainder(value - axis(v, ax), 360.0f);
    axis(v, ax) += turn * weight;
    t.set_local_euler_angles(v);
  } else {
    Vec3 v = t.local_scale();
    axis(v, ax) += (value - axis(v, ax)) * weight;
    t.set_local_scale(v);
  }
}

// The time within the clip: wrapped for loops, held at the end otherwise.
float clip_time(const AnimClip& clip, float t) {
  if (!(clip.length > 0.0f)) return 0.0f;
  if (clip.loop) return std::fmod(std::max(t, 0.0f), clip.length);
  return clampf(t, 0.0f, clip.length);
}

}  // namespace

void Animator::play(const std::string& state) {
  auto it = clips.find(state);
  if (it == clips.end()) return;
  current_ = state;
  previous_.clear();
  time_ = 0;
  fade_ = fade_len_ = 0;
  playing_ = true;
  apply(it->second, 0, 1);
}

void Animator::cross_fade(const std::string& clip, float seconds) {
  if (!clips.count(clip)) return;
  if (!(seconds > 0.0f) || !playing_ || current_.empty()) {
    play(clip);
    return;
  }
  if (clip == current_) return;  // already heading there: keep going
  previous_ = current_;
  prev_time_ = time_;
  current_ = clip;
  time_ = 0;
  fade_ = 0;
  fade_len_ = seconds;
}

void Animator::stop() {
  playing_ = false;
  previous_.clear();
  fade_ = fade_len_ = 0;
}

bool Animator::is_playing() const { return playing_; }

bool Animator::is_playing(const std::string& clip) const { return playing_ && current_ == clip; }

void Animator::on_created() {
  if (!default_clip.empty()) play(default_clip);
}

void Animator::advance(float dt) {
  if (!playing_ || !std::isfinite(dt)) return;
  auto cur = clips.find(current_);
  if (cur == clips.end()) {
    stop();
    return;
  }
  float step = dt * (std::isfinite(speed) ? speed : 1.0f);
  time_ += step;
  float weight = 1.0f;
  if (fade_len_ > 0) {
    prev_time_ += step;
    fade_ += std::fabs(step);
    weight = clampf(fade_ / fade_len_, 0.0f, 1.0f);
    auto prev = clips.find(previous_);
    if (prev != clips.end() && weight < 1.0f) apply(prev->second, prev_time_, 1.0f);
    if (weight >= 1.0f) {
      fade_len_ = 0;
      previous_.clear();
    }
  }
  apply(cur->second, time_, weight);
  const AnimClip& c = cur->second;
  if (!c.loop && time_ >= c.length && fade_len_ == 0) playing_ = false;
}

void Animator::apply(const AnimClip& clip, float t, float weight) {
  float ct = clip_time(clip, t);
  for (const AnimTrack& track : clip.tracks) {
    GameObject* target = track.path.empty() ? &object() : object().find_path(track.path);
    if (!target) continue;
    set_property(target->transform(), track.property, track.curve.evaluate(ct), weight);
  }
}

void Animator::copy_extra_from(const Component& src) {
  if (auto* a = dynamic_cast<const Animator*>(&src)) clips = a->clips;
}

void Animator::visit_fields(FieldVisitor& v) {
  visit_enabled(v);
  v.field("default_clip", default_clip);
  v.field("speed", speed);
}

}  // namespace gw
