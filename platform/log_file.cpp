/*
 * Sets up a launch's log file and appends lines to it. Opening checks that each name in the kept
 * set is free or holds an earlier log, shifts those logs one name along, then creates a fresh file
 * and writes the lines queued so far. Lines arriving before that are stamped and queued; later
 * ones go straight to the file. A mutex covers the queue and the writing, while the descriptor is
 * atomic so that it can be read without the lock.
 */
#include "platform/log_file.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace gw {
namespace {

// A relative or empty value counts as unset, and *out then keeps what it held.
bool env_path(const char* name, std::string* out) {
  const char* v = std::getenv(name);
  if (!v || v[0] != '/') return false;
  *out = v;
  return true;
}

// Whether the regular file at `name` starts as the files we write do: a timestamp and the
// program's name on the first line.
bool starts_as_ours(int dir, const std::string& name) {
  // O_NONBLOCK keeps the open from hanging on a FIFO that has no writer, should one take the name
  // after the caller's check.
  int fd = ::openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  char head[64];
  ssize_t n = ::read(fd, head, sizeof head);
  ::close(fd);
  const std::string text(head, n > 0 ? static_cast<size_t>(n) : 0);
  // Each '0' here matches any digit and every other character must match exactly. A file shorter
  // than this pattern, even an empty one, is not ours.
  const std::string stamp = "0000-00-00 00:00:00.000 grimwheel ";
  if (text.size() < stamp.size()) return false;
  for (size_t i = 0; i < stamp.size(); ++i) {
    const bool digit = stamp[i] == '0';
    if (digit ? !(text[i] >= '0' && text[i] <= '9') : text[i] != stamp[i]) return false;
  }
  return true;
}

// What stands at `name` in the folder: 0 nothing, 1 a log file of ours, -1 anything else (a
// link, a folder, a FIFO, a file of someone else's).
int what_stands(int dir, const std::string& name) {
  struct stat st;
  // Only ENOENT means the name is free; any other failure counts as something foreign.
  if (fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT ? 0 : -1;
  return S_ISREG(st.st_mode) && starts_as_ours(dir, name) ? 1 : -1;
}

// Creates each missing folder of `path` (0700); the last one must be a real folder, no link.
int open_folder(const std::string& path, std::string* error) {
  // For "/a/b" this makes "/a", then "/a/b". EEXIST passes even for a plain file, which the open
  // below then refuses.
  for (size_t at = 1; at <= path.size(); ++at) {
    if (at != path.size() && path[at] != '/') continue;
    const std::string part = path.substr(0, at);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
      *error = part + ": " + std::strerror(errno);
      return -1;
    }
  }
  int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) *error = path + ": " + std::strerror(errno) + " (a folder of its own is needed)";
  return fd;
}

}  // namespace

std::string default_log_file() {
  std::string base;
  if (!env_path("XDG_STATE_HOME", &base)) {
    std::string home;
    if (!env_path("HOME", &home))
      if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) home = pw->pw_dir;
    base = (home.empty() ? std::string(".") : home) + "/.local/state";
  }
  return base + "/grimwheel/grimwheel.log";
}

std::string log_timestamp() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t secs = system_clock::to_time_t(now);
  const int ms =
      static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  std::tm tm{};
  gmtime_r(&secs, &tm);
  char buf[80];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d ", tm.tm_year + 1900,
                tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, ms);
  return buf;
}

LogFile::~LogFile() {
  const int fd = fd_.exchange(-1);
  if (fd >= 0) ::close(fd);
}

bool LogFile::open(const std::string& path, const std::string& first_line, std::string* error) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Set before anything can fail: after a refusal, write_line() reaches put(), which drops the
  // line, instead of queueing for good.
  opened_ = true;
  std::vector<std::string> waiting;
  waiting.swap(waiting_);
  auto refuse = [&](const std::string& why) {
    if (error) *error = why;
    stopped_ = why;
    return false;
  };
  // "a.log" goes in ".", "/a.log" in "/", and "logs/" leaves an empty name, which is refused.
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "."
                             : slash == 0               ? "/"
                                                        : path.substr(0, slash);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.empty()) return refuse(path + ": no file name");
  std::string why;
  int dir = open_folder(folder, &why);
  if (dir < 0) return refuse(why);
  // Every name of the set must be ours to turn: a file we wrote, or nothing.
  std::vector<std::string> names{name};
  for (int i = 1; i < kKeptFiles; ++i) names.push_back(name + "." + std::to_string(i));
  // All names are checked before the first rename, so a foreign file at any of them leaves the
  // whole set unmoved.
  for (const std::string& n : names) {
    if (what_stands(dir, n) < 0) {
      ::close(dir);
      return refuse(folder + "/" + n +
                    " is not a log file of ours: it is left alone and no log file is written");
    }
  }
  // Oldest first: .1 replaces .2, then the plain name becomes .1. The other way round would
  // overwrite .1 before it had moved.
  for (int i = kKeptFiles - 1; i > 0; --i) {
    if (what_stands(dir, names[i - 1]) == 1 &&
        ::renameat(dir, names[i - 1].c_str(), dir, names[i].c_str()) != 0) {
      ::close(dir);
      return refuse(path + ": cannot keep the earlier log: " + std::strerror(errno));
    }
  }
  const int fd =
      ::openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  // Saved because close() may change errno.
  const int err = errno;
  ::close(dir);
  if (fd < 0) return refuse(path + ": " + std::strerror(err));
  fd_ = fd;
  path_ = path;
  put(log_timestamp() + "grimwheel " + first_line + "\n");
  for (const std::string& line : waiting) put(line);
  return true;
}

void LogFile::write_line(const std::string& text) {
  // Stamped before queueing, so a waiting line keeps the time it was logged. Once the queue is
  // full, newer lines are dropped.
  std::string line = log_timestamp() + text + "\n";
  std::lock_guard<std::mutex> lock(mutex_);
  if (!opened_) {
    if (waiting_.size() < kMaxWaitingLines) waiting_.push_back(std::move(line));
    return;
  }
  put(line);
}

// Callers hold mutex_.
void LogFile::put(const std::string& line) {
  const int fd = fd_.load();
  if (fd < 0 || full_) return;
  std::string text = line;
  // The line that would cross the cap is replaced by this one notice, which may itself end
  // slightly past it.
  if (written_ + text.size() > kMaxBytes) {
    text = log_timestamp() + "[warning] log file full: later lines are not kept\n";
    full_ = true;
    stopped_ = "full";
  }
  // write() may take only part of the text, so the rest is sent again from where it stopped.
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // The file is of no more use (disk full, gone): the game goes on without it.
      stopped_ = n < 0 ? std::strerror(errno) : "nothing written";
      // Cleared before the close, so fd() stops handing out a number the system may reuse.
      fd_ = -1;
      ::close(fd);
      return;
    }
    done += static_cast<size_t>(n);
  }
  written_ += done;
}

}  // namespace gw
