#include "platform/sqlite/data_folder.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace gw::sqlite {

namespace {

std::string errno_text() { return std::strerror(errno); }

// Creates the folder and its parents. Empty when a folder stands there afterwards (or something
// the open that follows will judge), otherwise why not. Each reason is taken from the call that
// failed: a path that exists but is no folder sets no errno at all.
std::string make_dirs(const std::string& dir) {
  if (dir.empty()) return "";
  struct stat st;
  if (::stat(dir.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? "" : dir + " is not a folder";
  size_t slash = dir.find_last_of('/');
  if (slash != std::string::npos && slash > 0) {
    std::string why = make_dirs(dir.substr(0, slash));
    if (!why.empty()) return why;
  }
  if (::mkdir(dir.c_str(), 0755) == 0 || errno == EEXIST) return "";
  const std::string why = errno_text();
  return dir + ": " + why;
}

std::string without_trailing_slashes(std::string p) {
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}

}  // namespace

DataFolder::DataFolder(std::string path) : path_(without_trailing_slashes(std::move(path))) {
  std::string why = make_dirs(path_);
  if (!why.empty()) {
    error_ = "cannot create the folder: " + why;
    return;
  }
  // O_NOFOLLOW refuses a link in the folder's own place; O_DIRECTORY anything but a folder.
  fd_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd_ < 0) {
    // A link to a folder fails O_DIRECTORY before O_NOFOLLOW: ENOTDIR, not ELOOP, so the kind
    // of the entry itself tells which it was.
    const int err = errno;
    struct stat st;
    const bool link = err == ELOOP || (::lstat(path_.c_str(), &st) == 0 && S_ISLNK(st.st_mode));
    error_ = link ? std::string("the folder is a link")
                  : "cannot open: " + std::string(std::strerror(err));
    return;
  }
  // SQLite, told not to follow links, refuses a link anywhere in the path, also in the folders
  // above ours, which are the user's business: it gets the path with those resolved, checked to
  // be the folder opened here.
  char* real = ::realpath(path_.c_str(), nullptr);
  struct stat opened, named;
  bool same = real && ::fstat(fd_, &opened) == 0 && ::stat(real, &named) == 0 &&
              opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
  if (same) path_ = real;
  std::free(real);
  if (!same) {
    error_ = "the folder changed while it was opened";
    ::close(fd_);
    fd_ = -1;
  }
}

DataFolder::~DataFolder() {
  if (fd_ >= 0) ::close(fd_);
}

DataFolder::Entry DataFolder::look(const std::string& name, long long* size) const {
  struct stat st;
  if (::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
    return errno == ENOENT ? Entry::Missing : Entry::Unknown;
  if (!S_ISREG(st.st_mode)) return Entry::Other;
  if (size) *size = static_cast<long long>(st.st_size);
  return Entry::Regular;
}

bool DataFolder::rename_no_replace(const std::string& from, const std::string& to) {
  if (::renameat2(fd_, from.c_str(), fd_, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the flag: a second name, then the first one goes. The link fails
  // when the new name is taken, so nothing is replaced either way.
  if (::linkat(fd_, from.c_str(), fd_, to.c_str(), 0) != 0) return false;
  return ::unlinkat(fd_, from.c_str(), 0) == 0;
}

std::string DataFolder::move_aside(const std::string& base,
                                   const std::vector<std::string>& suffixes) {
  const int kMaxTries = 1000;
  for (int n = 1; n <= kMaxTries; ++n) {
    const std::string aside = base + ".broken-" + std::to_string(n);
    bool taken = false;
    for (const std::string& s : suffixes) taken = taken || look(aside + s) != Entry::Missing;
    if (taken) continue;
    std::string first;
    bool raced = false;
    for (const std::string& s : suffixes) {
      if (look(base + s) == Entry::Missing) continue;
      if (!rename_no_replace(base + s, aside + s)) {
        if (errno == EEXIST) {
          raced = true;  // someone took the name meanwhile: the next number
          break;
        }
        const std::string why = errno_text();  // before any allocation below can touch errno
        error_ = "cannot move " + path_of(base + s) + " aside: " + why;
        return "";
      }
      if (first.empty()) first = aside + s;
    }
    if (raced) continue;
    if (first.empty()) error_ = "nothing to move";
    return first.empty() ? "" : path_of(first);
  }
  error_ = "no free name to move " + path_of(base) + " aside";
  return "";
}

bool DataFolder::read_small_file(const std::string& name, size_t max_bytes, std::string* out) {
  out->clear();
  // O_NONBLOCK: a FIFO in the file's place must not hang the start; it is refused below.
  int fd = ::openat(fd_, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    error_ = errno == ELOOP ? std::string("it is a link") : errno_text();
    return false;
  }
  struct stat st;
  bool ok = false;
  if (::fstat(fd, &st) != 0) {
    error_ = errno_text();
  } else if (!S_ISREG(st.st_mode)) {
    error_ = "it is not a regular file";
  } else if (static_cast<unsigned long long>(st.st_size) > max_bytes) {
    error_ = "it is larger than " + std::to_string(max_bytes) + " bytes";
  } else {
    // The size may change while reading: stop at the cap whatever fstat said.
    char buf[16384];
    ok = true;
    for (;;) {
      ssize_t n = ::read(fd, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        error_ = errno_text();
        ok = false;
        break;
      }
      if (n == 0) break;
      out->append(buf, static_cast<size_t>(n));
      if (out->size() > max_bytes) {
        error_ = "it grew past " + std::to_string(max_bytes) + " bytes";
        ok = false;
        break;
      }
    }
  }
  ::close(fd);
  if (!ok) out->clear();
  return ok;
}

}  // namespace gw::sqlite
