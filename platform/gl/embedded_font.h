// The font built into the program (DejaVu Sans Bold, whose licence allows it), used when no
// installed font can be read. A build on a system without it carries none: the size is then 0.
#pragma once

#include <cstddef>

namespace gw::gl {

extern const unsigned char kEmbeddedFont[];
extern const size_t kEmbeddedFontSize;
inline constexpr const char* kEmbeddedFontName = "DejaVu Sans Bold";

}  // namespace gw::gl
