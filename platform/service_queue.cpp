#include "platform/service_queue.h"

#include <utility>

namespace gw {

void ServiceQueue::post_at(double due_seconds, std::function<void()> result) {
  if (result) entries_.push_back({due_seconds, std::move(result)});
}

void ServiceQueue::run_due(double now_seconds) {
  // Take out what is due first: a result may post new ones (into entries_) while it runs.
  std::vector<Entry> due, later;
  for (Entry& e : entries_) (e.due <= now_seconds ? due : later).push_back(std::move(e));
  entries_ = std::move(later);
  for (Entry& e : due) e.result();
}

}  // namespace gw
