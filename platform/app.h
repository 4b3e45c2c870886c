// Application services: platform facts, data folder, links, quitting, log lines.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/log.h"

namespace gw {

enum class PlatformKind { LinuxPlayer, Headless };

class AppServices {
 public:
  PlatformKind platform() const { return platform_; }
  void set_platform(PlatformKind k) { platform_ = k; }
  const std::string& version() const { return version_; }
  void set_version(std::string v) { version_ = std::move(v); }
  // Persistent data folder (settings, photos). Created on demand.
  const std::string& data_dir() const { return data_dir_; }
  void set_data_dir(std::string d) { data_dir_ = std::move(d); }

  // Opens a link with the desktop's opener, passing it as one argument (never through a shell).
  // Headless runs only record the request. Returns false when the opener could not be started.
  bool open_url(const std::string& url);
  const std::vector<std::string>& opened_urls() const { return opened_; }
  // The argument vector of the opener; replaced by tests.
  std::vector<std::string> opener_command = {"xdg-open"};
  bool launch_opener = true;

  void quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }
  bool splash_showing() const { return false; }
  void clear_cache() {}
  void collect_garbage() {}

  Log& log() { return log_; }

 private:
  PlatformKind platform_ = PlatformKind::LinuxPlayer;
  std::string version_ = "1.0";
  std::string data_dir_;
  std::vector<std::string> opened_;
  bool quit_requested_ = false;
  Log log_;
};

// The user's data folder for this game: $XDG_DATA_HOME/grimwheel or ~/.local/share/grimwheel.
std::string default_data_dir();

}  // namespace gw
