// What the window's keys, gamepad buttons and pointer coordinates mean to the game. Kept apart
// from the window so that the mapping has no SDL types in its interface.
#pragma once

#include <cstdint>

#include "platform/math.h"

namespace gw::sdl {

enum class KeyRole {
  None,
  Tap,         // the primary pointer button at the pointer's current position
  DeviceKey,   // one of the game's device keys (code)
  FullScreen,  // toggles full screen
};

struct KeyMeaning {
  KeyRole role = KeyRole::None;
  int code = 0;
};

KeyMeaning key_meaning(int32_t sdl_keycode);
KeyMeaning pad_button_meaning(int sdl_button);

// Window coordinates (y down, window units) to drawable pixels with y counted up from the bottom.
Vec2 window_to_pointer(float x, float y, int window_w, int window_h, int drawable_w,
                       int drawable_h);
// Touch coordinates (0..1, y down) to drawable pixels, y up.
Vec2 finger_to_pointer(float nx, float ny, int drawable_w, int drawable_h);

}  // namespace gw::sdl
