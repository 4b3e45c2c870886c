#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace gw {

namespace {

constexpr size_t kWriteChunk = 64 * 1024;
// Temporary names keep this much of the target's name, well inside any file name limit.
constexpr size_t kTempBaseChars = 100;

std::string system_error() { return std::strerror(errno); }

// What a file that is not a regular one is, for the error line.
const char* kind_of(mode_t mode) {
  if (S_ISLNK(mode)) return "a symbolic link";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

// Absent or a regular file: the only targets a write may replace.
bool replaceable(const std::string& path, bool* absent, std::string* error) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) {
      *absent = true;
      return true;
    }
    *error = path + ": " + system_error();
    return false;
  }
  *absent = false;
  if (S_ISREG(st.st_mode)) return true;
  *error = path + ": is " + kind_of(st.st_mode) + ", not replaced";
  return false;
}

void close_keeping_errno(int fd) {
  int saved = errno;
  ::close(fd);
  errno = saved;
}

}  // namespace

bool read_regular_file(const std::string& path, size_t max_bytes, std::string* out,
                       std::string* error) {
  auto failed = [&](const std::string& what) {
    *error = path + ": " + what;
    return false;
  };
  // The kind is checked before opening, so that opening never starts a device; the open itself
  // neither follows a link nor waits for a FIFO's writer, and fstat confirms what was opened.
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return failed(system_error());
  if (!S_ISREG(st.st_mode)) return failed(std::string("is ") + kind_of(st.st_mode));
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return failed(errno == ELOOP ? "is a symbolic link" : system_error());
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close_keeping_errno(fd);
    return failed("is not a regular file");
  }
  const std::string too_large = "is larger than " + std::to_string(max_bytes) + " bytes";
  if (static_cast<unsigned long long>(st.st_size) > max_bytes) {
    ::close(fd);
    return failed(too_large);
  }
  // The file may grow while it is read: one byte past the limit is enough to tell.
  std::string data;
  data.resize(static_cast<size_t>(st.st_size) + 1);
  size_t got = 0;
  while (true) {
    if (got == data.size()) {
      if (data.size() > max_bytes) break;
      data.resize(std::min(max_bytes + 1, data.size() * 2 + 4096));
    }
    ssize_t n = ::read(fd, &data[got], data.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      close_keeping_errno(fd);
      return failed("cannot read: " + system_error());
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  if (got > max_bytes) return failed(too_large);
  data.resize(got);
  *out = std::move(data);
  return true;
}

ReplacingFile::~ReplacingFile() { discard(); }

bool ReplacingFile::open(const std::string& target, std::string* error) {
  discard();
  error_.clear();
  target_ = target;
  if (target.empty() || target.back() == '/') {
    *error = target + ": is a folder, not replaced";
    return false;
  }
  bool absent = false;
  if (!replaceable(target, &absent, error)) return false;
  auto slash = target.rfind('/');
  std::string folder = slash == std::string::npos ? "."
                       : slash == 0               ? "/"
                                                  : target.substr(0, slash);
  std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  std::string prefix = (folder == "/" ? "/" : folder + "/") + "." + base.substr(0, kTempBaseChars) +
                       "." + std::to_string(::getpid()) + ".";
  for (int attempt = 0; attempt < 1000; ++attempt) {
    std::string temp = prefix + std::to_string(attempt) + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
      fd_ = fd;
      temp_ = temp;
      return true;
    }
    if (errno != EEXIST) break;
  }
  *error = target + ": cannot create a file in " + folder + ": " + system_error();
  return false;
}

void ReplacingFile::fail(const std::string& what) {
  if (error_.empty()) error_ = target_ + ": " + what;
}

bool ReplacingFile::flush() {
  size_t done = 0;
  while (done < pending_.size()) {
    ssize_t n = ::write(fd_, pending_.data() + done, pending_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      fail("cannot write: " + (n < 0 ? system_error() : std::string("nothing written")));
      break;
    }
    done += static_cast<size_t>(n);
  }
  pending_.clear();
  return error_.empty();
}

bool ReplacingFile::write(const void* data, size_t size) {
  if (fd_ < 0) {
    fail("not open");
    return false;
  }
  if (!error_.empty()) return false;
  pending_.append(static_cast<const char*>(data), size);
  return pending_.size() < kWriteChunk || flush();
}

bool ReplacingFile::commit(std::string* error) {
  if (fd_ < 0) fail("not open");
  if (fd_ >= 0 && flush()) {
    if (::fsync(fd_) != 0) fail("cannot write: " + system_error());
  }
  if (fd_ >= 0) {
    if (::close(fd_) != 0) fail("cannot write: " + system_error());
    fd_ = -1;
  }
  // The target is looked at again: it may have become a link or a device meanwhile. An absent
  // target is only ever created, never replaced by a rename racing with someone else's file.
  bool absent = false;
  std::string why;
  if (error_.empty() && !replaceable(target_, &absent, &why)) error_ = why;
  if (error_.empty()) {
    int moved =
        absent ? ::renameat2(AT_FDCWD, temp_.c_str(), AT_FDCWD, target_.c_str(), RENAME_NOREPLACE)
               : ::rename(temp_.c_str(), target_.c_str());
    if (moved != 0 && absent && (errno == EINVAL || errno == ENOSYS))  // no such rename here
      moved = ::rename(temp_.c_str(), target_.c_str());
    if (moved != 0 && errno == EEXIST)
      fail("appeared while it was written, not replaced");
    else if (moved != 0)
      fail("cannot put the file in place: " + system_error());
    else
      temp_.clear();
  }
  discard();
  if (!error_.empty()) {
    *error = error_;
    return false;
  }
  return true;
}

void ReplacingFile::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
  pending_.clear();
}

bool write_replacing(const std::string& path, const void* data, size_t size, std::string* error) {
  ReplacingFile file;
  if (!file.open(path, error)) return false;
  file.write(data, size);
  return file.commit(error);
}

}  // namespace gw
