// Scripted input for headless and recorded runs: one event per line, "FRAME EVENT ARGS".
// Besides the player's input, lines may answer the outside services (service_answers.h).
// Frames count from 1 (the first engine step); events apply at the start of their frame, after
// the input's per-frame reset. Taps and keys are released again at the start of the next frame.
// "focus lost" and "focus gained" stand for the window losing and regaining the player's focus.
// "text WORDS..." types the words, one blank between them, as a keyboard types text.
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <string>
#include <vector>

#include "app/service_answers.h"

namespace gw {
class Input;
}

namespace app {

struct ScriptEvent {
  enum class Kind { Tap, Press, Move, Release, RightTap, Key, Focus, Text };
  uint64_t frame = 1;
  Kind kind = Kind::Tap;
  float x = 0, y = 0;  // fractions of the screen, y from the bottom
  int key = 0;
  bool focused = false;  // Focus: gained (true) or lost
  std::string text;      // Text: what is typed
};

class InputScript {
 public:
  // Twice a tap in every frame of an hour's ride (about 4 MiB), and small enough to read at once.
  // No script line comes near the line limit.
  static constexpr size_t kMaxBytes = 8 << 20;
  static constexpr size_t kMaxLineLength = 1024;

  // Reads a script; on a bad line returns false with "NAME:LINE: what is wrong". load() takes
  // only a regular file of at most kMaxBytes and names the file in its error.
  static bool parse(std::istream& in, const std::string& name, InputScript* out,
                    std::string* error);
  static bool load(const std::string& path, InputScript* out, std::string* error);

  // Feeds the events of `frame` (and the releases left over from the previous frame); focus
  // changes go to `focus`, when given, in script order with the rest.
  void apply(uint64_t frame, gw::Input& input, const std::function<void(bool)>& focus = nullptr);
  const std::vector<ScriptEvent>& events() const { return events_; }
  // The lines that answer the outside services (ad, signin, scores, report, share).
  ServiceScript& services() { return services_; }

 private:
  struct Pending {
    uint64_t frame;
    int button;  // -1 for a key
    int key;
  };
  std::vector<ScriptEvent> events_;  // by frame, file order within a frame
  ServiceScript services_;
  size_t next_ = 0;
  std::vector<Pending> releases_;
};

}  // namespace app
