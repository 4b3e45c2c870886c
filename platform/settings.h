// Key-value settings store kept between launches: integer and text values in one file.
// Saving replaces the file atomically (temporary file, flush, rename). A missing, truncated or
// corrupt file reads as empty (absent keys give their defaults) with one warning; nothing stored
// is ever overwritten except by an explicit save.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace gw {

class Log;

class SettingsStore {
 public:
  // An empty path keeps everything in memory (saving does nothing).
  SettingsStore(std::string file_path, Log* log);

  int get_int(const std::string& key, int fallback = 0) const;
  std::string get_string(const std::string& key, const std::string& fallback = "") const;
  bool has(const std::string& key) const { return values_.count(key) > 0; }
  void set_int(const std::string& key, int v);
  void set_string(const std::string& key, const std::string& v);
  void remove(const std::string& key) { values_.erase(key); dirty_ = true; }
  void clear() { values_.clear(); dirty_ = true; }
  // Writes the file; returns false (and logs an error) when it could not, leaving the old file.
  bool save();
  bool dirty() const { return dirty_; }
  const std::string& file_path() const { return path_; }
  // Reads the file again, dropping unsaved changes.
  void load();

 private:
  std::string path_;
  Log* log_;
  std::map<std::string, std::variant<int, std::string>> values_;
  bool dirty_ = false;
};

}  // namespace gw
