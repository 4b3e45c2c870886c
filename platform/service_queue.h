// Results of outside services (adverts, the game service, the share sheet) wait here until the
// engine runs them between two frames, on the frame thread. A result is never handed back inside
// the call that asked for it, and results run in the order they were posted, so a headless run
// with the same script always sees them at the same point of the same frame.
// Only post_from_any_thread() may be called off the frame thread: a service that waits on the
// network in a thread of its own hands its results over through it.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace gw {

class ServiceQueue {
 public:
  // Runs at the next point between frames.
  void post(std::function<void()> result) { post_at(0, std::move(result)); }
  // Runs at the first point between frames at which the engine's unscaled clock has reached
  // `due_seconds` (used by stand-ins that pretend to take a while).
  void post_at(double due_seconds, std::function<void()> result);
  // From any thread: runs at the first point between frames after the call, after the results
  // already waiting there. Results of one thread keep their order.
  void post_from_any_thread(std::function<void()> result);

  // Runs, in posting order, every result that was waiting when the call began and is due at
  // `now_seconds`. Results posted while these run wait for the next call, so a service that
  // answers itself again and again cannot keep one frame from ending.
  void run_due(double now_seconds);

  size_t waiting() const;

  // A service wraps the callback a component hands it with guard(): the wrapped callback does
  // nothing once the scene that was open when it was wrapped has been closed (next_scene()), so a
  // late answer never reaches a component of an unloaded scene, while the service's own
  // bookkeeping around the call still runs.
  template <class... Args>
  std::function<void(Args...)> guard(std::function<void(Args...)> callback) const {
    if (!callback) return callback;
    return [this, scene = scene_, cb = std::move(callback)](Args... args) {
      if (scene == scene_) cb(std::forward<Args>(args)...);
    };
  }
  void next_scene() { ++scene_; }

 private:
  struct Entry {
    double due;
    std::function<void()> result;
  };
  std::vector<Entry> entries_;
  // What other threads handed over since the last run_due, guarded by inbox_mutex_.
  mutable std::mutex inbox_mutex_;
  std::vector<std::function<void()>> inbox_;
  uint64_t scene_ = 0;  // counts the scenes opened since the engine began
};

}  // namespace gw
