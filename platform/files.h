// Careful file access for everything the program reads or writes on a path it was given.
// Reads take only regular files, never through a symbolic link, and stop at a size limit, so a
// FIFO cannot hang the start and /dev/zero cannot fill the memory. Writes go to a fresh file of
// the program's own in the target's folder and replace the target only when it is absent or a
// regular file; a failed write removes that fresh file and nothing else.
#pragma once

#include <cstddef>
#include <string>

namespace gw {

// Reads the whole regular file at `path` if it holds at most `max_bytes`. On failure returns
// false with one line that names the path and says what is wrong.
bool read_regular_file(const std::string& path, size_t max_bytes, std::string* out,
                       std::string* error);

// A file written in pieces and put in place at the end. Until commit() the target is untouched;
// a writer destroyed without a successful commit() removes its own temporary file.
class ReplacingFile {
 public:
  ReplacingFile() = default;
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;
  ~ReplacingFile();

  // Checks that the target may be replaced and creates the temporary file next to it.
  bool open(const std::string& target, std::string* error);
  // Queues bytes; returns false once any write has failed (the first error is kept).
  bool write(const void* data, size_t size);
  bool write(const std::string& text) { return write(text.data(), text.size()); }
  // Flushes, syncs and closes the temporary file, then renames it over the target.
  bool commit(std::string* error);
  bool is_open() const { return fd_ >= 0; }
  const std::string& target() const { return target_; }

 private:
  bool flush();
  void fail(const std::string& what);
  void discard();

  std::string target_, temp_;
  int fd_ = -1;
  std::string pending_;  // written out in large pieces, not a system call per line
  std::string error_;    // the first failure, reported by commit()
};

// Writes `size` bytes to `path` through a ReplacingFile.
bool write_replacing(const std::string& path, const void* data, size_t size, std::string* error);

}  // namespace gw
