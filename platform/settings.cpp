// The settings file, one text file:
//   grimwheel-settings 1
//   <key> TAB <i|s> TAB <value>        one line per key, tabs, newlines and backslashes escaped
//   end TAB <entry count> TAB <checksum of every line above, FNV-1a 64, hex>
// The end line makes a cut-off file detectable. Saving writes a temporary file in the same
// folder, flushes it to disk and renames it over the old one, so a crash leaves either file whole.
#include "platform/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/log.h"

namespace gw {

namespace {

const char kHeader[] = "grimwheel-settings 1";

uint64_t fnv1a(const std::string& s) {
  uint64_t h = 1469598103934665603ULL;
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ULL;
  }
  return h;
}

std::string escape(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  return out;
}

bool unescape(const std::string& s, std::string* out) {
  out->clear();
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      *out += s[i];
      continue;
    }
    if (++i >= s.size()) return false;
    switch (s[i]) {
      case '\\':
        *out += '\\';
        break;
      case 't':
        *out += '\t';
        break;
      case 'n':
        *out += '\n';
        break;
      case 'r':
        *out += '\r';
        break;
      default:
        return false;
    }
  }
  return true;
}

std::vector<std::string> split_tabs(const std::string& line) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t tab = line.find('\t', start);
    parts.push_back(line.substr(start, tab == std::string::npos ? tab : tab - start));
    if (tab == std::string::npos) return parts;
    start = tab + 1;
  }
}

template <class T>
bool parse_number(const std::string& s, T* v, int base = 10) {
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), *v, base);
  return ec == std::errc() && end == s.data() + s.size();
}

using Values = std::map<std::string, std::variant<int, std::string>>;

// Parses the whole text; false when anything is out of place.
bool parse(const std::string& text, Values* out) {
  std::istringstream in(text);
  std::string line, body;
  if (!std::getline(in, line) || line != kHeader) return false;
  body += line + "\n";
  size_t entries = 0;
  while (std::getline(in, line)) {
    auto parts = split_tabs(line);
    if (parts.size() == 3 && parts[0] == "end") {
      size_t count = 0;
      uint64_t sum = 0;
      if (!parse_number(parts[1], &count) || !parse_number(parts[2], &sum, 16)) return false;
      if (count != entries || sum != fnv1a(body)) return false;
      // Only an empty remainder is whole: the end line must be the last one.
      std::string rest;
      while (std::getline(in, rest))
        if (!rest.empty()) return false;
      return true;
    }
    if (parts.size() != 3 || parts[1].size() != 1) return false;
    std::string key, value;
    if (!unescape(parts[0], &key) || !unescape(parts[2], &value) || key.empty()) return false;
    if (parts[1] == "i") {
      int v = 0;
      if (!parse_number(value, &v)) return false;
      (*out)[key] = v;
    } else if (parts[1] == "s") {
      (*out)[key] = value;
    } else {
      return false;
    }
    body += line + "\n";
    ++entries;
  }
  return false;  // no end line: cut off
}

bool write_all(int fd, const std::string& s) {
  size_t done = 0;
  while (done < s.size()) {
    ssize_t n = ::write(fd, s.data() + done, s.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Creates the folder and its parents; true when it exists afterwards.
bool make_dirs(const std::string& dir) {
  if (dir.empty()) return true;
  struct stat st;
  if (stat(dir.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  size_t slash = dir.find_last_of('/');
  if (slash != std::string::npos && slash > 0 && !make_dirs(dir.substr(0, slash))) return false;
  return mkdir(dir.c_str(), 0755) == 0 || errno == EEXIST;
}

std::string folder_of(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

SettingsStore::SettingsStore(std::string file_path, Log* log)
    : path_(std::move(file_path)), log_(log) {
  load();
}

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

void SettingsStore::set_int(const std::string& key, int v) {
  values_[key] = v;
  dirty_ = true;
}

void SettingsStore::set_string(const std::string& key, const std::string& v) {
  values_[key] = v;
  dirty_ = true;
}

void SettingsStore::load() {
  values_.clear();
  dirty_ = false;
  if (path_.empty()) return;
  std::ifstream in(path_, std::ios::binary);
  if (!in) {
    if (errno != ENOENT && log_)
      log_->warning("settings file " + path_ + " could not be read (" + std::strerror(errno) +
                    "); using defaults");
    return;  // a first launch has no file: defaults, silently
  }
  std::ostringstream buf;
  buf << in.rdbuf();
  std::string text = buf.str();
  Values parsed;
  if (parse(text, &parsed)) {
    values_ = std::move(parsed);
    return;
  }
  if (log_)
    log_->warning("settings file " + path_ + " is corrupt or cut off; using defaults (kept as " +
                  path_ + ".bad)");
  // A copy for whoever wants to look at it; the file itself stays until the next save.
  std::ofstream bad(path_ + ".bad", std::ios::binary | std::ios::trunc);
  if (bad) bad << text;
}

bool SettingsStore::save() {
  if (path_.empty()) {
    dirty_ = false;
    return true;
  }
  std::string body = std::string(kHeader) + "\n";
  for (auto& [key, value] : values_) {
    body += escape(key);
    if (auto* i = std::get_if<int>(&value))
      body += "\ti\t" + std::to_string(*i) + "\n";
    else
      body += "\ts\t" + escape(std::get<std::string>(value)) + "\n";
  }
  char sum[32];
  std::snprintf(sum, sizeof sum, "%llx", static_cast<unsigned long long>(fnv1a(body)));
  std::string text = body + "end\t" + std::to_string(values_.size()) + "\t" + sum + "\n";

  auto fail = [&](const std::string& what, const std::string& tmp) {
    std::string err = std::strerror(errno);
    if (!tmp.empty()) ::unlink(tmp.c_str());
    if (log_) log_->error("could not save settings to " + path_ + ": " + what + ": " + err);
    return false;
  };
  std::string dir = folder_of(path_);
  if (!make_dirs(dir)) return fail("cannot create folder " + dir, "");
  std::string tmp = path_ + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("cannot create " + tmp, "");
  if (!write_all(fd, text) || ::fsync(fd) != 0) {
    int e = errno;
    ::close(fd);
    errno = e;
    return fail("cannot write " + tmp, tmp);
  }
  if (::close(fd) != 0) return fail("cannot write " + tmp, tmp);
  if (::rename(tmp.c_str(), path_.c_str()) != 0) return fail("cannot replace the file", tmp);
  // Makes the rename itself durable.
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  dirty_ = false;
  return true;
}

}  // namespace gw
