// Engine clock. Game time never reads the wall clock: the runner hands each frame its duration.
// Frame times are floats; the running totals are doubles, which add 60ths of a second for years
// of frames with a drift below a millionth (a float total falls 4.6% behind in ten million frames
// and stops growing at 2^19 seconds, where a frame is below half its resolution).
#pragma once

#include <cmath>
#include <cstdint>

namespace gw {

// The angle in [0, 360) degrees that something turning at `degrees_per_second` reaches after
// `seconds`. Reduced in double, so that a wave of the clock stays smooth however long the run;
// multiplied in float, a clock of a day already moves such a wave in steps of degrees.
inline float wave_degrees(double seconds, double degrees_per_second) {
  double d = std::fmod(seconds * degrees_per_second, 360.0);
  return static_cast<float>(d < 0 ? d + 360 : d);
}

class Time {
 public:
  // Scaled frame time, limited to max_delta_time() before scaling.
  float delta_time() const { return dt_; }
  float unscaled_delta_time() const { return unscaled_dt_; }
  // Scaled time since start. Waves of it are best taken in double too (see wave_degrees).
  double time_since_start() const { return time_; }
  double unscaled_time() const { return unscaled_time_; }
  // Scaled time since the scene that runs now was opened (the same as time_since_start() in the
  // scene a launch opens): what a scripted scene such as the intro plays from.
  double scene_time() const { return time_ - scene_start_; }
  uint64_t frame_count() const { return frame_; }
  float time_scale() const { return scale_; }
  // A negative or not-a-number scale pauses.
  void set_time_scale(float s) { scale_ = s > 0 ? s : 0; }
  float max_delta_time() const { return max_dt_; }
  void set_max_delta_time(float d) { max_dt_ = d; }
  int target_frame_rate() const { return target_fps_; }
  void set_target_frame_rate(int f) { target_fps_ = f; }

  // Called by the engine when it opens another scene: its time starts at 0, at the normal pace.
  void start_scene() {
    scene_start_ = time_;
    scale_ = 1.0f;
  }

  // Called by the engine at the start of a frame with the real or fixed frame duration. A
  // negative or not-a-number duration counts as 0, so it never poisons the running totals.
  void advance(float frame_seconds) {
    float raw = frame_seconds > 0 ? frame_seconds : 0;
    unscaled_dt_ = raw;
    float limited = raw > max_dt_ ? max_dt_ : raw;
    dt_ = limited * scale_;
    time_ += dt_;
    unscaled_time_ += raw;
    ++frame_;
  }

 private:
  float dt_ = 0, unscaled_dt_ = 0;
  double time_ = 0, unscaled_time_ = 0;
  double scene_start_ = 0;
  uint64_t frame_ = 0;
  float scale_ = 1.0f;
  float max_dt_ = 0.05f;
  int target_fps_ = 60;
};

}  // namespace gw
