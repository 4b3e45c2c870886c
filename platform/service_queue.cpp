#include "platform/service_queue.h"

#include <utility>

namespace gw {

void ServiceQueue::post_at(double due_seconds, std::function<void()> result) {
  if (result) entries_.push_back({due_seconds, std::move(result)});
}

void ServiceQueue::post_from_any_thread(std::function<void()> result) {
  if (!result) return;
  std::lock_guard<std::mutex> lock(inbox_mutex_);
  inbox_.push_back(std::move(result));
}

size_t ServiceQueue::waiting() const {
  std::lock_guard<std::mutex> lock(inbox_mutex_);
  return entries_.size() + inbox_.size();
}

void ServiceQueue::run_due(double now_seconds) {
  // What other threads handed over joins the queue here, on the frame thread, as due now.
  std::vector<std::function<void()>> arrived;
  {
    std::lock_guard<std::mutex> lock(inbox_mutex_);
    arrived.swap(inbox_);
  }
  for (auto& r : arrived) entries_.push_back({0, std::move(r)});
  // Take out what is due first: a result may post new ones (into entries_) while it runs.
  std::vector<Entry> due, later;
  for (Entry& e : entries_) (e.due <= now_seconds ? due : later).push_back(std::move(e));
  entries_ = std::move(later);
  for (Entry& e : due) e.result();
}

}  // namespace gw
