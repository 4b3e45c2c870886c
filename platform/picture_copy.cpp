/*
 * Locates the player's pictures folder and copies one picture there under a numbered name. The
 * lookup goes from the environment to a small config file and then to a fixed fallback. The copy
 * opens and checks the source first, then the folder, and then tries names until an exclusive
 * create succeeds. Type and size are checked on the open descriptor, so the file that was examined
 * is the one that gets read. Failures of the copy come back as an empty string with the reason in
 * the caller's error text.
 */
#include "platform/picture_copy.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace gw {

namespace {

constexpr int kMaxNames = 10000;                // PREFIX-1 to PREFIX-10000
constexpr size_t kMaxUserDirsBytes = 64 << 10;  // a config file of a few lines

// A relative HOME is ignored and the password database is asked instead; the result is empty when
// neither gives a directory.
std::string home_dir() {
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "";
}

std::string errno_text() { return std::strerror(errno); }

// Closes on every path out, keeping the first error.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  bool close_checked() {
    int fd = fd_;
    // Cleared before closing, so the destructor cannot close the same number a second time, even
    // when this close reports an error.
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// Reads a small regular file that is not a link; false when it is anything else or too large.
bool read_small_file(const std::string& path, size_t cap, std::string* out) {
  // O_NONBLOCK keeps the open from waiting on a FIFO that has no writer; the regular-file test
  // below then turns it away.
  Fd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat st;
  if (fd.get() < 0 || fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  char buf[4096];
  for (;;) {
    ssize_t n = ::read(fd.get(), buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    out->append(buf, static_cast<size_t>(n));
    // Tested after appending, so on this failure the output already holds more than the cap, by at
    // most one buffer.
    if (out->size() > cap) return false;
  }
}

// XDG_PICTURES_DIR="..." from user-dirs.dirs, with $HOME expanded; empty when absent or odd.
std::string pictures_from_user_dirs(const std::string& home) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::string dir = config && config[0] == '/' ? config : home + "/.config";
  std::string text;
  if (!read_small_file(dir + "/user-dirs.dirs", kMaxUserDirsBytes, &text)) return "";
  const std::string_view key = "XDG_PICTURES_DIR=\"";
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + at, end - at);
    at = end + 1;
    // The key must start the line, so indented or commented-out entries are passed over. The first
    // line that matches decides the result, usable or not.
    if (line.substr(0, key.size()) != key) continue;
    line.remove_prefix(key.size());
    size_t quote = line.find('"');
    if (quote == std::string_view::npos) return "";
    std::string value(line.substr(0, quote));
    // Dropping the five characters of $HOME keeps the slash: with home /home/player, "$HOME/Pics"
    // becomes /home/player/Pics.
    if (value.rfind("$HOME/", 0) == 0) return home + value.substr(5);
    if (!value.empty() && value[0] == '/') return value;
    return "";
  }
  return "";
}

// A single write may take only part of the data, so this goes on from where the last one stopped.
// A write of zero bytes counts as failure, which keeps the loop from spinning.
bool write_all(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Copies the open source into the open target; false with `error` set.
bool copy_bytes(int from, int to, std::string* error) {
  std::vector<char> buf(64 << 10);
  uint64_t total = 0;
  for (;;) {
    ssize_t n = ::read(from, buf.data(), buf.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      *error = "cannot read the picture: " + errno_text();
      return false;
    }
    if (n == 0) return true;
    total += static_cast<uint64_t>(n);
    // The source can grow after its size was checked, so the bytes actually read are counted too.
    // Exactly 64 MiB still passes; one byte more fails.
    if (total > kMaxPictureBytes) {
      *error = "the picture grew past its size limit while being copied";
      return false;
    }
    if (!write_all(to, buf.data(), static_cast<size_t>(n))) {
      *error = "cannot write the copy: " + errno_text();
      return false;
    }
  }
}

}  // namespace

std::string user_pictures_dir() {
  std::string home = home_dir();
  std::string dir = pictures_from_user_dirs(home);
  if (!dir.empty()) return dir;
  return (home.empty() ? std::string(".") : home) + "/Pictures";
}

std::string copy_to_fresh_name(const std::string& source, const std::string& folder,
                               const std::string& prefix, const std::string& ext,
                               std::string* error) {
  Fd from(::open(source.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat st;
  if (from.get() < 0) {
    *error = source + ": cannot open the picture: " + errno_text();
    return "";
  }
  if (fstat(from.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
    *error = source + ": not a regular file";
    return "";
  }
  if (static_cast<uint64_t>(st.st_size) > kMaxPictureBytes) {
    *error = source + ": too large to copy";
    return "";
  }
  if (folder.empty()) {
    *error = "no folder to copy the picture into";
    return "";
  }
  // EEXIST only says that something has this name; the open below settles whether it is a real
  // directory.
  if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) {
    *error = folder + ": cannot create the folder: " + errno_text();
    return "";
  }
  Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (dir.get() < 0) {
    *error = folder + ": not a folder the game may write into: " + errno_text();
    return "";
  }
  for (int n = 1; n <= kMaxNames; ++n) {
    std::string name = prefix + "-" + std::to_string(n) + "." + ext;
    // O_EXCL makes the test for a free name and the creation one step, so a file appearing in
    // between is not overwritten. Going through the folder's descriptor keeps every attempt in the
    // directory opened above, even if its path is renamed meanwhile.
    Fd to(::openat(dir.get(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                   0644));
    if (to.get() < 0) {
      // Only a taken name moves on to the next number; with picture-1 and picture-2 present, n
      // reaches 3. Other errors end the search.
      if (errno == EEXIST) continue;
      *error = folder + "/" + name + ": cannot create: " + errno_text();
      return "";
    }
    std::string problem;
    bool ok = copy_bytes(from.get(), to.get(), &problem);
    // Brings out write errors the system has so far held back, before success is reported.
    if (ok && ::fsync(to.get()) != 0) {
      problem = "cannot write the copy: " + errno_text();
      ok = false;
    }
    // The close stands first in the condition so that it runs even after a failure, while the
    // earlier problem text is kept.
    if (!to.close_checked() && ok) {
      problem = "cannot write the copy: " + errno_text();
      ok = false;
    }
    if (!ok) {
      ::unlinkat(dir.get(), name.c_str(), 0);  // the half copy this call created
      *error = folder + "/" + name + ": " + problem;
      return "";
    }
    return folder + "/" + name;
  }
  *error = folder + ": no free name for the picture";
  return "";
}

}  // namespace gw
