// What the settings writer process saves, shared with the tests that check it.
#pragma once

#include <string>

namespace settings_writer {

// Integer keys "k0".."k7", each holding the generation of the last save.
inline constexpr int kKeys = 8;

// The text key's value in a generation: lengths from a few bytes to more than a page, so that
// saves grow and shrink the file.
inline std::string generation_text(int gen) {
  return "generation " + std::to_string(gen) + std::string(gen * 37 % 6000, '.');
}

}  // namespace settings_writer
