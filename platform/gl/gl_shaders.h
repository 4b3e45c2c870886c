// The renderer's shader programs: one per shader kind, all sharing one vertex layout
// (position, normal, uv, colour, then per-instance model and normal matrices) and one set of
// uniform names.
#pragma once

#include <string>

#include "platform/render.h"

namespace gw::gl {

// Uniform locations of one program (-1 where the program does not use it).
struct Program {
  unsigned id = 0;
  int view_proj = -1, uv_st = -1, camera_pos = -1;
  int color = -1, emission = -1, color1 = -1, color2 = -1, two_sided = -1, blended = -1, tex = -1;
  int light_dir = -1, light_color = -1, ambient = -1, fog_color = -1, fog = -1;
};

constexpr int kShaderKinds = 6;
// Every kind twice: sampling the main texture, and without the texture fetch for materials that
// have none (white texels leave the colour as it is, so both draw the same pixels).
constexpr int kPrograms = 2 * kShaderKinds;

// Compiles and links every program. Returns false with a one-line reason on failure.
bool build_programs(Program (&out)[kPrograms], std::string* error);
void delete_programs(Program (&programs)[kPrograms]);

inline int shader_index(ShaderKind k) { return static_cast<int>(k); }
// The program of a kind; `textured` false picks the one that skips the texture (glyphs always
// sample their atlas).
inline int program_index(ShaderKind k, bool textured) {
  int i = shader_index(k);
  if (i < 0 || i >= kShaderKinds) i = 0;
  return textured || k == ShaderKind::Text ? i : i + kShaderKinds;
}

}  // namespace gw::gl
