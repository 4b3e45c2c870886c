/*
 * Reads a text script into two lists, player events and service answers, and plays the player
 * events into gw::Input frame by frame. load() reads the file and hands its text to parse(), which
 * sorts both lists by frame. apply() then walks the events with a cursor that moves only forward,
 * so it must be called with rising frame numbers. Taps and keys leave a pending release behind,
 * which a later call delivers before any new event.
 */
#include "app/input_script.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "app/options.h"
#include "platform/files.h"
#include "platform/input.h"

namespace app {

namespace {

using Kind = ScriptEvent::Kind;

// The value that `word` names in a table of names and values; false when it names none.
template <class T, size_t N>
bool named(const std::pair<const char*, T> (&table)[N], const std::string& word, T* value) {
  for (const auto& [name, v] : table)
    if (word == name) {
      *value = v;
      return true;
    }
  return false;
}

constexpr std::pair<const char*, Kind> kEventNames[] = {
    {"tap", Kind::Tap},         {"press", Kind::Press},   {"move", Kind::Move},
    {"release", Kind::Release}, {"rtap", Kind::RightTap}, {"key", Kind::Key},
    {"focus", Kind::Focus},     {"text", Kind::Text},
};

// The keys a script can press: the device keys, and the keys that move among and press the menu
// buttons ("enter" taps at the pointer as the window's Enter does).
constexpr std::pair<const char*, int> kKeyNames[] = {
    {"back", gw::keys::kEscape},   {"home", gw::keys::kHome},   {"menu", gw::keys::kMenu},
    {"up", gw::keys::kUp},         {"down", gw::keys::kDown},   {"left", gw::keys::kLeft},
    {"right", gw::keys::kRight},   {"tab", gw::keys::kTab},     {"backtab", gw::keys::kBackTab},
    {"enter", gw::keys::kConfirm}, {"erase", gw::keys::kErase},
};

std::string key_names() {
  std::string names;
  for (const auto& [name, c] : kKeyNames) names += (names.empty() ? "" : ", ") + std::string(name);
  return names;
}

// parse_float has already refused infinities and NaN, so the two comparisons settle the range,
// with 0 and 1 themselves accepted.
bool fraction(const std::string& s, float* out) {
  return parse_float(s, out) && *out >= 0.0f && *out <= 1.0f;
}

// Parses one line that is not blank; returns an empty string or what is wrong with it.
std::string parse_line(const std::vector<std::string>& w, ScriptEvent* ev) {
  if (!parse_uint(w[0], &ev->frame) || ev->frame < 1)
    return "bad frame number '" + w[0] + "' (frames count from 1)";
  if (w.size() < 2) return "missing event after the frame number";
  if (!named(kEventNames, w[1], &ev->kind)) return "unknown event '" + w[1] + "'";
  if (ev->kind == Kind::Key) {
    if (w.size() != 3) return "key takes one of " + key_names();
    if (!named(kKeyNames, w[2], &ev->key))
      return "unknown key '" + w[2] + "' (" + key_names() + ")";
    return "";
  }
  if (ev->kind == Kind::Text) {
    if (w.size() < 3) return "text takes the words to type";
    // Rejoins the words from the third on, so a run of blanks in the script shrinks to one: '5
    // text a   b' types 'a b'.
    for (size_t i = 2; i < w.size(); ++i) ev->text += (i > 2 ? " " : "") + w[i];
    return "";
  }
  if (ev->kind == Kind::Focus) {
    if (w.size() != 3 || (w[2] != "lost" && w[2] != "gained")) return "focus takes lost or gained";
    ev->focused = w[2] == "gained";
    return "";
  }
  if (w.size() != 4) return w[1] + " takes X and Y";
  if (!fraction(w[2], &ev->x)) return "bad X '" + w[2] + "' (a fraction from 0 to 1)";
  if (!fraction(w[3], &ev->y)) return "bad Y '" + w[3] + "' (a fraction from 0 to 1)";
  return "";
}

}  // namespace

bool InputScript::parse(std::istream& in, const std::string& name, InputScript* out,
                        std::string* error) {
  InputScript script;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.size() > kMaxLineLength) {
      *error = name + ":" + std::to_string(number) + ": longer than " +
               std::to_string(kMaxLineLength) + " characters";
      return false;
    }
    // The cut comes before the split into words, so a '#' ends the line even inside a text event,
    // and a line holding only a comment counts as blank.
    auto hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;
    ScriptEvent ev;
    ServiceAnswer answer;
    // A line of one word goes to parse_line, which reports the bad frame or the missing event.
    bool service = w.size() >= 2 && is_service_event(w[1]);
    std::string problem;
    if (!service)
      problem = parse_line(w, &ev);
    else if (!parse_uint(w[0], &answer.frame) || answer.frame < 1)
      problem = "bad frame number '" + w[0] + "' (frames count from 1)";
    else
      problem = parse_service_answer(w, &answer);
    if (!problem.empty()) {
      *error = name + ":" + std::to_string(number) + ": " + problem;
      return false;
    }
    if (service)
      script.services_.add(answer);
    else
      script.events_.push_back(ev);
  }
  // getline ends the loop at the end of the input and on a read error alike; bad() tells the
  // second case apart, so that half a script is not taken for a whole one.
  if (in.bad()) {
    *error = name + ": cannot read the input script";
    return false;
  }
  script.services_.sort_by_frame();
  // Lines may come in any frame order, but apply() needs them rising. The stable sort keeps file
  // order within a frame, so a press written before a release stays before it.
  std::stable_sort(script.events_.begin(), script.events_.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  *out = std::move(script);
  return true;
}

bool InputScript::load(const std::string& path, InputScript* out, std::string* error) {
  std::string text, problem;
  if (!gw::read_regular_file(path, kMaxBytes, &text, &problem)) {
    *error = "--input: " + problem;
    return false;
  }
  std::istringstream in(text);
  return parse(in, path, out, error);
}

void InputScript::apply(uint64_t frame, gw::Input& input, const std::function<void(bool)>& focus) {
  // Compares with <= so that a release whose frame was skipped is still delivered at the next
  // call.
  auto due = [frame](const Pending& p) { return p.frame <= frame; };
  // Releases go out before this frame's events: with taps at frames 10 and 11, frame 11 first lets
  // go of the first tap and then presses again.
  for (const Pending& p : releases_) {
    if (!due(p)) continue;
    if (p.button >= 0)
      input.release(p.button);
    else
      input.key_release(p.key);
  }
  releases_.erase(std::remove_if(releases_.begin(), releases_.end(), due), releases_.end());

  while (next_ < events_.size() && events_[next_].frame < frame) ++next_;  // missed frames
  for (; next_ < events_.size() && events_[next_].frame == frame; ++next_) {
    const ScriptEvent& ev = events_[next_];
    // Scales fractions to pixels: x 0.5 on a screen 540 wide gives 270. For events without a
    // position the result goes unused.
    gw::Vec2 px{ev.x * input.screen_width(), ev.y * input.screen_height()};
    switch (ev.kind) {
      case Kind::Tap:
      case Kind::RightTap: {
        int button = ev.kind == Kind::Tap ? 0 : 1;
        input.move_pointer(px);
        input.press(button);
        releases_.push_back({frame + 1, button, 0});
        break;
      }
      case Kind::Press:
        input.move_pointer(px);
        input.press(0);
        break;
      case Kind::Move:
        input.move_pointer(px);
        break;
      case Kind::Release:
        input.move_pointer(px);
        input.release(0);
        break;
      case Kind::Key:
        input.key_press(ev.key);
        releases_.push_back({frame + 1, -1, ev.key});
        if (ev.key == gw::keys::kConfirm) {  // the confirm key taps where the pointer is
          // Both the key and button 0 are now down, so two releases are queued for the next frame.
          input.press(0);
          releases_.push_back({frame + 1, 0, 0});
        }
        break;
      case Kind::Focus:
        if (focus) focus(ev.focused);
        break;
      case Kind::Text:
        input.type_text(ev.text);
        break;
    }
  }
}

}  // namespace app
