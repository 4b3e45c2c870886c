// Application services: platform facts, data folder, links, quitting, log lines.
#pragma once

#include <functional>
#include <map>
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
  // Only links that is_openable_link() accepts go out; others are refused with a warning.
  // Headless runs only record the request. Returns false when the link is refused or the opener
  // could not be started.
  bool open_url(const std::string& url);
  const std::vector<std::string>& opened_urls() const { return opened_; }
  // The opener's argument vector for `url`: opener_command(), then the link; empty when refused.
  std::vector<std::string> opener_arguments(const std::string& url) const;
  // The opener and its words before the link (Engine::set_link_opener), and whether open_url
  // starts it at all (not headless). Only the engine sets them: game code may open links but
  // never choose the program that runs them.
  const std::vector<std::string>& opener_command() const { return opener_command_; }
  bool launches_opener() const { return launch_opener_; }

  // Opens a folder in the desktop's file manager through the same opener as links, the folder's
  // path as one argument (never through a shell). Only an absolute path to an existing folder
  // that is not a symbolic link, without control characters and at most kMaxLinkLength long,
  // goes out; anything else is refused with a warning. Headless runs only record the request.
  bool open_folder(const std::string& path);
  const std::vector<std::string>& opened_folders() const { return opened_folders_; }

  // Puts a text on the desktop's clipboard through the window (Engine::set_clipboard_writer);
  // without a window the text is only kept here. Texts longer than kMaxClipboardText are
  // refused. Returns false when refused or when the window could not take it.
  static constexpr size_t kMaxClipboardText = 4096;
  bool set_clipboard_text(const std::string& text);
  const std::string& clipboard_text() const { return clipboard_; }

  // Whether the mouse cursor shows over the window: the game hides it while the bike rides. The
  // window applies it; headless runs only keep it.
  void set_cursor_visible(bool shown) { cursor_visible_ = shown; }
  bool cursor_visible() const { return cursor_visible_; }

  // Full screen, as the game asks for it: the window applies an ask once and reports the state it
  // stands in (F11 too), so the game's switch shows what the player sees. Headless runs only keep
  // the last ask and take it as the state.
  void request_fullscreen(bool on) {
    fullscreen_ask_ = on ? 1 : 0;
    fullscreen_ = on;
  }
  // The ask not yet applied: -1 none, 0 windowed, 1 full screen. Taking it clears it.
  int take_fullscreen_request() {
    const int ask = fullscreen_ask_;
    fullscreen_ask_ = -1;
    return ask;
  }
  void note_fullscreen(bool on) { fullscreen_ = on; }
  bool fullscreen() const { return fullscreen_; }

  // Asks for another scene ("intro", "game", "blocks"): the program unloads this one and
  // builds that one between frames. The last ask of a frame wins.
  void request_scene(std::string name) { requested_scene_ = std::move(name); }
  const std::string& requested_scene() const { return requested_scene_; }
  void clear_scene_request() { requested_scene_.clear(); }
  // How many times this launch has built each scene: what shows once per launch (the sequel's
  // promotion) shows only the first time the game scene opens, not on the way back from another.
  void note_scene_built(const std::string& name) { ++scenes_built_[name]; }
  int times_built(const std::string& name) const {
    auto it = scenes_built_.find(name);
    return it == scenes_built_.end() ? 0 : it->second;
  }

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
  std::vector<std::string> opened_folders_;
  std::string clipboard_;
  std::function<bool(const std::string&)> clipboard_writer_;
  // Starts the opener with these arguments and collects its end; false when it cannot start.
  bool launch(const std::vector<std::string>& args, const std::string& what);
  friend class Engine;
  // An opener that reads "--" as the end of its options can take it as its last word. The
  // desktop's xdg-open (1.1.3 on Debian 12) refuses "--" as an unexpected option, so the default
  // has none: the link check alone keeps a link from being read as an option, as every accepted
  // link starts with a letter.
  std::vector<std::string> opener_command_ = {"xdg-open"};
  bool launch_opener_ = true;
  bool quit_requested_ = false;
  std::string requested_scene_;
  std::map<std::string, int> scenes_built_;
  bool cursor_visible_ = true;
  int fullscreen_ask_ = -1;
  bool fullscreen_ = false;
  Log log_;
};

// http and https addresses with a host, and mailto addresses: the links the game opens. A link
// is refused when it is longer than kMaxLinkLength or holds a space or a control character.
constexpr size_t kMaxLinkLength = 2048;
bool is_openable_link(const std::string& url);

// The user's data folder for this game: $XDG_DATA_HOME/grimwheel or ~/.local/share/grimwheel.
std::string default_data_dir();

}  // namespace gw
