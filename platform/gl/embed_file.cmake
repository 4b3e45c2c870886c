# Writes the bytes of the file IN as a C++ array into OUT (the font the game carries inside it).
# Without IN, the array is empty: the game then has no font of its own.
if(IN)
  file(READ "${IN}" hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
else()
  set(size 0)
  set(bytes "0")
endif()
file(WRITE "${OUT}.tmp" "// Made by embed_file.cmake from ${IN}.\n#include <cstddef>\n\nnamespace gw::gl {\nextern const unsigned char kEmbeddedFont[] = {\n${bytes}};\nextern const size_t kEmbeddedFontSize = ${size};\n}  // namespace gw::gl\n")
file(RENAME "${OUT}.tmp" "${OUT}")
