// Application services: the data folder and opening links. Links go to the desktop's opener as
// one argument of an argument vector, so no shell ever parses them.
#include "platform/app.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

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
  if (!is_openable_link(url) || opener_command.empty() || opener_command[0].empty()) return {};
  std::vector<std::string> args = opener_command;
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
  if (!launch_opener) return true;
  std::vector<std::string> args = opener_arguments(url);
  if (args.empty()) {
    log_.warning("no opener configured for links");
    return false;
  }
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  // A pipe closed on exec tells whether the opener started; the middle child exits at once so
  // the opener is never left as a zombie of the game.
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    log_.error(std::string("could not open link: ") + std::strerror(errno));
    return false;
  }
  pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    log_.error(std::string("could not open link: ") + std::strerror(errno));
    return false;
  }
  if (pid == 0) {
    close(fds[0]);
    pid_t grandchild = fork();
    if (grandchild == 0) {
      execvp(argv[0], argv.data());
      int err = errno;
      ssize_t n = write(fds[1], &err, sizeof err);
      (void)n;
      _exit(127);
    }
    _exit(grandchild < 0 ? 1 : 0);
  }
  close(fds[1]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  int err = 0;
  ssize_t n;
  do n = read(fds[0], &err, sizeof err);
  while (n < 0 && errno == EINTR);
  close(fds[0]);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    log_.error("could not start the link opener");
    return false;
  }
  if (n > 0) {
    log_.error("could not start " + opener_command[0] + ": " + std::strerror(err));
    return false;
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
