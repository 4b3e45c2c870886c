/*
 * Serves typed reads from an in-memory map and tracks the touched keys, which save() turns into
 * one batch for the derived store's commit().
 */
#include "platform/settings.h"

namespace gw {

int SettingsStore::get_int(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* v = std::get_if<int>(&it->second)) return *v;
  return fallback;
}

std::string SettingsStore::get_string(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return fallback;
}

void SettingsStore::set(const std::string& key, Value v) {
  values_[key] = std::move(v);
  changed_.insert(key);
}

void SettingsStore::remove(const std::string& key) {
  values_.erase(key);
  // Recorded even when the key was not there, so such a remove still makes the store dirty.
  changed_.insert(key);
}

bool SettingsStore::save() {
  if (changed_.empty()) return true;
  std::vector<Change> changes;
  changes.reserve(changed_.size());
  // A key set and then removed since the last save goes out once, as a removal: only its final
  // state counts.
  for (const std::string& key : changed_) {
    auto it = values_.find(key);
    changes.push_back({key, it == values_.end() ? std::nullopt : std::optional<Value>(it->second)});
  }
  if (!commit(changes)) return false;
  changed_.clear();
  return true;
}

}  // namespace gw
