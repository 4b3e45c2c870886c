#include "platform/sdl/sdl_input.h"

#include <SDL.h>

#include "platform/input.h"

namespace gw::sdl {

KeyMeaning key_meaning(int32_t sdl_keycode, bool typing) {
  // While the game asks for text, the keys that type a letter or a blank are only text (it
  // arrives apart): writing a name never steps the highlight nor taps.
  if (typing) {
    switch (sdl_keycode) {
      case SDLK_SPACE:
      case SDLK_w:
      case SDLK_a:
      case SDLK_s:
      case SDLK_d:
        return {};
      default:
        break;
    }
  }
  switch (sdl_keycode) {
    case SDLK_SPACE:
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return {KeyRole::Tap, keys::kConfirm};
    case SDLK_UP:
    case SDLK_w:
      return {KeyRole::DeviceKey, keys::kUp};
    case SDLK_DOWN:
    case SDLK_s:
      return {KeyRole::DeviceKey, keys::kDown};
    case SDLK_LEFT:
    case SDLK_a:
      return {KeyRole::DeviceKey, keys::kLeft};
    case SDLK_RIGHT:
    case SDLK_d:
      return {KeyRole::DeviceKey, keys::kRight};
    case SDLK_TAB:
      return {KeyRole::DeviceKey, keys::kTab};
    case SDLK_BACKSPACE:
      return {KeyRole::DeviceKey, keys::kErase};
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return {KeyRole::DeviceKey, keys::kEscape};
    case SDLK_HOME:
    case SDLK_AC_HOME:
      return {KeyRole::DeviceKey, keys::kHome};
    case SDLK_MENU:
    case SDLK_APPLICATION:
    case SDLK_F10:
      return {KeyRole::DeviceKey, keys::kMenu};
    case SDLK_F11:
      return {KeyRole::FullScreen, 0};
    default:
      return {};
  }
}

KeyMeaning pad_button_meaning(int sdl_button) {
  switch (sdl_button) {
    case SDL_CONTROLLER_BUTTON_A:
      return {KeyRole::Tap, keys::kConfirm};
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK:
      return {KeyRole::DeviceKey, keys::kEscape};
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return {KeyRole::DeviceKey, keys::kUp};
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return {KeyRole::DeviceKey, keys::kDown};
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return {KeyRole::DeviceKey, keys::kLeft};
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return {KeyRole::DeviceKey, keys::kRight};
    case SDL_CONTROLLER_BUTTON_START:
      return {KeyRole::DeviceKey, keys::kMenu};
    default:
      return {};
  }
}

int stick_lean(int lean, int value) {
  // Pressed past about half way, let go below a quarter: a resting stick that drifts a little
  // never repeats a step.
  constexpr int kPress = 16000, kLetGo = 8000;
  if (value >= kPress) return 1;
  if (value <= -kPress) return -1;
  if (value > -kLetGo && value < kLetGo) return 0;
  // Between the thresholds the old lean holds: from 0, 17000 gives 1, 10000 keeps 1, 7000 gives 0,
  // and 10000 then stays 0.
  return lean;
}

Vec2 window_to_pointer(float x, float y, int window_w, int window_h, int drawable_w,
                       int drawable_h) {
  // High-DPI screens have more drawable pixels than window units.
  float sx = window_w > 0 ? static_cast<float>(drawable_w) / window_w : 1.0f;
  float sy = window_h > 0 ? static_cast<float>(drawable_h) / window_h : 1.0f;
  // The flip comes before scaling because y and window_h share window units: y 60 in a 960-high
  // window with 1920 drawable rows gives 1800.
  return {x * sx, (static_cast<float>(window_h) - y) * sy};
}

Vec2 finger_to_pointer(float nx, float ny, int drawable_w, int drawable_h) {
  // Clamping pins touches outside 0..1 to the edge.
  return {clampf(nx, 0, 1) * drawable_w, (1.0f - clampf(ny, 0, 1)) * drawable_h};
}

}  // namespace gw::sdl
