#include "app/autoplay.h"

#include <algorithm>
#include <cmath>

#include "bike/motobike.h"
#include "controller/game.h"
#include "platform/engine.h"
#include "platform/render.h"

namespace app {

namespace {

constexpr float kFramesPerSecond = 60;  // the rate the player reckons its gaps in

constexpr int kMinTapGap = 5;       // frames between two taps: a quick thumb, not a machine
constexpr int kCrashPatience = 72;  // frames after a crash before tapping on (> 1 second)
constexpr int kRetapGap = 40;       // frames between taps while waiting for the next run

// The heading the bike is steering toward, with a pending fold (a target above 135 becomes 45
// on the bike's next step) already applied.
float folded_target(float move_to_angle) { return move_to_angle > 135 ? 45 : move_to_angle; }

}  // namespace

BikeForecast forecast_bike(const game::motobike& bike, float seconds, float dt, bool tap_now) {
  BikeMotion m = BikeMotion::of(bike);
  if (tap_now) m.tap();
  for (float t = 0; t < seconds; t += dt) m.step(dt);
  return {m.x, m.z};
}

void Autoplay::tap(gw::Engine& engine) {
  auto& in = engine.input();
  // Right half of the screen (a left-half tap at the start line means "from the first zone"),
  // at middle height.
  in.move_pointer({in.screen_width() * 0.74f, in.screen_height() * 0.48f});
  in.press(0);
  pressed_ = true;
  last_tap_frame_ = frame_;
  ++taps_;
}

namespace {

float turnaround_z(const game::motobike& bike, float dt) {
  // Tapped now, the bike keeps drifting the old way until its heading passes the square one.
  float target = folded_target(folded_target(bike.move_to_angle) + 90);
  float rate = bike.turn_speed * (bike.oil_twist > 0 ? 0.5f : 1.0f);
  float to_square = target > bike.move_angle ? 90 - bike.move_angle : bike.move_angle - 90;
  float seconds = rate > 0 ? gw::clampf(to_square / rate, 0, 1) : 0;
  return forecast_bike(bike, seconds, dt, true).z;
}

}  // namespace

bool Autoplay::wants_steering_tap(game::GAME& g, game::motobike& bike) {
  // After a camera turn the bike steers itself until the player acknowledges the alarm; a tap
  // counts once the turn's first second is over.
  if (g.turn_timer > 0 && g.turn_timer < 2) return true;
  if (g.turn_timer >= 2 && g.turn_timer < 3) return false;
  if (bike.bomb) return false;  // a carried bomb guides the bike; a tap would throw it

  // Like a person, it lets the bike run its diagonal and taps only once the bike would swing
  // too far if it waited any longer: when the point where a tap now would turn it round has
  // reached the edge of its lane, a band of `swing` either side of the path, kept off the lava.
  const float dt = 1.0f / 60.0f;
  float dir = folded_target(bike.move_to_angle) < 90 ? 1.0f : -1.0f;  // +1: drifting to +z
  float stop = turnaround_z(bike, dt);
  // The corridor may be narrowing: plan against where its edge is heading.
  float border = g.lava_border;
  if (g.Set_lava_border < border) border -= 0.5f;
  float edge = std::max(border - lava_margin, 0.0f);
  float limit = std::max(border - line_margin, 0.0f);
  float aim = gw::clampf(g.find_z_path(forecast_bike(bike, look_ahead, dt).x), -limit, limit);
  float lane_edge = std::min(dir * aim + swing, edge);
  // One frame more of drift at full lean: waiting would take the turn past the edge.
  float next_frame = 0.02f * 45 * bike.speed * dt;
  return steer_clear(g, bike, chase_goals(g, bike, dir * stop + next_frame >= lane_edge));
}

bool Autoplay::chase_goals(game::GAME& g, game::motobike& bike, bool tap) {
  // Skeletons to run over, a heart with room for it, a slick to keep out of: where a tap now and
  // waiting collect differently, the better one overrides the lane's rhythm; it holds back a tap
  // the lane asks for at any time, but adds one of its own no sooner after the last tap than its
  // planned taps follow each other.
  collecting_ = false;
  const bool may_tap = frame_ - last_tap_frame_ >= goals_.segment * kFramesPerSecond;
  if (!tap && !may_tap) return false;
  goals_.look(g, bike);
  const GoalPlanner::Choice choice = goals_.choose(bike, tap);
  if (choice == GoalPlanner::Choice::kNoPreference) return tap;
  const bool chosen = choice == GoalPlanner::Choice::kTap;
  if (chosen && !may_tap) return tap;
  // Leaving the lane is worth it only on a way that rides clear of every obstacle for the ride
  // plan's whole horizon.
  if (chosen != tap) {
    plan_.look(g, bike, 0.9f * bike.NORMALspeed * plan_.horizon + 1.5f);
    if (plan_.anything_ahead() &&
        !plan_.rides_clear(plan_.way(bike, chosen, frame_, last_tap_frame_)))
      return tap;
  }
  collecting_ = chosen && !tap;
  return chosen;
}

bool Autoplay::steer_clear(game::GAME& g, game::motobike& bike, bool tap) {
  // What the lane asks for, unless it runs into decor that the other choice rides clear of.
  plan_.look(g, bike, 0.9f * bike.NORMALspeed * plan_.horizon + 1.5f);
  if (!plan_.anything_ahead()) return tap;
  const RidePlan::Way chosen = plan_.way(bike, tap, frame_, last_tap_frame_);
  if (plan_.rides_clear(chosen)) return tap;
  const RidePlan::Way other = plan_.way(bike, !tap, frame_, last_tap_frame_);
  if (other.clear < plan_.horizon && chosen.clear < plan_.horizon) {
    // No way keeps the clearance: squeeze through what the boxes themselves leave open.
    const RidePlan::Way tight = plan_.way(bike, tap, frame_, last_tap_frame_, true);
    const RidePlan::Way tight_other = plan_.way(bike, !tap, frame_, last_tap_frame_, true);
    return tight_other.better_than(tight) ? !tap : tap;
  }
  return other.better_than(chosen) ? !tap : tap;
}

void Autoplay::feed(gw::Engine& engine) {
  ++frame_;
  if (pressed_) {
    engine.input().release(0);
    pressed_ = false;
    return;
  }
  if (!game_) game_ = game::find_game(engine.scene());
  game::GAME* g = game::whole_game(game_);
  if (!g) return;
  game::motobike* bike = game::player_bike(*g);
  if (!bike) return;
  // The promotion overlay at launch takes the taps while it is up: close it, as a person would,
  // once it has grown in and takes taps.
  if (g->btn_gw2_promo && g->btn_gw2_promo->active_in_hierarchy()) {
    gw::GameObject* close = g->btns.btn_gw2_promo_close.get();
    gw::Camera* camera = gw::main_camera(engine.scene());
    if (close && camera && g->promo_scale > 0.99f && frame_ - last_tap_frame_ >= kRetapGap) {
      gw::Vec3 at = camera->world_to_screen_point(close->transform().position());
      tap(engine);
      engine.input().move_pointer({at.x, at.y});
    }
    return;
  }
  // While the screen fade sweeps over the view, taps are ignored anyway.
  if (g->fon && g->fon->active_in_hierarchy()) return;
  bool can_tap = frame_ - last_tap_frame_ >= kMinTapGap;

  if (!bike->rides || bike->stay) last_steer_frame_ = -1;
  if (!bike->rides) {
    if (was_riding_) ++crashes_;
    was_riding_ = false;
    waiting_frames_ = 0;
    ++crashed_frames_;
    if (crashed_frames_ > kCrashPatience && frame_ - last_tap_frame_ >= kRetapGap) tap(engine);
    return;
  }
  crashed_frames_ = 0;
  was_riding_ = true;

  if (bike->stay) {
    // At the start line: take a moment, like a person reading the screen, then set off.
    if (waiting_frames_ == 0) start_delay_ = 36 + rng_.int_from_to(0, 24);
    ++waiting_frames_;
    if (waiting_frames_ > start_delay_ && frame_ - last_tap_frame_ >= kRetapGap) tap(engine);
    return;
  }
  waiting_frames_ = 0;
  // A boss fight lines the bike up with bombs and riders, where the decor lets it, and throws.
  if (std::optional<bool> fight = boss_.decide(*g, *bike)) {
    last_steer_frame_ = -1;
    bool want = bike->bomb ? *fight : steer_clear(*g, *bike, *fight);
    if (want && can_tap) tap(engine);
    return;
  }
  if (!can_tap || !wants_steering_tap(*g, *bike)) return;
  // Gaps between taps that steer on open track: not the alarm's acknowledgement, not the first
  // after setting off, none that ends or starts with a tap only made to collect something.
  bool open_track = g->turn_timer <= 0 && !bike->bomb && !collecting_;
  if (open_track && last_steer_frame_ >= 0) {
    int gap = std::min(frame_ - last_steer_frame_, kLongestGap);
    ++gap_counts_[static_cast<size_t>(gap)];
  }
  last_steer_frame_ = open_track ? frame_ : -1;
  tap(engine);
}

int Autoplay::median_tap_gap() const {
  uint64_t total = 0;
  for (uint32_t n : gap_counts_) total += n;
  if (total == 0) return 0;
  uint64_t seen = 0;
  for (size_t gap = 0; gap < gap_counts_.size(); ++gap) {
    seen += gap_counts_[gap];
    if (2 * seen >= total) return static_cast<int>(gap);
  }
  return kLongestGap;
}

uint64_t Autoplay::open_track_taps() const {
  uint64_t total = 0;
  for (uint32_t n : gap_counts_) total += n;
  return total;
}

}  // namespace app
