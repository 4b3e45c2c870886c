// Input as the game sees it: one pointer with two buttons, device keys, screen size.
#pragma once

#include <algorithm>
#include <set>
#include <string>

#include "platform/math.h"

namespace gw {

namespace keys {
constexpr int kEscape = 27;  // also the phone's Back key
constexpr int kHome = 278;
constexpr int kMenu = 319;
// Moving among the menu buttons and pressing one: arrows (and WASD, the pad's d-pad and stick),
// Tab, and the confirm key that goes down together with the tap it makes (Enter, Space, pad A).
constexpr int kUp = 273;
constexpr int kDown = 274;
constexpr int kRight = 275;
constexpr int kLeft = 276;
constexpr int kTab = 9;
constexpr int kBackTab = 8;  // Shift+Tab
constexpr int kConfirm = 13;
// Backspace: erases the last typed character while text is asked for; elsewhere it goes back.
constexpr int kErase = 127;
}  // namespace keys

class Input {
 public:
  // Pointer position in pixels; y counts upward from the bottom of the screen.
  Vec2 pointer_position() const { return pointer_; }
  // button 0 is the primary pointer (left button, touch), 1 the secondary (right button).
  bool button_down(int button) const { return valid(button) && down_[button]; }
  bool button_held(int button) const { return valid(button) && held_[button]; }
  bool button_up(int button) const { return valid(button) && up_[button]; }
  // Horizontal pointer motion this frame, in screen widths (roughly -1 to 1).
  float pointer_axis_x() const { return axis_x_; }
  // The pointer was moved to a new place this frame by a mouse, a finger or a script.
  bool pointer_moved() const { return moved_; }
  bool key_down(int code) const { return keys_down_.count(code) > 0; }
  bool key_held(int code) const { return keys_held_.count(code) > 0; }
  bool any_key_down() const { return !keys_down_.empty(); }
  int screen_width() const { return width_; }
  int screen_height() const { return height_; }
  // The characters typed this frame (UTF-8), apart from the keys above. A window delivers them
  // while the game asks for text; scripts type them at any time.
  const std::string& typed_text() const { return typed_; }
  // The game asks for typed text (a name being written): the window then turns text entry on,
  // which on a phone brings up its keyboard.
  void want_text(bool on) { text_wanted_ = on; }
  bool text_wanted() const { return text_wanted_; }

  // --- fed by the window backend or the input script ---
  // Clears the per-frame edges; call once before feeding a frame's events.
  void begin_frame() {
    for (int i = 0; i < 2; ++i) down_[i] = up_[i] = false;
    keys_down_.clear();
    typed_.clear();
    axis_x_ = 0;
    moved_ = false;
  }
  void set_screen_size(int w, int h) {
    width_ = w;
    height_ = h;
  }
  void move_pointer(Vec2 pixels) {
    if (width_ > 0) axis_x_ += (pixels.x - pointer_.x) / static_cast<float>(width_);
    if (pixels.x != pointer_.x || pixels.y != pointer_.y) moved_ = true;
    pointer_ = pixels;
  }
  // Puts the pointer somewhere for the game's own reasons (a key pressing a menu button): no
  // motion on the axis, and not a move of the player's.
  void warp_pointer(Vec2 pixels) { pointer_ = pixels; }
  void press(int button) {
    if (!valid(button)) return;
    down_[button] = true;
    held_[button] = true;
  }
  void release(int button) {
    if (!valid(button)) return;
    up_[button] = true;
    held_[button] = false;
  }
  void key_press(int code) {
    keys_down_.insert(code);
    keys_held_.insert(code);
  }
  void key_release(int code) { keys_held_.erase(code); }
  // Adds typed characters; a frame keeps at most kMaxTypedBytes of them (a flood is cut off).
  static constexpr size_t kMaxTypedBytes = 256;
  void type_text(const std::string& text) {
    typed_.append(text, 0, kMaxTypedBytes - std::min(typed_.size(), kMaxTypedBytes));
  }

 private:
  static bool valid(int b) { return b == 0 || b == 1; }
  Vec2 pointer_;
  bool down_[2] = {false, false}, held_[2] = {false, false}, up_[2] = {false, false};
  float axis_x_ = 0;
  bool moved_ = false;
  std::set<int> keys_down_, keys_held_;
  std::string typed_;
  bool text_wanted_ = false;
  int width_ = 540, height_ = 960;
};

}  // namespace gw
