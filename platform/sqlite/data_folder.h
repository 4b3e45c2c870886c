// The data folder as the settings database sees it: opened without following a link, entries
// looked at without following one, files the game did not make moved aside under a fresh name
// (never over anything) and small files read with a size cap. Nothing here deletes a file.
#pragma once

#include <string>
#include <vector>

namespace gw::sqlite {

class DataFolder {
 public:
  // Creates the folder (and its parents) when missing, then opens it; a folder that is a link
  // or not a folder is refused. ok() tells; error() says why. Once open, path() is the folder's
  // path with the links of the folders above it resolved.
  explicit DataFolder(std::string path);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  bool ok() const { return fd_ >= 0; }
  const std::string& error() const { return error_; }
  const std::string& path() const { return path_; }
  std::string path_of(const std::string& name) const { return path_ + "/" + name; }

  enum class Entry { Missing, Regular, Other, Unknown };
  // What stands under `name` in the folder, the link itself when it is one; `size` is set for a
  // regular file.
  Entry look(const std::string& name, long long* size = nullptr) const;

  // Moves the entries `base` + each suffix that exist to `base` + ".broken-N" + the same suffix,
  // with the first N for which none of those names is taken, so a set of files that belong
  // together stays one set. Returns the new name of `base` (or of the first entry moved), empty
  // on failure with error() set. Nothing is ever renamed over an existing entry.
  std::string move_aside(const std::string& base, const std::vector<std::string>& suffixes);

  // Reads a regular file of at most `max_bytes`; false with error() set for anything else (a
  // link, a FIFO, a device, a folder, a bigger file, a read error).
  bool read_small_file(const std::string& name, size_t max_bytes, std::string* out);

 private:
  bool rename_no_replace(const std::string& from, const std::string& to);
  std::string path_;
  std::string error_;
  int fd_ = -1;
};

}  // namespace gw::sqlite
