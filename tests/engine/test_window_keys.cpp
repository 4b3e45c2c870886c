// What the window's keys and the input script's key lines mean to the game. The window's codes
// are SDL's own, which are fixed: letters, Space, Enter and Tab are their characters; pad buttons
// count A, B, X, Y, Back, Guide, Start, the sticks, the shoulders, then the d-pad up, down, left
// and right.
#include <gtest/gtest.h>

#include <sstream>

#include "app/input_script.h"
#include "platform/input.h"
#include "platform/sdl/sdl_input.h"

namespace {

using gw::sdl::KeyRole;

TEST(WindowKeys, KeysAndPadButtonsMapToTapsAndGameKeys) {
  struct Case {
    int code;
    KeyRole role;
    int key;
  };
  const Case keyboard[] = {
      {' ', KeyRole::Tap, gw::keys::kConfirm},      {'\r', KeyRole::Tap, gw::keys::kConfirm},
      {'w', KeyRole::DeviceKey, gw::keys::kUp},     {'s', KeyRole::DeviceKey, gw::keys::kDown},
      {'a', KeyRole::DeviceKey, gw::keys::kLeft},   {'d', KeyRole::DeviceKey, gw::keys::kRight},
      {'\t', KeyRole::DeviceKey, gw::keys::kTab},   {27, KeyRole::DeviceKey, gw::keys::kEscape},
      {'\b', KeyRole::DeviceKey, gw::keys::kErase}, {'x', KeyRole::None, 0},
  };
  for (const Case& c : keyboard) {
    auto m = gw::sdl::key_meaning(c.code);
    EXPECT_EQ(m.role, c.role) << c.code;
    EXPECT_EQ(m.code, c.key) << c.code;
  }
  // While a name is written, the keys that type a letter or a blank are text only; Enter, Escape,
  // Backspace and the arrows keep their meaning.
  const Case typing[] = {
      {' ', KeyRole::None, 0},
      {'w', KeyRole::None, 0},
      {'d', KeyRole::None, 0},
      {'\r', KeyRole::Tap, gw::keys::kConfirm},
      {27, KeyRole::DeviceKey, gw::keys::kEscape},
      {'\b', KeyRole::DeviceKey, gw::keys::kErase},
  };
  for (const Case& c : typing) {
    auto m = gw::sdl::key_meaning(c.code, true);
    EXPECT_EQ(m.role, c.role) << c.code;
    EXPECT_EQ(m.code, c.key) << c.code;
  }
  const Case pad[] = {
      {0, KeyRole::Tap, gw::keys::kConfirm},       // A
      {1, KeyRole::DeviceKey, gw::keys::kEscape},  // B
      {4, KeyRole::DeviceKey, gw::keys::kEscape},  // Back
      {6, KeyRole::DeviceKey, gw::keys::kMenu},    // Start
      {11, KeyRole::DeviceKey, gw::keys::kUp},
      {12, KeyRole::DeviceKey, gw::keys::kDown},
      {13, KeyRole::DeviceKey, gw::keys::kLeft},
      {14, KeyRole::DeviceKey, gw::keys::kRight},
      {2, KeyRole::None, 0},  // X
  };
  for (const Case& c : pad) {
    auto m = gw::sdl::pad_button_meaning(c.code);
    EXPECT_EQ(m.role, c.role) << c.code;
    EXPECT_EQ(m.code, c.key) << c.code;
  }
}

TEST(WindowKeys, StickLeansPastHalfWayAndLetsGoNearTheMiddle) {
  struct Case {
    int lean, value, expected;
  };
  const Case cases[] = {
      {0, 5000, 0}, {0, 15000, 0},   {0, 20000, 1},  {0, -32768, -1}, {1, 12000, 1},
      {1, 7000, 0}, {-1, -9000, -1}, {-1, -7999, 0}, {1, -20000, -1},  // flicked straight across
  };
  for (const Case& c : cases)
    EXPECT_EQ(gw::sdl::stick_lean(c.lean, c.value), c.expected) << c.lean << " " << c.value;
}

TEST(WindowKeys, ScriptKeysNavigateAndEnterTapsWhereThePointerIs) {
  std::istringstream text("1 move 0.2 0.3\n2 key enter\n3 key up\n4 key tab\n");
  app::InputScript script;
  std::string error;
  ASSERT_TRUE(app::InputScript::parse(text, "s", &script, &error)) << error;
  gw::Input in;
  in.set_screen_size(500, 1000);
  auto frame = [&](uint64_t n) {
    in.begin_frame();
    script.apply(n, in);
  };
  frame(1);
  frame(2);
  EXPECT_TRUE(in.button_down(0));
  EXPECT_TRUE(in.key_down(gw::keys::kConfirm));
  EXPECT_FALSE(in.pointer_moved());
  EXPECT_EQ(in.pointer_position(), (gw::Vec2{100, 300}));
  frame(3);
  EXPECT_TRUE(in.button_up(0));
  EXPECT_FALSE(in.key_held(gw::keys::kConfirm));
  EXPECT_TRUE(in.key_down(gw::keys::kUp));
  frame(4);
  EXPECT_TRUE(in.key_down(gw::keys::kTab));
  EXPECT_FALSE(in.key_held(gw::keys::kUp));

  std::istringstream bad("1 key space\n");
  EXPECT_FALSE(app::InputScript::parse(bad, "s", &script, &error));
  EXPECT_NE(
      error.find(
          "unknown key 'space' (back, home, menu, up, down, left, right, tab, backtab, enter, "
          "erase)"),
      std::string::npos)
      << error;
}

}  // namespace
