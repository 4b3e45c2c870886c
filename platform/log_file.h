// The log file kept for bug reports: every log line with a timestamp, the program's version and
// renderer on the first line. Each launch starts a new file and keeps the two before it
// (NAME.1, NAME.2). The file is hostile ground: a name that stands as anything but a regular file
// (a symbolic link, a folder, a FIFO) stops the log file for the launch and is left alone, the
// file stops growing at a size cap, and a failed write ends the file's writing, never the game.
#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace gw {

// `$XDG_STATE_HOME/grimwheel/grimwheel.log`, or under `~/.local/state` without that variable.
std::string default_log_file();

class LogFile {
 public:
  static constexpr size_t kMaxBytes = 4 << 20;
  // Files of one name kept: the new one and the two before it.
  static constexpr int kKeptFiles = 3;
  // Lines written before open() waits for it, up to this many.
  static constexpr size_t kMaxWaitingLines = 200;

  LogFile() = default;
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;
  ~LogFile();

  // Turns the earlier files one name further (the oldest goes), creates the folder when missing
  // (only its last part, which must not be a link), writes "grimwheel " and `first_line` (the
  // mark of the program's files, which alone it turns and deletes) and the lines that
  // waited. False with one line in *error when the file cannot be made; the lines then go nowhere.
  bool open(const std::string& path, const std::string& first_line, std::string* error);
  // One line with its timestamp (thread-safe); kept for open() until it runs.
  void write_line(const std::string& text);
  // The open file for the crash handler's last words (still open past the size cap, whose lines
  // are few), -1 when none. Safe to read in a signal handler.
  int fd() const { return fd_.load(); }
  const std::string& path() const { return path_; }
  // Why the writing ended early (empty while it goes on).
  const std::string& stopped() const { return stopped_; }

 private:
  void put(const std::string& line);

  std::mutex mutex_;
  std::atomic<int> fd_{-1};
  bool full_ = false;
  bool opened_ = false;  // open() ran, whatever became of it
  size_t written_ = 0;
  std::string path_, stopped_;
  std::vector<std::string> waiting_;
};

// "2027-01-05 07:01:46.123 " in UTC, as the file's lines start.
std::string log_timestamp();

}  // namespace gw
