// The share sheet: hands a file, with a subject and a text, to whatever the player shares with.
#pragma once

#include <functional>
#include <string>

namespace gw {

class ShareSheet {
 public:
  // Whether the picture went somewhere; callers may pass none, since sharing expects no result.
  using DoneCallback = std::function<void(bool shared)>;
  virtual ~ShareSheet() = default;
  // The callback, if any, runs between frames, never inside this call.
  virtual void share(const std::string& file, const std::string& subject, const std::string& text,
                     DoneCallback on_done = {}) = 0;
};

}  // namespace gw
