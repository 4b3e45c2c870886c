// Application services: the data folder and opening links. Links go to the desktop's opener as
// one argument of an argument vector, so no shell ever parses them.
#include "platform/app.h"

#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <thread>

namespace gw {

namespace {

bool starts_with_lower(const std::string& text, const char* prefix) {
  size_t n = std::strlen(prefix);
  if (text.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

bool is_openable_link(const std::string& url) {
  if (url.size() > kMaxLinkLength) return false;
  for (char c : url) {
    auto u = static_cast<unsigned char>(c);
    if (u <= ' ' || u == 0x7f) return false;
  }
  for (const char* scheme : {"https://", "http://"})
    if (starts_with_lower(url, scheme)) {
      size_t host = std::strlen(scheme);
      return url.size() > host && url[host] != '/';
    }
  return starts_with_lower(url, "mailto:") && url.size() > std::strlen("mailto:");
}

std::vector<std::string> AppServices::opener_arguments(const std::string& url) const {
  if (!is_openable_link(url) || opener_command_.empty() || opener_command_[0].empty()) return {};
  std::vector<std::string> args = opener_command_;
  args.push_back(url);
  return args;
}

bool AppServices::open_url(const std::string& url) {
  if (!is_openable_link(url)) {
    // Cut short: the refused text may be long or hold control characters.
    std::string shown;
    for (char c : url.substr(0, 80)) shown += static_cast<unsigned char>(c) < ' ' ? '?' : c;
    log_.warning("refused to open '" + shown + "': not an http, https or mailto link");
    return false;
  }
  opened_.push_back(url);
  if (!launch_opener_) return true;
  return launch(opener_arguments(url), "link");
}

bool AppServices::open_folder(const std::string& path) {
  bool plain = !path.empty() && path[0] == '/' && path.size() <= kMaxLinkLength;
  for (char c : path) plain = plain && static_cast<unsigned char>(c) >= ' ' && c != 0x7f;
  struct stat st;
  // lstat: a link, even to a folder, is not opened; the opener would follow it.
  if (!plain || ::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    std::string shown;
    for (char c : path.substr(0, 80)) shown += static_cast<unsigned char>(c) < ' ' ? '?' : c;
    log_.warning("refused to open the folder '" + shown + "': not an existing folder");
    return false;
  }
  opened_folders_.push_back(path);
  if (!launch_opener_) return true;
  if (opener_command_.empty() || opener_command_[0].empty()) return launch({}, "folder");
  std::vector<std::string> args = opener_command_;
  args.push_back(path);
  return launch(args, "folder");
}

bool AppServices::set_clipboard_text(const std::string& text) {
  if (text.size() > kMaxClipboardText) {
    log_.warning("refused to put " + std::to_string(text.size()) + " bytes on the clipboard");
    return false;
  }
  clipboard_ = text;
  return !clipboard_writer_ || clipboard_writer_(text);
}

bool AppServices::launch(const std::vector<std::string>& given, const std::string& what) {
  std::vector<std::string> args = given;
  if (args.empty()) {
    log_.warning("no opener configured for a " + what);
    return false;
  }
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  // posix_spawnp, not fork: a forked copy of the game holds its other threads' locks, so only a
  // few calls are safe in it before exec; the spawn also reports a failed exec as its result.
  // The opener starts as any program does: no signal blocked, and SIGPIPE, which the program
  // ignores for its own writes, back to its default.
  posix_spawnattr_t attr;
  if (int err = posix_spawnattr_init(&attr)) {
    log_.error("could not open " + what + ": " + std::strerror(err));
    return false;
  }
  sigset_t none, to_default;
  sigemptyset(&none);
  sigemptyset(&to_default);
  sigaddset(&to_default, SIGPIPE);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &to_default);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t pid = 0;
  int err = posix_spawnp(&pid, argv[0], nullptr, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  if (err != 0) {
    log_.error("could not start " + opener_command_[0] + ": " + std::strerror(err));
    return false;
  }
  // The opener's end is collected on a thread of its own, so it never stays a zombie of the game
  // and no frame waits for it (an opener may run as long as the browser it starts).
  try {
    std::thread([pid] {
      int status = 0;
      while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  } catch (const std::system_error& e) {
    // The link is open all the same; only the opener's end waits for the game's exit.
    log_.warning(what + " opener started, its end not collected: " + e.what());
  }
  return true;
}

std::string default_data_dir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/grimwheel";
  const char* home = std::getenv("HOME");
  std::string h = home && home[0] ? home : "";
  if (h.empty())
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) h = pw->pw_dir;
  if (h.empty()) h = ".";
  return h + "/.local/share/grimwheel";
}

}  // namespace gw
