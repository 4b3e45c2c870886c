/*
 * Builds the shader programs from one vertex and one fragment source, with a #define placed in
 * front to select the branches of each kind. The vertex stage places the vertex, works out its
 * colour and measures its distance to the camera; the fragment stage applies texture, fog and
 * premultiplication. build_programs() fills the array that program_index() indexes: the textured
 * variants first, then the same kinds without a texture. The attribute slots in the vertex source
 * must match those set in gl_resources.cpp.
 */
#include "platform/gl/gl_shaders.h"

#include <epoxy/gl.h>

#include <vector>

namespace gw::gl {
namespace {

// Lighting is worked out per vertex: the game's shapes are low-poly, and the software
// rasteriser spends its time per pixel, so the fragment stage keeps to a texture fetch, a
// multiply and the fog.
const char* kVertex = R"(
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
// Per instance (or one constant value for text and particles): the model matrix's columns and
// the normal matrix's columns.
layout(location = 4) in vec4 i_model0;
layout(location = 5) in vec4 i_model1;
layout(location = 6) in vec4 i_model2;
layout(location = 7) in vec4 i_model3;
layout(location = 8) in vec3 i_normal0;
layout(location = 9) in vec3 i_normal1;
layout(location = 10) in vec3 i_normal2;
uniform mat4 u_view_proj;
uniform vec4 u_uv_st;  // offset in xy, scale in zw
uniform vec3 u_camera_pos;
uniform vec4 u_color;  // main colour times tint
uniform float u_emission;
uniform vec4 u_color1;
uniform vec4 u_color2;
uniform vec3 u_light_dir;  // toward the light
uniform vec3 u_light_color;
uniform vec3 u_ambient;
uniform float u_two_sided;
out vec2 v_uv;
out vec4 v_color;  // vertex colour times material colour, times the light it receives
out float v_dist;
void main() {
  vec4 world = mat4(i_model0, i_model1, i_model2, i_model3) * vec4(a_pos, 1.0);
  gl_Position = u_view_proj * world;
#if defined(KIND_TEXT)
  v_uv = a_uv;  // exact corners in the glyph atlas
#else
  v_uv = a_uv * u_uv_st.zw + u_uv_st.xy;
#endif
  v_color = a_color * u_color;
#if defined(KIND_GROUND)
  // The blend is linear along u, so interpolating it between vertices is exact.
  v_color *= mix(u_color1, u_color2, clamp(a_uv.x, 0.0, 1.0));
#endif
#if defined(KIND_LIT) || defined(KIND_GROUND)
  vec3 n = normalize(mat3(i_normal0, i_normal1, i_normal2) * a_normal);
  float d = dot(n, u_light_dir);
  // Double-sided surfaces are thin: both sides take the light that reaches either.
  float diffuse = u_two_sided > 0.5 ? abs(d) : max(d, 0.0);
  v_color.rgb *= u_ambient + u_light_color * diffuse + vec3(u_emission);
#elif !defined(KIND_TEXT)
  v_color.rgb *= 1.0 + u_emission;
#endif
  v_dist = distance(world.xyz, u_camera_pos);
}
)";

// Every kind writes premultiplied colour, so one blend function serves alpha blending
// (ONE, ONE_MINUS_SRC_ALPHA) and another additive glow (ONE, ONE).
const char* kFragment = R"(
in vec2 v_uv;
in vec4 v_color;
in float v_dist;
out vec4 o_color;
uniform sampler2D u_tex;
uniform float u_blended;  // 1: premultiply by alpha; 0: opaque, alpha ignored
uniform vec3 u_fog_color;
uniform vec3 u_fog;  // start, end, on

float fog_amount() {
  if (u_fog.z < 0.5) return 0.0;
  return clamp((v_dist - u_fog.x) / max(u_fog.y - u_fog.x, 1e-4), 0.0, 1.0);
}

void main() {
#if defined(KIND_TEXT)
  vec4 base = v_color;
  base.a *= texture(u_tex, v_uv).r;
#elif defined(NO_TEXTURE)
  vec4 base = v_color;
#else
  vec4 base = texture(u_tex, v_uv) * v_color;
#endif
#if defined(KIND_ADDITIVE)
  // Glow fades into the fog instead of tinting it.
  o_color = vec4(base.rgb * base.a * (1.0 - fog_amount()), base.a);
#else
  vec3 rgb = mix(base.rgb, u_fog_color, fog_amount());
  o_color = vec4(rgb * mix(1.0, base.a, u_blended), base.a);
#endif
}
)";

// Indexed by the integer value of ShaderKind, as shader_index() computes it, so the order here
// must follow that enum.
const char* kDefines[kShaderKinds] = {"#define KIND_LIT\n",    "#define KIND_UNLIT\n",
                                      "#define KIND_GROUND\n", "#define KIND_ADDITIVE\n",
                                      "#define KIND_TEXT\n",   "#define KIND_PARTICLE\n"};

// Returns 0 on failure, with the shader already deleted and the log, cut to fit the buffer, in
// `error` unless that is null.
unsigned compile(GLenum type, const std::string& src, std::string* error) {
  GLuint s = glCreateShader(type);
  const char* p = src.c_str();
  glShaderSource(s, 1, &p, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[512] = {0};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    if (error) *error = std::string("shader compile failed: ") + log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

// Ids already in `out` are overwritten without being deleted, and a failure deletes whatever ids
// the array holds. It must therefore come in with ids of 0, as a default Program has.
bool build_programs(Program (&out)[kPrograms], std::string* error) {
  for (int k = 0; k < kPrograms; ++k) {
    // GLSL wants #version ahead of other code, so the defines follow it. With k = 8, 8 % 6 = 2
    // selects KIND_GROUND, and 8 >= 6 adds NO_TEXTURE. For k = 10 the shader tests KIND_TEXT first
    // and still samples; program_index() does not pick that slot.
    std::string head = std::string("#version 330 core\n") + kDefines[k % kShaderKinds];
    if (k >= kShaderKinds) head += "#define NO_TEXTURE\n";
    GLuint vs = compile(GL_VERTEX_SHADER, head + kVertex, error);
    // Skipped after a vertex failure, so `error` keeps the first message. If the vertex shader did
    // compile, it is the one object left to free below.
    GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, head + kFragment, error) : 0;
    if (!vs || !fs) {
      if (vs) glDeleteShader(vs);
      delete_programs(out);  // the kinds built before this one
      return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // An attached shader is merely marked here; GL frees it together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
      char log[512] = {0};
      glGetProgramInfoLog(p, sizeof log, nullptr, log);
      if (error) *error = std::string("shader link failed: ") + log;
      glDeleteProgram(p);
      delete_programs(out);
      return false;
    }
    Program& pr = out[k];
    pr.id = p;
    // Gives -1 for a uniform the linked program does not use. glUniform calls ignore that
    // location, so callers can set uniforms without checking the kind.
    auto loc = [p](const char* n) { return glGetUniformLocation(p, n); };
    pr.view_proj = loc("u_view_proj");
    pr.uv_st = loc("u_uv_st");
    pr.camera_pos = loc("u_camera_pos");
    pr.color = loc("u_color");
    pr.emission = loc("u_emission");
    pr.color1 = loc("u_color1");
    pr.color2 = loc("u_color2");
    pr.two_sided = loc("u_two_sided");
    pr.blended = loc("u_blended");
    pr.tex = loc("u_tex");
    pr.light_dir = loc("u_light_dir");
    pr.light_color = loc("u_light_color");
    pr.ambient = loc("u_ambient");
    pr.fog_color = loc("u_fog_color");
    pr.fog = loc("u_fog");
    // glUniform1i acts on the program in use, so it is selected first. The value stays with the
    // program, so pointing the sampler at texture unit 0 once is enough.
    glUseProgram(p);
    glUniform1i(pr.tex, 0);
  }
  glUseProgram(0);
  return true;
}

// Slots not yet built have id 0 and are skipped, which lets build_programs() call this halfway.
// Resetting each slot makes a second call do nothing.
void delete_programs(Program (&programs)[kPrograms]) {
  for (Program& p : programs) {
    if (p.id) glDeleteProgram(p.id);
    p = Program{};
  }
}

}  // namespace gw::gl
