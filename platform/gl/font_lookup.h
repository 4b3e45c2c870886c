// Finds the installed font files through fontconfig, whatever folders the system keeps them in.
#pragma once

#include <string>

namespace gw::gl {

// The files for the game's texts. `regular` and `bold` are DejaVu Sans, whose measures the menus
// are laid out for; the substitutes are the nearest other faces fontconfig offers (any font
// beats none). Every path is empty when there is nothing to offer.
struct FontFiles {
  std::string regular, bold;
  std::string regular_substitute, bold_substitute;
};

// Asks fontconfig afresh (its configuration follows FONTCONFIG_FILE and FONTCONFIG_PATH).
FontFiles find_installed_fonts();

}  // namespace gw::gl
