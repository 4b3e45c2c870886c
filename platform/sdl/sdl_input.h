// What the window's keys, gamepad buttons and pointer coordinates mean to the game. Kept apart
// from the window so that the mapping has no SDL types in its interface.
#pragma once

#include <cstdint>

#include "platform/math.h"

namespace gw::sdl {

enum class KeyRole {
  None,
  Tap,         // the primary pointer button at the pointer's current position, with key `code`
  DeviceKey,   // one of the game's keys (code): device keys and menu navigation
  FullScreen,  // toggles full screen
};

struct KeyMeaning {
  KeyRole role = KeyRole::None;
  int code = 0;
};

// `typing`: the game asks for text, so the letter and blank keys mean nothing as keys.
KeyMeaning key_meaning(int32_t sdl_keycode, bool typing = false);
KeyMeaning pad_button_meaning(int sdl_button);
// A pad stick's axis as a key: -1, 0 or 1 from the axis value (-32768 to 32767) and the lean it
// had before, with a dead band between pressing and letting go.
int stick_lean(int lean, int value);

// Window coordinates (y down, window units) to drawable pixels with y counted up from the bottom.
Vec2 window_to_pointer(float x, float y, int window_w, int window_h, int drawable_w,
                       int drawable_h);
// Touch coordinates (0..1, y down) to drawable pixels, y up.
Vec2 finger_to_pointer(float nx, float ny, int drawable_w, int drawable_h);

}  // namespace gw::sdl
