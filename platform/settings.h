// Key-value settings store kept between launches: integer and text values.
// Reads and writes go to a working copy in memory, so a write is readable at once and stays so
// until the store goes away; save() makes every write since the last save permanent at once, all
// or nothing, in whatever way the store keeps its data. The engine keeps one store; without a data
// folder it is the in-memory store below, which keeps nothing between launches.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace gw {

class Log;

class SettingsStore {
 public:
  using Value = std::variant<int, std::string>;
  virtual ~SettingsStore() = default;

  // A key that holds the other kind reads as the fallback.
  int get_int(const std::string& key, int fallback = 0) const;
  std::string get_string(const std::string& key, const std::string& fallback = "") const;
  bool has(const std::string& key) const { return values_.count(key) > 0; }
  void set_int(const std::string& key, int v) { set(key, v); }
  void set_string(const std::string& key, const std::string& v) { set(key, v); }
  void remove(const std::string& key);
  // Makes every change since the last save permanent. False when it could not (the store logs
  // why); the changes then stay pending for the next save.
  bool save();
  bool dirty() const { return !changed_.empty(); }
  // Where the data is kept, for messages; empty when nothing is kept.
  virtual std::string location() const { return ""; }

 protected:
  // One change since the last save: the key's new value, or none when it was removed.
  struct Change {
    std::string key;
    std::optional<Value> value;
  };
  // Writes the changes to wherever the store keeps its data, all or nothing.
  virtual bool commit(const std::vector<Change>& changes) = 0;
  // Fills the working copy with a value already kept, without counting it as a change.
  void load_value(const std::string& key, Value v) { values_[key] = std::move(v); }
  const std::map<std::string, Value>& values() const { return values_; }

 private:
  void set(const std::string& key, Value v);
  std::map<std::string, Value> values_;
  std::set<std::string> changed_;  // keys written or removed since the last save
};

// Keeps everything in memory: a save succeeds and keeps nothing.
class MemorySettingsStore final : public SettingsStore {
 protected:
  bool commit(const std::vector<Change>&) override { return true; }
};

// Opens the player's store in a data folder. A backend provides one; it reports its troubles to
// the log and always returns a usable store.
using SettingsOpener =
    std::function<std::unique_ptr<SettingsStore>(const std::string& data_dir, Log& log)>;

}  // namespace gw
